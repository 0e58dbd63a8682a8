#include "graphs/export/ExportValue.h"

#include "common/ValueText.h"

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
    return value.contains(filler());
}

QString numberText(double number)
{
    return QString::number(number, 'g', 15);
}

QString normalized(const QString &value, const QString &unit)
{
    if (value.isEmpty())
        return QString();

    QString number;
    number.reserve(value.size());
    QChar mark;
    QChar prefix;
    bool negative = false;
    bool anyDigit = false;
    const QStringView text(value);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'#' && text.sliced(i).startsWith(blankSymbol()))
            return QString();
        if (c.isDigit() && c.unicode() < 128) {
            number += c;
            anyDigit = true;
        } else if (c == u'.' || c == u',') {
            number += c;
        } else if (c == u'<' || c == u'>') {
            mark = c;
        } else if (prefixFactor(c) != 0) {
            prefix = c;
        } else if (c == u'-' && number.isEmpty()) {
            negative = true;
        }
    }
    if (!anyDigit)
        return value;

    double factor = 0;
    if (!prefix.isNull())
        factor = prefixFactor(prefix);
    else if (!unit.isEmpty() && (unit[0] == u'G' || unit[0] == u'M' || unit[0] == u'k'))
        factor = prefixFactor(unit[0]);

    QString result = number;
    if (factor != 0) {
        try {
            result = numberText(TextToNumber(number) * factor);
        } catch (const ValueConversionError &) {
            return value;  // "1.2.3": no number to scale
        }
    }
    if (negative)
        result.prepend(u'-');
    if (!mark.isNull())
        result.prepend(mark);
    return result;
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
