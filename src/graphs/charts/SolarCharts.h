#pragma once

#include "common/results/GraphData.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <array>

// One of the two PV charts: a measured and an STC curve over voltage.
struct SolarChart
{
    double valueAxisMax = 0;   // left and right axes (current or power)
    double voltageAxisMax = 0; // bottom axis
    QList<QPointF> measured;   // series index 1
    QList<QPointF> stc;        // series index 0
    QString measuredCorrupt;   // caption of the corruption label; empty: hidden
    QString stcCorrupt;
    bool stcMark = false;      // an STC point has both values non-zero: the cursor circles STC points
};

struct SolarCharts
{
    SolarChart iu;
    SolarChart pu;
};

// DrawSolarGraphs' content from an item's PV curve.
SolarCharts BuildSolarCharts(const TGraphData_Solar &curve);

enum class SolarChartKind { IU, PU };

// The texts of status panels 0 to 4 with no point under the cursor.
std::array<QString, 5> SolarStatusReset(SolarChartKind kind);
// The texts with measured point `measured` and, when `hasStc`, STC point `stc`.
std::array<QString, 5> SolarStatusTexts(SolarChartKind kind, QPointF measured, bool hasStc, QPointF stc);

// The mouse search over the measured curve.
struct CursorSearch
{
    enum class Outcome {
        OutsideAxes,  // erase the cursor, reset the texts, repaint
        NoSearch,     // neither curve holds more than one point: nothing changes
        Searched,     // erase, reset, and show point `index` when it is not -1
    };
    Outcome outcome = Outcome::NoSearch;
    int index = -1;
};

struct AxisBox
{
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

// The point of `measured` nearest to the mouse (in axis values) by voltage; on equal
// voltage distance the one nearer by the other value, the first on a second tie.
CursorSearch NearestCurvePoint(const QList<QPointF> &measured, int stcCount, const AxisBox &axes, QPointF mouse);
