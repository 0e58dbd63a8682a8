#pragma once

#include "results/decode/DecodeLine.h"

#include <QString>

// Reads the count that sizes an array (harmonics, scope samples, curve
// points) from the field countField: a text that is no whole number counts
// 0; a negative count is 0 and a count above the number of fields that
// follow on the line is cut to that number, both marking the data.
int ReadArrayCount(DecodeLine &line, int countField, const QString &text);
