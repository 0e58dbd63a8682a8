/*
 * Measures header texts against a report band and picks the message key for those found too wide.
 */
#include "reports/HeaderLimits.h"

#include "common/Rounding.h"
#include "reports/engine/ReportUnits.h"

namespace HeaderLimits {

int widthLimit(int bandWidth, double fraction)
{
    return int(RoundHalfEven(bandWidth * fraction));
}

bool fits(const QFont &font, const QString &text, int bandWidth, double fraction)
{
    // Equal widths still fit: a band of 718 at 0.9 gives 646.2, so a width of 646 passes.
    return ReportUnits::textWidth(font, text) <= widthLimit(bandWidth, fraction);
}

int commentLineCount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // A line break at the end opens one more line, so every break counts.
    return int(text.count(QLatin1Char('\n'))) + 1;
}

QString LengthCheck::messageKey() const
{
    // Tested first, or a single-text case would hide it.
    if (footerTooLong && commentTooLong)
        return QStringLiteral("msgFotComLong_35");
    if (commentTooLong)
        return QStringLiteral("msgComentLong_35");
    if (footerTooLong)
        return QStringLiteral("msgFooterLong_35");
    return QString();
}

}
