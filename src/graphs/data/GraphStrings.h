#pragma once

#include "common/results/GraphData.h"

#include <QDateTime>
#include <QString>

struct TStructItemData;

// The largest point count a graph string may announce; a larger count is read as
// no points, so a damaged string cannot make the program allocate without bound.
inline constexpr int MaxGraphPoints = 100000;

// Grammar of the insulation tester's own recordings ("F;202;2;", "F;204;2;" and
// "F;206;2;" items): ";"-ended fields, fourteen header fields, the point count and
// resistance/voltage/time triples. Never throws; what cannot be read is left as it was.
void ParseHvGraphString(const QString &text, TGraphData &graph);

// Grammar of every other recording: header, a skipped part and the points, cut by
// the character 0x14. A start field that is no valid date leaves the start time as
// it was. Never throws.
void ParseGraphString(const QString &text, TGraphData &graph);

// The same, reading the item's GraphString into its GraphData.
void ParseHvGraphString(TStructItemData &item);
void ParseGraphString(TStructItemData &item);

// The date-time of a recording as days since 30 Dec 1899 (the fraction is the time of day).
double DateTimeToDays(const QDateTime &moment);
QDateTime DaysToDateTime(double days);
