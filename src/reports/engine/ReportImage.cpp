/*
 * Works out where a picture lands in its element and draws it there; a null picture gives an empty
 * rectangle and prints nothing.
 */
#include "reports/engine/ReportImage.h"

#include "reports/engine/ReportRun.h"

QRectF ReportImage::pictureRect() const
{
    if (Picture.isNull() || Picture.width() <= 0 || Picture.height() <= 0)
        return QRectF();
    QSizeF size(Picture.width(), Picture.height());
    if (Stretch)
        size.scale(Width, Height, KeepAspect ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio);
    QPointF topLeft(Left, Top);
    // An unstretched picture wider than the box overhangs both sides: 120 in 100 starts at -10.
    if (Center)
        topLeft += QPointF((Width - size.width()) / 2, (Height - size.height()) / 2);
    return QRectF(topLeft, size);
}

void ReportImage::print(ReportRun &run, const QPointF &bandOrigin)
{
    const QRectF target = pictureRect();
    if (target.isEmpty())
        return;
    run.drawImage(target.translated(bandOrigin), Picture);
}
