/*
 * Converts instrument texts into numbers, and seconds and measured values into display texts.
 * ScaledValue answers a bad number with 0, while MinSecTextToSeconds lets the error through to its
 * caller. SecondsToClockText takes whole seconds from 0 up, so ElapsedClockText rounds and splits
 * off the sign before calling it.
 */
#include "graphs/data/GraphValueText.h"

#include "common/Rounding.h"
#include "common/ValueText.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

double ScaledValue(const QString &text)
{
    static constexpr std::array<std::pair<char16_t, double>, 4> multipliers{{
        {u'k', 1e3}, {u'M', 1e6}, {u'G', 1e9}, {u'T', 1e12}}};
    try {
        for (const auto &[letter, factor] : multipliers) {
            const qsizetype at = text.indexOf(QChar(letter));
            if (at >= 0)
                return TextToNumber(text.left(at)) * factor;
        }
        return TextToNumber(text);
    } catch (const ValueConversionError &) {
        return 0;
    }
}

double MinSecTextToSeconds(const QString &text)
{
    // "01:30" gives 1 * 60 + 30 = 90.
    const double minutes = TextToNumber(text.mid(0, 2));
    const double seconds = TextToNumber(text.mid(3, 2));
    return minutes * 60 + seconds;
}

QString SecondsToClockText(qint64 seconds)
{
    // 3725 seconds give 1 hour, 62 - 60 = 2 minutes and 5 seconds: "01:02:05".
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 - hours * 60;
    const qint64 rest = seconds % 60;
    auto twoDigits = [](qint64 part) {
        return part < 10 ? QLatin1Char('0') + QString::number(part) : QString::number(part);
    };
    return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') + twoDigits(rest);
}

QString ElapsedClockText(double seconds)
{
    const qint64 whole = RoundHalfEven(seconds);
    // The smallest qint64 has no positive counterpart, so negating it would overflow; it is
    // written as zero with the sign.
    if (whole < 0)
        return QLatin1Char('-') + SecondsToClockText(whole == std::numeric_limits<qint64>::min() ? 0 : -whole);
    return SecondsToClockText(whole);
}

QString GeneralNumberText(double value, int significantDigits)
{
    if (!std::isfinite(value))
        return QString::number(value);
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // From 15 digits on nothing is rounded: the shortest text that reads back as the same value is
    // used.
    if (significantDigits >= 15)
        return locale.toString(value, 'g', QLocale::FloatingPointShortest);
    // Round to the digits first, then write the shortest form of what is left, so
    // 999.6 at three digits reads "1000" rather than an exponent.
    const double rounded = QLocale::c().toDouble(QString::number(value, 'g', std::max(1, significantDigits)));
    return locale.toString(rounded, 'g', QLocale::FloatingPointShortest);
}
