/*
 * Converts between value texts, numbers and hexadecimal. TextToNumber reads strictly and throws,
 * while the hexadecimal readers accept anything and share one template. PlainValueText goes
 * through TextToNumber and generalNumberText only when the unit is a known prefix; otherwise it
 * works on the text alone.
 */
#include "common/ValueText.h"

#include <QLocale>
#include <cmath>
#include <cstdio>

namespace {

QString localeDecimalPoint()
{
    return QLocale().decimalPoint();
}

// The general number format: up to 15 significant digits, no thousands
// separators, exponent form only for values below 0.00001 or with more than
// 15 digits before the decimal mark.
QString generalNumberText(double value)
{
    // Negative zero compares equal too, so no "-0" is written.
    if (value == 0.0)
        return QStringLiteral("0");
    if (!std::isfinite(value))
        return QString::number(value);

    char buffer[40];
    // Rounding to 15 significant digits happens here, so the exponent read below already includes
    // a carry: 9.9999999999999999 gives digits "1" and exponent 1.
    std::snprintf(buffer, sizeof buffer, "%.14e", value); // d.ddddddddddddddde±xx
    const QString formatted = QString::fromLatin1(buffer);
    const bool negative = formatted.startsWith(u'-');
    const int ePosition = formatted.indexOf(u'e');
    QString digits = formatted.mid(negative ? 1 : 0, ePosition - (negative ? 1 : 0));
    digits.remove(u'.');
    const int exponent = formatted.mid(ePosition + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    const QString point = localeDecimalPoint();
    QString text;
    // 0.0000012 becomes "1.2E-6" and 1e15 becomes "1E15", with the locale's mark for the point.
    if (std::fabs(value) < 0.00001 || exponent >= 15) {
        text = digits.left(1);
        if (digits.size() > 1)
            text += point + digits.mid(1);
        text += u'E';
        if (exponent < 0)
            text += u'-';
        text += QString::number(std::abs(exponent));
    } else if (exponent < 0) {
        // For 0.00123 the digits are "123" and the exponent is -3, so two zeros follow the mark.
        text = u'0' + point + QString(-exponent - 1, u'0') + digits;
    } else if (digits.size() <= exponent + 1) {
        // For 1500 the digits are "15" and the exponent is 3, so two zeros are put back.
        text = digits + QString(exponent + 1 - digits.size(), u'0');
    } else {
        text = digits.left(exponent + 1) + point + digits.mid(exponent + 1);
    }
    return negative ? u'-' + text : text;
}

}

double TextToNumber(QString text)
{
    // Both marks are the decimal separator; the conversion itself uses ".".
    text.replace(u',', u'.');
    const QString trimmed = text.trimmed();
    bool ok = !trimmed.isEmpty();
    double value = 0.0;
    if (ok) {
        // Only digits, one mark, a sign and an exponent; no hex, inf or nan.
        for (const QChar c : trimmed) {
            // isDigit() alone also accepts digits of other scripts; the limit of 128 keeps ASCII
            // only.
            if (!(c.isDigit() && c.unicode() < 128) && c != u'.' && c != u'+' && c != u'-'
                && c != u'e' && c != u'E') {
                ok = false;
                break;
            }
        }
    }
    if (ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok)
        throw ValueConversionError(
            QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
    return value;
}

QString PlainValueText(TResultValue value)
{
    if (value.Value.isEmpty())
        return QString();
    QString text = value.Value;
    // One mark at most is removed, so ">1.5" with unit "k" gives "1500". With another unit the
    // rest is returned without checking that it is a number.
    if (text.front() == u'<' || text.front() == u'>')
        text.remove(0, 1);

    struct Prefix
    {
        const char16_t *unit;
        double factor;
    };
    static constexpr Prefix prefixes[] = {{u"k", 1e3}, {u"M", 1e6}, {u"G", 1e9}};
    for (const Prefix &prefix : prefixes)
        if (value.Unit == QStringView(prefix.unit))
            return generalNumberText(TextToNumber(text) * prefix.factor);
    return text;
}

QString BcdByteText(quint8 byte)
{
    // No hexadecimal letters are produced: 0x4B gives "4;", because ";" lies 11 places after "0".
    const QChar high(char16_t(u'0' + (byte >> 4)));
    const QChar low(char16_t(u'0' + (byte & 0x0F)));
    return QString(high) + low;
}

QString IntToHexText(qint32 number)
{
    // Without the cast to unsigned, -1 would be written with a minus sign instead of as
    // "FFFFFFFF".
    QString text = QString::number(static_cast<quint32>(number), 16).toUpper();
    if (text.size() < 2)
        text.prepend(u'0');
    return text;
}

namespace {

char16_t CodeOf(QChar c)
{
    return c.unicode();
}

char16_t CodeOf(char c)
{
    // char may be signed; going through uchar keeps bytes above 127 from turning into large codes
    // by sign extension.
    return uchar(c); // as Latin-1
}

template <typename Characters>
qint32 HexDigitsToInt(const Characters &text)
{
    quint32 result = 0; // unsigned, so that the shift wraps as 32-bit arithmetic does
    for (const auto c : text) {
        const char16_t u = CodeOf(c);
        quint32 digit = 0;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        // A character that is no digit still shifts the result: "1G2" reads as 0x102, which is
        // 258.
        result = result * 16 + digit;
    }
    return static_cast<qint32>(result);
}

}

qint32 HexTextToInt(QString text)
{
    return HexDigitsToInt(text);
}

qint32 HexBytesToInt(QByteArrayView text)
{
    return HexDigitsToInt(text);
}
