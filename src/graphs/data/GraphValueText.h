#pragma once

#include <QString>
#include <QtGlobal>

// Small conversions shared by the graph-string grammars and the graph views.

// A number with an optional multiplier letter: the first of "k", "M", "G", "T"
// (tested in that order, case matters) found anywhere in the text multiplies the
// part before it by 1e3, 1e6, 1e9 or 1e12; what follows the letter is ignored
// ("12k5" is 12e3). A text that is not a number gives 0.
double ScaledValue(const QString &text);

// Seconds from a "mm:ss" text: characters 1-2 are minutes and 4-5 seconds, the
// third is not examined. Throws ValueConversionError when a piece is no number.
double MinSecTextToSeconds(const QString &text);

// Whole seconds (not negative) as "hh:mm:ss"; hours above 99 keep all their digits.
QString SecondsToClockText(qint64 seconds);

// Seconds rounded to whole seconds (halves to even) and written as a clock text;
// a negative time (possible in a damaged recording) gets a leading "-".
QString ElapsedClockText(double seconds);

// A number in the general format with the system's decimal mark: rounded to
// `significantDigits` (1 to 15), no trailing zeros, no exponent for ordinary sizes.
QString GeneralNumberText(double value, int significantDigits = 15);
