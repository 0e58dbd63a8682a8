#include "common/AutoSizeLabel.h"

#include "platform/RotatedText.h"

#include <QPainter>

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
    update();
}

void TAutoSizeLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    TextOutRotated(painter, 0, 0, m_angle, m_labelText);
}

void SetLabelText(TAutoSizeLabel &label, const QString &text)
{
    if (text == label.m_labelText)
        return;
    label.m_labelText = text;
    label.requestRepaint();
}
