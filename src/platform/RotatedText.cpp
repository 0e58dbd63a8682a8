/*
 * Draws one text at an angle by moving the painter's origin to the point.
 */
#include "platform/RotatedText.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

void TextOutRotated(QPainter &painter, int x, int y, quint16 angleTenths, const QString &text)
{
    if (QCoreApplication::closingDown())
        return;
    // Outside save() and restore(), so it outlasts the call.
    painter.setBrush(Qt::NoBrush);
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.translate(x, y);
    painter.rotate(-angleTenths / 10.0); // Qt turns clockwise, the angle counts counter-clockwise
    // drawText() wants the baseline.
    painter.drawText(0, painter.fontMetrics().ascent(), text);
    painter.restore();
}
