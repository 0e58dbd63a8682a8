#pragma once

#include "common/results/GraphData.h"

#include <QString>

// The display unit of recorded resistances: ohms times `factor` carry `prefix`
// ("", "k", "M" or "G"). The graph and the measurement table choose it the same way.
struct ResistanceScale
{
    double factor = 1;
    QString prefix;
    double smallest = 0;  // smallest reading in ohms (the first point's when none is smaller)
};

// Readings above this are no readings.
inline constexpr double NoReadingAbove = 1e36;

// By the mean reading (or the middle of the resistance range when no point holds a
// reading), one step down when the range maximum would show at 1 or below.
ResistanceScale ChooseResistanceScale(const TGraphData &graph);

// The resistance an over-range reading is shown at, by the share (0 to 100 %) of the
// recording time at which it was read: the range limit, or for step-voltage recordings
// the part of it that the voltage step reached. A share outside 0 to 100 keeps the
// limit of the previous over-range point; a recording without time span takes the
// whole limit.
class OverRangeLimit
{
public:
    explicit OverRangeLimit(const TGraphData &graph) : m_graph(graph) {}
    double at(double share);

private:
    const TGraphData &m_graph;
    double m_previous = 0;
};

// The share of the recording's time axis at which `time` lies, in percent.
double TimeShare(const TGraphData &graph, double time);

bool IsStepVoltageKind(int kind);
// Kinds 202, 204 and 206 compare readings with the range limit, 2 to 6 with the maximum.
bool IsTesterKind(int kind);
