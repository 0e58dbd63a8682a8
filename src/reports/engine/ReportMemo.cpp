/*
 * Wraps, measures and draws text of several lines. Both contentHeight, from which the band takes
 * its growth, and print get their lines from printedLines, so the height reserved matches the
 * lines drawn.
 */
#include "reports/engine/ReportMemo.h"

#include "reports/engine/ReportRun.h"
#include "reports/engine/ReportUnits.h"

#include <algorithm>

ReportMemo::ReportMemo(const QString &name)
    : ReportElement(name), Font(ReportUnits::font(QStringLiteral("Arial"), 10))
{
}

QStringList ReportMemo::printedLines() const
{
    if (!WordWrap)
        return Lines;
    QStringList result;
    for (const QString &line : Lines)
        result.append(ReportUnits::wrapped(line, Font, Width, ReportUnits::measureDevice()));
    return result;
}

double ReportMemo::contentHeight() const
{
    if (!AutoStretch)
        return Height;
    const double needed = double(printedLines().size()) * ReportUnits::lineHeight(Font);
    // With a line height of 16, five lines stretch a memo of 40 to 80, while one line leaves it at
    // 40.
    return std::max(Height, needed);
}

void ReportMemo::print(ReportRun &run, const QPointF &bandOrigin)
{
    const int lineHeight = ReportUnits::lineHeight(Font);
    const QStringList lines = printedLines();
    const double bottom = Top + (AutoStretch ? contentHeight() : Height);
    double y = Top;
    for (const QString &line : lines) {
        // A line that would pass the bottom is left out whole, with half a unit of tolerance. A
        // fixed memo of 40 shows two lines of 16, as the third would end at 48.
        if (y + lineHeight > bottom + 0.5)
            break;
        double x = Left;
        const double textWidth = ReportUnits::textWidth(Font, line);
        if (Alignment & Qt::AlignHCenter)
            x = Left + (Width - textWidth) / 2;
        else if (Alignment & Qt::AlignRight)
            x = Left + Width - textWidth;
        run.drawText(Name, QPointF(bandOrigin.x() + x, bandOrigin.y() + y), Font, Color, line);
        y += lineHeight;
    }
}
