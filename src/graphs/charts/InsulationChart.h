#pragma once

#include "common/results/GraphData.h"
#include "graphs/charts/ChartContent.h"
#include "graphs/charts/ResistanceScale.h"

#include <QStringList>

#include <array>
#include <optional>

// How a recording kind looks; kinds without a look leave the chart's earlier look.
struct InsulationKindLook
{
    QString titleKey;            // language key of the chart title's first line
    bool voltageSeries = false;  // the voltage curve, the right axis and the legend
    std::optional<bool> rightLogarithmic;  // none: unchanged
};

// The R(t) chart of a recording, as a pure function of its data.
struct InsulationChart
{
    ResistanceScale scale;
    ChartAxisRange left;     // resistance, in the scale's unit
    ChartAxisRange right;    // voltage, volts
    ChartAxisRange bottom;   // time, seconds
    QString leftTitle;
    std::optional<InsulationKindLook> look;
    QList<ChartPoint> resistance;
    QList<QPointF> voltage;
    // Status panels 0 to 3; an empty optional leaves a panel as it was.
    std::array<std::optional<QString>, 4> status;
};

std::optional<InsulationKindLook> LookOfKind(int kind);

// DrawInsulationGraph's content; `autoRange` narrows the resistance axis to the readings.
InsulationChart BuildInsulationChart(const TGraphData &graph, bool autoRange);

// The start of a recording as the status bar shows it; empty for a recording without one.
QString MeasurementStartText(double startTime);
