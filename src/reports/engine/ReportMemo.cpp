#include "reports/engine/ReportMemo.h"

#include "reports/engine/ReportRun.h"
#include "reports/engine/ReportUnits.h"

#include <QTextLayout>

#include <algorithm>

namespace {

// Breaks one text into lines no wider than `width` at 96 dpi: at word
// boundaries, inside a word only when the word alone is too wide.
QStringList wrapLine(const QString &text, const QFont &font, double width)
{
    if (text.isEmpty() || width <= 0)
        return {text};
    QTextLayout layout(text, font, ReportUnits::measureDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines.isEmpty() ? QStringList{text} : lines;
}

}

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
        result.append(wrapLine(line, Font, Width));
    return result;
}

double ReportMemo::contentHeight() const
{
    if (!AutoStretch)
        return Height;
    const double needed = double(printedLines().size()) * ReportUnits::lineHeight(Font);
    return std::max(Height, needed);
}

void ReportMemo::print(ReportRun &run, const QPointF &bandOrigin)
{
    const int lineHeight = ReportUnits::lineHeight(Font);
    const QStringList lines = printedLines();
    const double bottom = Top + (AutoStretch ? contentHeight() : Height);
    double y = Top;
    for (const QString &line : lines) {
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
