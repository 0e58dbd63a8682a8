#pragma once

#include <QtGlobal>

// "Rounded" throughout the program means: to the nearest whole number, halves
// to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0).
qint64 RoundHalfEven(double value);

// The same to a number of decimals (the value is scaled by a power of ten first).
double RoundHalfEven(double value, int decimals);
