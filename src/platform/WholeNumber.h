#pragma once

#include <QStringView>
#include <QtGlobal>
#include <optional>

// Strict reading of a whole number from outside input: an optional sign and
// ASCII digits only (no blanks, no other characters), within 32 bits.
// Use this instead of QString::toInt wherever the text comes from a file,
// an instrument or the user.
std::optional<qint32> ParseWholeNumber(QStringView text);

// The same, for callers that prefer a flag; `value` is left alone on failure.
bool ParseWholeNumber(QStringView text, qint32 &value);

// A number written the plain way an instrument writes codes and page numbers:
// decimal digits only, the first of them not 0 ("080", "+80" and " 80" are no
// number), within 32 bits.
std::optional<qint32> ParsePlainDecimal(QStringView text);
