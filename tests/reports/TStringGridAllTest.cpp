/*
 * Checks how a string grid fits its rows and columns to their texts and which cells it lets the
 * user edit. Texts go in through setCellText, column first, and sizes are read after fitToTexts,
 * which has to run again after a text changes.
 */
#include "reports/protocols/TStringGridAll.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

TEST(TStringGridAll, RowsAndColumnsGrowToTheirLinesAndNeverShrink)
{
    TStringGridAll grid(3, 2);
    const int lineHeight = QFontMetrics(grid.font()).height();
    grid.setCellText(1, 0, QStringLiteral("a\rb\rc"));
    // The H tag hides the four characters after it, so 7 is the whole visible text.
    grid.setCellText(2, 2, QStringLiteral("7") + CellTagByte + QLatin1Char('H') + QChar(4) + QStringLiteral("5007"));
    grid.fitToTexts();
    // 2 pixels above the first line, three lines, 2 below the last, and the grid line.
    const int threeLines = 2 + 3 * lineHeight + 2 + 1;
    EXPECT_EQ(grid.rowHeight(0), threeLines);
    const int markerWidth = grid.columnWidth(2);
    EXPECT_LT(markerWidth, QFontMetrics(grid.font()).horizontalAdvance(QStringLiteral("75007")) + 5)
        << "the hidden row link takes no room";

    grid.setCellText(1, 0, QStringLiteral("a"));
    grid.fitToTexts();
    EXPECT_EQ(grid.rowHeight(0), threeLines);

    int rows = 5;
    for (int row = 0; row < grid.rowCount(); ++row)
        rows += grid.rowHeight(row) + 1;
    EXPECT_EQ(grid.fittedHeight(), rows);
}

TEST(TStringGridAll, FixedCellsAreNeverEdited)
{
    TStringGridAll grid(3, 2);
    // Index 3 is the last row after this call; row 0 and column 0 must still be fixed.
    grid.setRowCountKeepingFixed(4);
    EXPECT_FALSE(grid.item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(grid.item(3, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(grid.item(3, 1)->flags() & Qt::ItemIsEditable);
}
