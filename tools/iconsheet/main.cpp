// Renders every SVG of a folder with Qt's own SVG renderer into one PNG, each
// icon at 24 pixels and enlarged (48 pixels unless given) on light and on dark
// ground, with its name.
//
//   iconsheet <icon folder> <output.png> [enlarged size] [name filter, e.g. item_1*]

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

// Lays the icons out as a grid of equal cells in name order, drawing each one straight from its
// file into a single image that is saved at the end. An unreadable icon doesn't stop the run: its
// cell turns pink and the exit code becomes 1. Wrong arguments give 2, an empty selection or a
// failed save 1.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: iconsheet <icon folder> <output.png> [size] [filter]\n");
        return 2;
    }
    // Text that is not a number reads as 0 and so ends up at 24; values above 512 become 512.
    const int big = argc > 3 ? qBound(24, std::atoi(argv[3]), 512) : 48;
    const QString filter = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("*");
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QFileInfoList files = folder.entryInfoList({filter + QStringLiteral(".svg")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        std::fprintf(stderr, "no SVG files in %s\n", argv[1]);
        return 1;
    }

    // With the default 48 a cell is 230 by 60 pixels: the small icon at 4, the enlarged one at 32,
    // the dark square at 84 and 88 pixels for the name from 140. The offsets below depend on these
    // sums.
    const int cellW = 2 * big + 134, cellH = big + 12, columns = big > 48 ? 3 : 5;
    // Rounded up, so 11 icons in 5 columns take 3 rows.
    const int rows = (int(files.size()) + columns - 1) / columns;
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);

    int failures = 0;
    for (int i = 0; i < files.size(); ++i) {
        const int x = (i % columns) * cellW, y = (i / columns) * cellH;
        QSvgRenderer renderer(files[i].absoluteFilePath());
        if (!renderer.isValid()) {
            ++failures;
            painter.fillRect(x, y, cellW, cellH, QColor(255, 200, 200));
        }
        renderer.render(&painter, QRectF(x + 4, y + 4, 24, 24));
        renderer.render(&painter, QRectF(x + 32, y + 6, big, big));
        painter.fillRect(x + 36 + big, y + 4, big + 4, big + 4, QColor(60, 63, 65));
        renderer.render(&painter, QRectF(x + 38 + big, y + 6, big, big));
        painter.drawText(QRect(x + 2 * big + 44, y + 4, cellW - 2 * big - 46, cellH - 8),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere, files[i].completeBaseName());
    }
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%d icons, %d not readable\n", int(files.size()), failures);
    return failures == 0 ? 0 : 1;
}
