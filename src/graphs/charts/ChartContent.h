#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

// What a chart shows, apart from any widget: axes and series as plain data.

struct ChartAxisRange
{
    double min = 0;
    double max = 0;
    bool logarithmic = false;
};

// One point of a line series: its own colour unless `red`; an empty label shows none.
struct ChartPoint
{
    double x = 0;
    double y = 0;
    bool red = false;
    QString label;
};

inline const QColor OverRangeColour(255, 0, 0);
// The colours of the graph windows' curves and their axis titles.
inline const QColor GreenCurveColour(0, 128, 0);
inline const QColor BlueCurveColour(0, 0, 255);
