#pragma once

#include "common/results/GraphData.h"
#include "graphs/charts/ResistanceScale.h"

#include <QString>

#include <array>
#include <utility>

// The twelve fixed times of the measurement table, in seconds.
inline constexpr std::array<int, 12> TableTimes{15, 30, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600};

// Index into graph.Points of each table time's point, -1 for none: the point at the
// time, else the nearer of its neighbours (the earlier on a tie) within 5 seconds.
std::array<int, 12> FindTablePoints(const TGraphData &graph);

// Brings a value into 1 to below 1000 along the ladder "", "k", "M", "G", "T".
std::pair<double, QString> NormalizeResistancePrefix(double value, QString prefix);

// Rows 1 to 12 of the measurement table, columns 0 to 3, with the scale chosen.
struct MeasurementTable
{
    ResistanceScale scale;
    std::array<std::array<QString, 4>, 12> rows;
};

MeasurementTable BuildMeasurementTable(const TGraphData &graph);

// The header row, columns 0 to 3.
std::array<QString, 4> MeasurementTableHeader();
