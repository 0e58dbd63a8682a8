/*
 * Loads logo files within size limits and computes the size at which a picture fits its box.
 */
#include "reports/LogoPicture.h"

#include "common/Rounding.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace LogoPicture {

QString fileFilter()
{
    // The file dialog matches these patterns without regard to letter case.
    return QStringLiteral("Bitmap Files (*.BMP *.bmp);;PNG Files (*.PNG *.png);;JPEG Files (*.JPG *.JPEG *.jpg *.jpeg)");
}

QImage load(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > MaxFileBytes)
        return QImage();
    QImageReader reader(path);
    // The content decides the format, so a PNG named .bmp still loads.
    reader.setDecideFormatFromContent(true);
    // Asked before decoding, so an oversized picture is refused before its pixels take memory.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > MaxSide || size.height() > MaxSide))
        return QImage();
    QImage image = reader.read();
    if (image.width() <= 0 || image.height() <= 0)
        return QImage();
    return image;
}

QSize fitted(const QSize &picture, const QSize &box)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return QSize();
    // The smaller ratio wins: 400 x 100 in 216 x 69 gives min(0.69, 0.54), hence 216 x 54.
    const double d = std::min(double(box.height()) / picture.height(), double(box.width()) / picture.width());
    return QSize(int(RoundHalfEven(picture.width() * d)), int(RoundHalfEven(picture.height() * d)));
}

}
