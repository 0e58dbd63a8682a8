/*
 * Paints a picture as large as the widget allows without distorting it, centred, and repaints
 * whenever a new picture is set; a null picture leaves the widget empty.
 */
#include "reports/protocols/FloorPlanView.h"

#include <QPainter>

void FloorPlanView::setImage(const QImage &image)
{
    m_image = image;
    update();
}

void FloorPlanView::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    // A 400 x 200 picture in a 300 x 300 widget becomes 300 x 150 and starts at y = 75.
    const QSize size = m_image.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_image);
}
