#include "reports/engine/ReportLabel.h"

#include "reports/engine/ReportRun.h"
#include "reports/engine/ReportUnits.h"

ReportLabel::ReportLabel(const QString &name, const QString &caption)
    : ReportElement(name), Font(ReportUnits::font(QStringLiteral("Arial"), 10))
{
    setCaption(caption);
}

void ReportLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    fitToText();
}

void ReportLabel::setFont(const QFont &font)
{
    Font = font;
    fitToText();
}

void ReportLabel::fitToText()
{
    if (!AutoSize)
        return;
    Width = ReportUnits::textWidth(Font, m_caption);
    Height = ReportUnits::lineHeight(Font);
}

QString ReportLabel::printedText(const ReportRun &) const
{
    return m_caption;
}

void ReportLabel::print(ReportRun &run, const QPointF &bandOrigin)
{
    const QString text = printedText(run);
    if (text.isEmpty())
        return;
    const double textWidth = ReportUnits::textWidth(Font, text);
    double x = Left;
    if (Alignment & Qt::AlignHCenter)
        x = Left + (Width - textWidth) / 2;
    else if (Alignment & Qt::AlignRight)
        x = Left + Width - textWidth;
    run.drawText(Name, QPointF(bandOrigin.x() + x, bandOrigin.y() + Top), Font, Color, text);
}
