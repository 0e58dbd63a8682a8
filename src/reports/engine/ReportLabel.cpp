/*
 * Measures a one-line text, shrinks or cuts it to the width limit and draws it. The setters end in
 * fitToText, which sizes an auto-sized label with the same fitted() that print uses. Print fits
 * the text again, because the painter's device can measure it differently from the 96 dpi layout
 * and a subclass may supply another text. Assigning Font or AutoSize directly leaves the size as
 * it was until a setter runs.
 */
#include "reports/engine/ReportLabel.h"

#include "common/CrSeparatedLines.h"
#include "reports/engine/ReportRun.h"
#include "reports/engine/ReportUnits.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

ReportLabel::ReportLabel(const QString &name, const QString &caption)
    : ReportElement(name), Font(ReportUnits::font(QStringLiteral("Arial"), 10))
{
    setCaption(caption);
}

void ReportLabel::setCaption(const QString &caption)
{
    m_caption = LinesOnOneLine(caption);
    fitToText();
}

void ReportLabel::setFont(const QFont &font)
{
    Font = font;
    fitToText();
}

void ReportLabel::setMaxWidth(double width)
{
    m_maxWidth = std::max(0.0, width);
    fitToText();
}

void ReportLabel::fitToText()
{
    if (!AutoSize)
        return;
    const Fitted shown = fitted(m_caption);
    Width = ReportUnits::textWidth(shown.font, shown.text);
    // The height follows the design font even when the text is shrunk, so a long caption does not
    // make the label lower.
    Height = ReportUnits::lineHeight(Font);
}

ReportLabel::Fitted ReportLabel::fitted(const QString &text, const QPaintDevice *device) const
{
    Fitted result{Font, text};
    if (m_maxWidth <= 0 || text.isEmpty())
        return result;
    const QPaintDevice *measure = device ? device : ReportUnits::measureDevice();
    const auto textWidth = [measure](const QFont &font, const QString &shown) {
        return std::ceil(ReportUnits::textWidthOn(font, shown, measure));
    };
    const double width = textWidth(Font, text);
    if (width <= m_maxWidth)
        return result;
    // Half-point steps from the size that the width ratio suggests.
    const double points = Font.pointSizeF();   // -1 for a font sized in pixels: not shrunk
    // A design size already below MinPointSize becomes the lower bound itself, so fitting never
    // enlarges the text.
    const double smallest = std::min(points, MinPointSize);
    // For 10 points, a width of 150 and a limit of 100, floor(13.33) / 2 starts at 6.5; if that is
    // still too wide, 6 is the last try.
    for (double size = std::floor(2 * points * m_maxWidth / width) / 2; points > 0; size -= 0.5) {
        size = std::clamp(size, smallest, points);
        result.font.setPointSizeF(size);
        if (textWidth(result.font, text) <= m_maxWidth)
            return result;
        if (size <= smallest)
            break;
    }
    // The longest start that fits with an ellipsis, found by halving.
    const QString ellipsis(QChar(0x2026));
    // `fits` is a length that fits with the ellipsis, or 0 while none is found. If it stays 0 the
    // text becomes empty and print draws nothing.
    qsizetype fits = 0;
    qsizetype tooWide = text.size();
    while (tooWide - fits > 1) {
        const qsizetype middle = (fits + tooWide) / 2;
        if (textWidth(result.font, text.left(middle) + ellipsis) <= m_maxWidth)
            fits = middle;
        else
            tooWide = middle;
    }
    if (fits > 0 && text.at(fits - 1).isHighSurrogate())
        --fits;   // never half a character
    result.text = fits > 0 ? text.left(fits) + ellipsis : QString();
    return result;
}

QString ReportLabel::printedText(const ReportRun &) const
{
    return m_caption;
}

void ReportLabel::print(ReportRun &run, const QPointF &bandOrigin)
{
    const QPaintDevice *device = run.painter() ? run.painter()->device() : nullptr;
    const Fitted shown = fitted(printedText(run), device);
    if (shown.text.isEmpty())
        return;
    const double textWidth = device ? ReportUnits::textWidthOn(shown.font, shown.text, device)
                                    : ReportUnits::textWidth(shown.font, shown.text);
    double x = Left;
    if (Alignment & Qt::AlignHCenter)
        x = Left + (Width - textWidth) / 2;
    else if (Alignment & Qt::AlignRight)
        x = Left + Width - textWidth;
    // A smaller size stands on the same baseline as the design size.
    const double y = Top + ReportUnits::ascent(Font) - ReportUnits::ascent(shown.font);
    run.drawText(Name, QPointF(bandOrigin.x() + x, bandOrigin.y() + y), shown.font, Color, shown.text);
}
