/*
 * Checks the symbols of the results markup in both forms: as pictures, with their size and visible
 * content, and as text for the clipboard. Some codes are drawn as font glyphs and have no picture
 * entry, so the two groups are tested apart. One test also saves a sheet of the pictures to the
 * output folder.
 */
#include "results/markup/MarkupParser.h"
#include "results/symbols/SymbolArt.h"
#include "results/symbols/SymbolTable.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Counts pixels that are clearly not white inside a picture.
int inkPixels(const QImage &image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ++ink;
    return ink;
}

TEST(SymbolPictures, EveryPictureHasItsSizeAndShowsSomething)
{
    for (const SymbolPictureInfo &info : PictureSymbols()) {
        const QImage image = SymbolImage(info.Code);
        ASSERT_FALSE(image.isNull()) << info.Code;
        EXPECT_EQ(image.size(), QSize(info.Width, info.Height)) << info.Name;
        EXPECT_GT(inkPixels(image), 3) << info.Name;
    }
    // A code without a picture gives a null image, so callers can tell it from a blank one.
    EXPECT_TRUE(SymbolImage(999).isNull());
    // Two codes may stand for the same picture.
    EXPECT_EQ(SymbolInfo(330)->Name, SymbolInfo(300)->Name);
}

TEST(SymbolPictures, ContactSheetForReview)
{
    // Every picture four times enlarged with its code, for a person to look at.
    const int scale = 4, cellW = 26 * scale + 16, cellH = 16 * scale + 22, columns = 8;
    const QList<SymbolPictureInfo> &symbols = PictureSymbols();
    // Rounds up, so a last row that is only partly filled still gets its space: 17 symbols give
    // (17 + 7) / 8 = 3 rows.
    const int rows = int((symbols.size() + columns - 1) / columns);
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_RGB32);
    sheet.fill(QColor(230, 230, 230));
    QPainter painter(&sheet);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    for (int i = 0; i < symbols.size(); ++i) {
        const SymbolPictureInfo &info = symbols.at(i);
        // Cells are 120 by 86 pixels. Symbol 9 falls in column 1 of row 1, so it is drawn at x =
        // 128, y = 90.
        const int x = (i % columns) * cellW + 8, y = (i / columns) * cellH + 4;
        DrawSymbolPicture(painter, info, QRectF(x, y, info.Width * scale, info.Height * scale));
        painter.setPen(Qt::black);
        painter.drawText(QRect(x, y + 16 * scale + 2, cellW - 8, 16), Qt::AlignLeft,
                         QStringLiteral("%1 %2").arg(info.Code).arg(QString::fromLatin1(info.Name)));
    }
    // Painting has to be finished before the image is saved.
    painter.end();
    const QString path = QDir(TestEnvironment::outputFolder()).filePath(QStringLiteral("symbol-sheet.png"));
    ASSERT_TRUE(sheet.save(path));
}

TEST(SymbolTexts, ClipboardTextsAndGlyphs)
{
    EXPECT_EQ(SymbolText(305), QStringLiteral("AC x 1/2 180"));
    EXPECT_EQ(SymbolText(300), QString::fromUtf8("AC 0°"));
    EXPECT_EQ(SymbolText(331), SymbolText(301));
    EXPECT_EQ(SymbolText(270), QStringLiteral(">="));
    EXPECT_EQ(SymbolText(348), QStringLiteral("  "));
    EXPECT_EQ(SymbolText(341), QStringLiteral(" "));
    // These codes have no clipboard text, and neither has an unknown one; 274 to 276 are still
    // drawn, as the glyph check below shows.
    for (int code : {274, 275, 276, 346, 370, 371, 999})
        EXPECT_TRUE(SymbolText(code).isEmpty()) << code;
    for (int code : {258, 270, 272, 274, 275, 276}) {
        EXPECT_TRUE(IsGlyphSymbol(code));
        EXPECT_FALSE(SymbolGlyph(code).Text.isEmpty()) << code;
        EXPECT_EQ(SymbolInfo(code), nullptr) << code;
    }
}

}
