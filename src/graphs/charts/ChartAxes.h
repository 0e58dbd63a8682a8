#pragma once

#include "graphs/charts/ChartContent.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <Qt>

class QAbstractAxis;
class QAbstractSeries;
class QCategoryAxis;
class QChart;
class QColor;
class QLineSeries;

// Small helpers the chart windows share to put content on a QChart.
namespace ChartAxes {

// The axis at `alignment`, made linear or logarithmic as asked (replaced when its kind
// changes, the series re-attached) and set to the range. A logarithmic axis needs a
// positive minimum: a minimum of 0 or below starts a thousandth below the maximum.
QAbstractAxis *setValueAxis(QChart &chart, Qt::Alignment alignment, const ChartAxisRange &range,
                            QAbstractSeries *series);

// The points as the value axis can place them. A logarithmic axis cannot place a value at
// or below 0, and a series holding one would show no curve at all: such a value is drawn
// at the axis minimum. Other axes take the points as they are.
QList<QPointF> placeableOnAxis(QList<QPointF> points, const QAbstractAxis *valueAxis);

// The title of an axis in the colour given (none: the chart's default).
void setTitle(QAbstractAxis *axis, const QString &title, const QColor &colour);

// Silver dash-dot-dot grid lines, as the left axes of the graph windows draw them.
void setDottedGrid(QAbstractAxis *axis);

// A line series of the graph windows: its name and a pen of width 2 in the colour.
QLineSeries *lineSeries(const QString &name, const QColor &colour);

// The gradient background and look shared by the graph windows.
void styleChart(QChart &chart);

// Labels of a time axis at the positions of the labelled points, thinned so that
// neighbouring labels keep `minSpacing` axis units apart.
void setPointLabels(QCategoryAxis &axis, const QList<ChartPoint> &points, double minSpacing);

}
