#pragma once

#include <QString>

// Cell conversions of the result exports. Value texts come from instruments and
// are never trusted: a text that does not read as a number is written as it stands.
namespace ExportValue {

// Three blank symbols that instruments send instead of a value.
inline constexpr const char *FillerText = "#S272#S272#S272";

bool isFiller(const QString &value);
bool beginsWithFiller(const QString &value);
bool containsFiller(const QString &value);

// Appends a value in base units: the digits and decimal marks of the value
// with its "<" or ">" and a leading minus, scaled by a multiplier letter of the
// value (k M G m u) or else by the first letter of the unit (G M k). An empty
// value or one holding a blank symbol appends nothing; a value without digits
// or one that does not read as a number is appended as it stands.
void appendNormalized(QString &text, const QString &value, const QString &unit);

// A value with unit "s" in milliseconds; any other unit, or a value that is no
// number, as it stands.
QString secondsToMs(const QString &value, const QString &unit);

// The value without the "%" that instruments append; a value that does not
// end in "%" (the decoder may have taken it off already) keeps every digit.
QString withoutPercentSign(const QString &value);

// The RCD type letters of a type text made of symbol codes, such as "G / 180".
QString rcdTypeLetters(const QString &typeText);

// A number in the general floating-point form of the exports (at most 15
// significant digits, "." as decimal mark).
QString numberText(double number);

}
