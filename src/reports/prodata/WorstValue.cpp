/*
 * Parses measured value texts and picks the worse of two. SelectWorstValue parses both texts into
 * base units, compares the numbers and writes the winner back at its own scale, so values with
 * different multipliers can be compared while the report keeps the instrument's notation.
 */
#include "reports/prodata/WorstValue.h"

#include "common/ValueText.h"

namespace {

bool IsNumberChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u',';
}

// The number of a text read so far; none when it has no digit or does not convert.
bool ConvertNumber(const QString &text, double &number)
{
    // A text such as "." passes the character filter but holds no number, so a digit is required
    // before converting. On failure `number` keeps its old value.
    bool hasDigit = false;
    for (QChar c : text)
        hasDigit = hasDigit || (c >= u'0' && c <= u'9');
    if (!hasDigit)
        return false;
    try {
        number = TextToNumber(text);
        return true;
    } catch (const ValueConversionError &) {
        return false;
    }
}

}

QString GeneralNumberText(double value)
{
    // Fifteen digits hide binary rounding, so 0.1 + 0.2 is written as "0.3".
    return QString::number(value, 'g', 15);
}

// "1.5k" collects "1.5", and the "k" turns it into "1500", so `number` becomes 1500. Because any
// other character ends the reading, a text that starts with a space has no number.
ParsedValue ParsedValue::parse(const QString &text)
{
    ParsedValue value;
    for (QChar c : text) {
        if (IsNumberChar(c)) {
            value.numberText.append(c);
        } else if (c == u'<' || c == u'>') {
            value.prefix = c;
        } else if (c == u'm' || c == u'k') {
            double number = 0;
            if (ConvertNumber(value.numberText, number))
                value.numberText = GeneralNumberText(c == u'm' ? number / 1000 : number * 1000);
            value.multiplier = c;
        } else {
            break;
        }
    }
    value.hasNumber = ConvertNumber(value.numberText, value.number);
    return value;
}

// Reverses the scaling of parse: 1500 with "k" gives "1.5k" again. Anything that followed the
// number in the source text is lost.
QString ParsedValue::rebuilt() const
{
    QString text = prefix.isNull() ? QString() : QString(prefix);
    if (multiplier == u'm')
        text += GeneralNumberText(number * 1000);
    else if (multiplier == u'k')
        text += GeneralNumberText(number / 1000);
    else
        text += numberText;
    if (!multiplier.isNull())
        text += multiplier;
    return text;
}

WorstMode WorstModeOf(const QString &mode)
{
    if (mode == QLatin1String("Min"))
        return WorstMode::Min;
    if (mode == QLatin1String("Max"))
        return WorstMode::Max;
    return WorstMode::None;
}

QString SelectWorstValue(const QString &str1, const QString &str2, WorstMode mode)
{
    const ParsedValue first = ParsedValue::parse(str1);
    const ParsedValue second = ParsedValue::parse(str2);
    QString result;
    if (!first.hasNumber && !second.hasNumber)
        return result;
    if (!second.hasNumber) {
        result = first.rebuilt();
    } else if (!first.hasNumber) {
        result = second.rebuilt();
    } else {
        // When the first value stands, its text is kept as given, including anything after the
        // number; only the rebuilt results drop that. With None the first text is taken whenever
        // both have a number.
        result = str1;
        if (mode != WorstMode::None) {
            const QChar tieMark = mode == WorstMode::Min ? u'<' : u'>';
            // The comparison is strict, so equal values go to the tie rule. For Min, "1.5k"
            // against "900" compares 1500 with 900 and gives "900".
            const bool secondWorse = mode == WorstMode::Min ? first.number > second.number
                                                            : first.number < second.number;
            if (secondWorse) {
                result = second.rebuilt();
            } else if (first.number == second.number) {
                // Checking the second value last lets it win when both carry the mark. For Max,
                // "0.50" against ">0.5" gives ">0.5".
                if (first.prefix == tieMark)
                    result = first.rebuilt();
                if (second.prefix == tieMark)
                    result = second.rebuilt();
            }
        }
    }
    result.replace(u',', u'.');
    return result;
}

QString SelectWorstValue(const QString &str1, const QString &str2, const QString &mode)
{
    return SelectWorstValue(str1, str2, WorstModeOf(mode));
}
