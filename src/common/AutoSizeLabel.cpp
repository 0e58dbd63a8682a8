/*
 * Draws a single text at an angle and sizes the label to fit it. Text and angle changes both go
 * through requestRepaint, which renews the layout as well as the picture, since either can change
 * the size hint.
 */
#include "common/AutoSizeLabel.h"

#include "platform/RotatedText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

TAutoSizeLabel::TAutoSizeLabel(QWidget *parent)
    : QLabel(parent)
{
}

void TAutoSizeLabel::SetAngle(quint16 angleTenths)
{
    if (angleTenths == m_angle)
        return;
    m_angle = angleTenths;
    requestRepaint();
}

void TAutoSizeLabel::requestRepaint()
{
    ++m_repaintRequests;
    updateGeometry();
    update();
}

QRectF TAutoSizeLabel::turnedTextBox() const
{
    const QFontMetrics metrics(font());
    const QRectF unturned(0, 0, metrics.horizontalAdvance(m_labelText), metrics.height());
    QTransform turn;
    // Qt turns clockwise for positive angles because y grows downwards, hence the minus sign.
    turn.rotate(-m_angle / 10.0);
    return turn.mapRect(unturned);
}

QSize TAutoSizeLabel::sizeHint() const
{
    return turnedTextBox().size().toSize().expandedTo(QSize(1, 1));
}

QSize TAutoSizeLabel::minimumSizeHint() const
{
    return sizeHint();
}

void TAutoSizeLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QRectF box = turnedTextBox();
    // At 900 tenths a 40 by 10 text occupies y from -40 to 0, so drawing starts at y 40.
    TextOutRotated(painter, qRound(-box.left()), qRound(-box.top()), m_angle, m_labelText);
}

void SetLabelText(TAutoSizeLabel &label, const QString &text)
{
    if (text == label.m_labelText)
        return;
    label.m_labelText = text;
    label.requestRepaint();
}
