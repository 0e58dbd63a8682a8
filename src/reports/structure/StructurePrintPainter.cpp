/*
 * Draws page pieces with one shared QPainter, whose font and pen change from call to call. A style
 * method sets the font and colour, and the drawing calls that follow use them until the other
 * style is chosen. Pens are rebuilt from that colour for each piece, and connectors and rules
 * return to a solid pen when done. Pictures come from a cache that all painters share.
 */
#include "reports/structure/StructurePrintPainter.h"

#include "common/Rounding.h"
#include "document/StructTreeItem.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

// Item pictures as the printout draws them, by image index, size and greyness.
QImage pictureOf(int imageIndex, int size, bool grey)
{
    static QHash<QString, QImage> pictures;
    const QString key = QStringLiteral("%1/%2/%3").arg(imageIndex).arg(size).arg(grey);
    const auto known = pictures.constFind(key);
    if (known != pictures.constEnd())
        return *known;
    QImage image = StructTreeItem::imageOfIndex(imageIndex).pixmap(size, size).toImage();
    if (grey && !image.isNull()) {
        // In this format each pixel is a QRgb with unmultiplied alpha, which the loop below relies
        // on to read and write the scan lines.
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Lighter grey, as the greyed pictures of the tree.
                const int g = 128 + qGray(line[x]) / 2;
                // Black becomes 128 and white stays 255 (128 + 127); keeping the alpha leaves
                // transparent areas transparent.
                line[x] = qRgba(g, g, g, qAlpha(line[x]));
            }
        }
    }
    // Bounds the cache when many sizes are printed. Callers hold their own QImage, so emptying it
    // takes no picture from them.
    if (pictures.size() > 256)
        pictures.clear();
    pictures.insert(key, image);
    return image;
}

int half(int value)
{
    return int(RoundHalfEven(value / 2.0));
}

}

StructurePrintPainter::StructurePrintPainter(QPainter &painter, const StructurePrintMetrics &metrics)
    : m_painter(painter), m(metrics)
{
    // One layout unit (1/96 inch) wide, as the report engine's rules.
    m_penWidth = std::max(1, int(RoundHalfEven(painter.device()->logicalDpiX() / 96.0)));
    // Has to follow the pen width, because choosing a style already builds a pen from it. At 1200
    // dpi the width is 12.5 rounded to the even 12.
    useSectionStyle();
}

QFont StructurePrintPainter::baseFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    font.setBold(true);
    return font;
}

// Measures with the painter's current font, so the caller sets the printout's font first; passing
// the device gives the height in its pixels.
double StructurePrintPainter::textHeight(QPainter &painter)
{
    // The height of a text line, as the height of the text "H" is measured.
    return QFontMetricsF(painter.font(), painter.device()).height();
}

void StructurePrintPainter::useAncestorStyle()
{
    QFont font = baseFont();
    font.setBold(false);
    font.setItalic(true);
    m_painter.setFont(font);
    m_color = QColor(128, 128, 128);
    setPen(Qt::SolidLine);
}

void StructurePrintPainter::useSectionStyle()
{
    m_painter.setFont(baseFont());
    m_color = Qt::black;
    setPen(Qt::SolidLine);
}

void StructurePrintPainter::setPen(Qt::PenStyle style)
{
    QPen pen(m_color == Qt::black ? QColor(Qt::black) : m_color, m_penWidth, style);
    // Flat caps end a line exactly at its end points and keep dashes from growing into their gaps.
    pen.setCapStyle(Qt::FlatCap);
    m_painter.setPen(pen);
}

void StructurePrintPainter::drawLine(const QPoint &at, int imageIndex, bool grey, const QString &text, int right)
{
    if (imageIndex >= 0 && m.I > 1) {
        const QImage picture = pictureOf(imageIndex, m.I - 1, grey);
        if (!picture.isNull())
            m_painter.drawImage(QRect(at, QSize(m.I - 1, m.I - 1)), picture);
    }
    // The text keeps this x even when no picture is drawn, so names at one level stay aligned.
    const int textX = at.x() + int(RoundHalfEven(1.5 * m.I));
    const QFontMetricsF metrics(m_painter.font(), m_painter.device());
    drawText(textX, at.y(), metrics.elidedText(text, Qt::ElideRight, std::max(0, right - textX)));
}

void StructurePrintPainter::drawText(int x, int y, const QString &text)
{
    setPen(Qt::SolidLine);
    // QPainter places text by its baseline while y is the top of the line, hence the added ascent.
    const double ascent = QFontMetricsF(m_painter.font(), m_painter.device()).ascent();
    m_painter.drawText(QPointF(x, y + ascent), text);
}

void StructurePrintPainter::drawConnector(const QPoint &from, const QPoint &to, Qt::PenStyle style)
{
    setPen(style);
    // With I 19 the half is 9.5, rounded to 10 pixels below the top of the line.
    const int middle = to.y() + half(m.I);
    m_painter.drawLine(from, QPoint(from.x(), middle));
    m_painter.drawLine(QPoint(from.x(), middle), QPoint(to.x(), middle));
    setPen(Qt::SolidLine);
}

void StructurePrintPainter::drawDashedRule(int y, int left, int right)
{
    setPen(Qt::DashLine);
    m_painter.drawLine(QPoint(left, y), QPoint(right, y));
    setPen(Qt::SolidLine);
}
