/*
 * Holds the word boxes of a printed page against a frame, a design size and each other, and gives
 * every fault as a text, so an empty list means none was found. The frame comes from a layout's
 * margins turned into points, and the caller's callback tells which size each word should have.
 * Counting ink stands apart: it works on the pixels of a rendered page.
 */
#include "reports/PrintedWords.h"

#include "reports/engine/ReportLayout.h"

#include <QImage>

namespace {

// Layout units are 1/96 inch and points 1/72 inch, so 96 units make 72 points.
constexpr double PointsPerUnit = 72.0 / 96.0;
constexpr double Tolerance = 0.1;   // points

QString described(const PdfTools::Word &word)
{
    const QRectF &b = word.box;
    return QStringLiteral("\"%1\" at %2,%3-%4,%5").arg(word.text.left(40)).arg(b.left()).arg(b.top()).arg(b.right()).arg(b.bottom());
}

}

namespace PrintedWords {

QRectF frameOf(const ReportLayout &layout)
{
    const QMarginsF &m = layout.margins();
    const QRectF units(m.left(), m.top(), layout.pageWidth() - m.left() - m.right(),
                       layout.pageHeight() - m.top() - m.bottom());
    return QRectF(units.topLeft() * PointsPerUnit, units.size() * PointsPerUnit);
}

QStringList faults(const QList<PdfTools::Word> &words, const QRectF &frame, const SizeOf &sizeOf)
{
    QStringList found;
    const QRectF inside = frame.adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance);
    for (const PdfTools::Word &word : words) {
        const Size size = sizeOf(word);
        const double height = word.box.height();
        // A 10 pt word that may shrink to 6 pt passes from 6 to 12.5 pt: 0.8 * 6 = 4.8 lies under
        // the fixed floor of 6.
        if (height < 6 || height < 0.8 * size.smallest || height > 1.25 * size.points)
            found << QStringLiteral("height %1 for %2 pt: %3").arg(height).arg(size.points).arg(described(word));
        if (!inside.contains(word.box))
            found << QStringLiteral("outside the frame: %1").arg(described(word));
    }
    for (qsizetype i = 0; i < words.size(); ++i)
        for (qsizetype j = i + 1; j < words.size(); ++j) {
            const QRectF overlap = words[i].box.intersected(words[j].box);
            // Both sides must exceed the tolerance, so boxes that only touch along an edge are no
            // overlap.
            if (overlap.width() > Tolerance && overlap.height() > Tolerance)
                found << QStringLiteral("%1 overlaps %2").arg(described(words[i]), described(words[j]));
        }
    return found;
}

QStringList pdfFaults(const QString &pdfPath, const QRectF &frame, const SizeOf &sizeOf)
{
    QStringList found;
    // A count of -1 runs no pass and leaves the list empty, so callers check the page count as
    // well.
    const int pages = PdfTools::pageCount(pdfPath);
    for (int page = 1; page <= pages; ++page)
        for (const QString &fault : faults(PdfTools::words(pdfPath, page), frame, sizeOf))
            found << QStringLiteral("page %1: %2").arg(page).arg(fault);
    return found;
}

int inkIn(const QString &pngPath, const QRect &area)
{
    return inkIn(QImage(pngPath), area);
}

int inkIn(const QImage &image, const QRect &area)
{
    // Clipping keeps pixel() within the image. A PNG that did not load has an empty rectangle, so
    // the loops do not run and the result is 0.
    const QRect within = area.intersected(image.rect());
    int dark = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

}
