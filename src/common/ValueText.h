#pragma once

#include "common/ResultValue.h"
#include "platform/WholeNumber.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <stdexcept>

// Conversions between instrument value texts and numbers. None keeps state;
// arguments are taken by copy, so the caller's texts never change.

// The failure of TextToNumber (and PlainValueText through it).
class ValueConversionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Text to double. Both "." and "," are taken as the decimal mark whatever the
// locale; blanks around the number, a sign and an exponent are allowed. An
// empty text, letters, or more than one decimal mark ("1.000,5") throw
// ValueConversionError.
double TextToNumber(QString text);

// Drops a leading "<" or ">" of the value; when the unit is exactly "k", "M"
// or "G" the value is multiplied by 1e3, 1e6 or 1e9 and written as a plain
// number (up to 15 significant digits, locale decimal mark). A value text that
// is not a number with such a unit throws ValueConversionError. An empty value
// gives an empty text.
QString PlainValueText(TResultValue value);

// The two nibbles of a byte as characters from "0" (0 to 9, then ":;<=>?").
QString BcdByteText(quint8 byte);

// Upper-case hexadecimal, at least two digits (0 -> "00", 2024 -> "7E8").
// A negative number is written as its 32-bit two's complement ("FFFFFFFF").
QString IntToHexText(qint32 number);

// Hexadecimal text to a 32-bit integer; characters that are no hex digit count
// as 0, and only the last eight digits count ("FFFFFFFF" -> -1, "" -> 0).
qint32 HexTextToInt(QString text);

// The same for hexadecimal text held as bytes.
qint32 HexBytesToInt(QByteArrayView text);

// Also available here: ParseWholeNumber (platform/WholeNumber.h), the strict
// reading of whole numbers from outside input.
