#pragma once

#include "common/results/GraphData.h"

// Finds the largest value of one series over all points of the curve and the
// axis end for it: the smallest step not below that value (the first step
// when the value lies above the last one). Values that are not numbers are
// skipped; powers with the unit "k", "M" or "G" count in watts.
void ScaleSolarCurve(TGraphData_Solar &curve, TSolarSeries series);
