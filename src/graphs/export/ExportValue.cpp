#include "graphs/export/ExportValue.h"

#include "common/ValueText.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ExportValue {

namespace {

const QString &filler()
{
    static const QString text = QString::fromLatin1(FillerText);
    return text;
}

// One blank symbol: any value holding it carries no number.
const QString &blankSymbol()
{
    static const QString text = QStringLiteral("#S272");
    return text;
}

double prefixFactor(QChar prefix)
{
    switch (prefix.unicode()) {
    case 'G': return 1e9;
    case 'M': return 1e6;
    case 'k': return 1e3;
    case 'm': return 1e-3;
    case 'u': return 1e-6;
    default: return 0;
    }
}

// The digits and decimal marks of a value, as plain characters.
using NumberChars = QVarLengthArray<char, 32>;

// Reads the digits as the value conversion does, without its copies; when
// they do not read that way, the conversion decides (and gives its errors).
double readNumber(const NumberChars &digits)
{
    NumberChars text = digits;
    std::replace(text.begin(), text.end(), ',', '.');
    double number = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc() && stop == text.end())
        return number;
    return TextToNumber(QString::fromLatin1(digits.data(), digits.size()));
}

}

bool isFiller(const QString &value)
{
    return value == filler();
}

bool beginsWithFiller(const QString &value)
{
    return value.startsWith(filler());
}

bool containsFiller(const QString &value)
{
    return value.size() >= filler().size() && value.contains(filler());
}

// Qt's general form with 15 digits. std::to_chars writes the same text far
// faster, except that it rounds a tie at the 15th digit to even where Qt rounds
// it up: a value whose 16th digit is 5 takes Qt's way, as do -0 and the
// values that are no number.
QString numberText(double number)
{
    if (number == 0 || !std::isfinite(number))
        return QString::number(number, 'g', 15);
    char buffer[40];
    const auto sixteenDigits = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(number),
                                             std::chars_format::scientific, 15);
    if (sixteenDigits.ec != std::errc() || buffer[16] == '5')
        return QString::number(number, 'g', 15);
    const auto text = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 15);
    return QString::fromLatin1(buffer, text.ptr - buffer);
}

void appendNormalized(QString &text, const QString &value, const QString &unit)
{
    NumberChars number;
    QChar mark;
    QChar prefix;
    bool negative = false;
    bool anyDigit = false;
    const QStringView view(value);
    for (qsizetype i = 0; i < view.size(); ++i) {
        const QChar c = view[i];
        if (c == u'#' && view.sliced(i).startsWith(blankSymbol()))
            return;
        if (c >= u'0' && c <= u'9') {
            number.append(char(c.unicode()));
            anyDigit = true;
        } else if (c == u'.' || c == u',') {
            number.append(char(c.unicode()));
        } else if (c == u'<' || c == u'>') {
            mark = c;
        } else if (prefixFactor(c) != 0) {
            prefix = c;
        } else if (c == u'-' && number.isEmpty()) {
            negative = true;
        }
    }
    if (!anyDigit) {
        text += value;
        return;
    }

    double factor = 0;
    if (!prefix.isNull())
        factor = prefixFactor(prefix);
    else if (!unit.isEmpty() && (unit[0] == u'G' || unit[0] == u'M' || unit[0] == u'k'))
        factor = prefixFactor(unit[0]);

    QString scaled;
    if (factor != 0) {
        try {
            scaled = numberText(readNumber(number) * factor);
        } catch (const ValueConversionError &) {
            text += value;  // "1.2.3": no number to scale
            return;
        }
    }
    if (!mark.isNull())
        text += mark;
    if (negative)
        text += u'-';
    if (factor == 0)
        text += QLatin1StringView(number.data(), number.size());
    else
        text += scaled;
}

QString secondsToMs(const QString &value, const QString &unit)
{
    if (unit != QLatin1String("s"))
        return value;
    try {
        return numberText(TextToNumber(value) * 1000);
    } catch (const ValueConversionError &) {
        return value;
    }
}

QString withoutPercentSign(const QString &value)
{
    return value.endsWith(u'%') ? value.chopped(1) : value;
}

QString rcdTypeLetters(const QString &typeText)
{
    QString letters;
    if (typeText.contains(QLatin1String("316")))
        letters += u'G';
    if (typeText.contains(QLatin1String("317")))
        letters += u'S';
    const QString tail = typeText.right(2);
    if (tail.contains(u'G'))
        letters += u'G';
    if (tail.contains(u'S'))
        letters += u'S';
    for (const char *code : {"330", "332", "300", "301"})
        if (typeText.contains(QLatin1String(code)))
            letters += QLatin1String(" / 0");
    for (const char *code : {"331", "333", "302", "303"})
        if (typeText.contains(QLatin1String(code)))
            letters += QLatin1String(" / 180");
    return letters;
}

}
