#pragma once

#include <QString>

// Value texts as the measurement records hold them ("0,50", "<0.01", "1.5k",
// ">999") and the choice of the worse of two.

// A value text read character by character: digits, "." and "," build the
// number; "<" or ">" set the prefix (the last one counts); "m" and "k" scale
// the number read so far to base units (the last one counts as multiplier);
// any other character ends the reading.
struct ParsedValue
{
    QChar prefix;          // null, '<' or '>'
    QChar multiplier;      // null, 'm' or 'k'
    QString numberText;    // the number as read (after a multiplier: in base units)
    double number = 0;     // in base units
    bool hasNumber = false;

    static ParsedValue parse(const QString &text);
    // Prefix, the number at the multiplier's scale and the multiplier.
    QString rebuilt() const;
};

enum class WorstMode { Min, Max, None };

// "Min", "Max"; anything else is None.
WorstMode WorstModeOf(const QString &mode);

// The worse of two value texts: with Min the lower, with Max the higher; on a
// tie the value carrying "<" (Min) or ">" (Max) wins, str2 when both do. A text
// without a number loses to one with a number; two without give the empty text.
// Every "," of the result becomes ".".
QString SelectWorstValue(const QString &str1, const QString &str2, WorstMode mode);
QString SelectWorstValue(const QString &str1, const QString &str2, const QString &mode);

// The shortest text of a number with up to 15 significant digits.
QString GeneralNumberText(double value);
