/*
 * Checks how the stored rows of a report become table text and how an edited cell finds its way
 * back. Shown rows are filtered by kind, so their position differs from the array index; the
 * marker in column 0 therefore carries both. For an edit, the index read from the marker picks the
 * row, and the column map picks the cell that StoreTableCell writes. The header texts come from
 * the language file loaded before each test.
 */
#include "common/ProtocolData.h"
#include "reports/protocols/ReportTables.h"
#include "reports/protocols/TaggedCellText.h"

#include "LightReportFixture.h"

#include <gtest/gtest.h>

namespace {

// Fills every cell with its row name and cell number, such as "f2.12", so that an expected text
// tells which row and which cell it was taken from.
TBlock_MPE_FR_PrVal BlockRow(int kind, const QString &first)
{
    TBlock_MPE_FR_PrVal row;
    row.RowKind = std::uint8_t(kind);
    for (std::size_t i = 0; i < row.Cells.size(); ++i)
        row.Cells[i] = first + QLatin1Char('.') + QString::number(i);
    return row;
}

class ReportTables : public ::testing::Test
{
protected:
    void SetUp() override { UseLanguageTexts(QStringLiteral("English.ini")); }
    TProtocolData report;
};

}

TEST_F(ReportTables, MarkerLinksTheShownRowToItsStoredRow)
{
    // The visible part is the row number 3; array index 7 travels behind the tag as 5007 and must
    // be read back as 7. Text without a tag gives None, and a tag followed by something other than
    // digits gives NotANumber.
    EXPECT_EQ(RowMarker(3, 7), QString("3") + CellTagByte + "H" + QChar(4) + "5007");
    const RowLink link = ReadRowMarker(RowMarker(3, 7));
    EXPECT_EQ(link.result, MarkerResult::Index);
    EXPECT_EQ(link.arrayIndex, 7);
    EXPECT_EQ(ReadRowMarker(QStringLiteral("3")).result, MarkerResult::None);
    EXPECT_EQ(ReadRowMarker(QString("3") + CellTagByte + "H" + QChar(4) + "x1").result, MarkerResult::NotANumber);
}

TEST_F(ReportTables, ColumnsMapToTheirCells)
{
    struct Case { ReportTable table; int column; std::optional<int> cell; };
    // Column 0 holds the marker and has no cell. Fuse columns 1 to 10 show cells 0 to 9, then the
    // map skips cells 10 and 11: column 11 shows cell 12. Cell 10 comes last in both the fuse and
    // the RCD table, as column 17 and column 8.
    const Case cases[] = {
        {ReportTable::Fuse, 0, std::nullopt}, {ReportTable::Fuse, 1, 0}, {ReportTable::Fuse, 10, 9},
        {ReportTable::Fuse, 11, 12}, {ReportTable::Fuse, 16, 17}, {ReportTable::Fuse, 17, 10},
        {ReportTable::Fuse, 18, std::nullopt}, {ReportTable::RCD, 1, 11}, {ReportTable::RCD, 2, 12},
        {ReportTable::RCD, 7, 17}, {ReportTable::RCD, 8, 10}, {ReportTable::LigtnRod, 9, 8},
        {ReportTable::LigtnRod, 10, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CellOfColumn(c.table, c.column), c.cell) << int(c.table) << " column " << c.column;
}

TEST_F(ReportTables, PagesShowTheRowsOfTheirKindInArrayOrder)
{
    auto &rows = report.BlockData.ProArrVals;
    // Kinds are mixed on purpose: three fuse rows stand at indices 0, 2 and 3 with an RCD row
    // between them, and the rtNone row must turn up in no table.
    rows = {BlockRow(rtFuse, "f0"), BlockRow(rtRCD, "r1"), BlockRow(rtFuse, "f2"), BlockRow(rtFuse, "f3"),
            BlockRow(rtNone, "n4"), BlockRow(rtBlock, "b5")};

    const QList<QStringList> block = TableRowTexts(report, 5, ReportTable::Fuse);
    ASSERT_EQ(block.size(), 1);
    EXPECT_EQ(block[0][0], RowMarker(1, 5));
    EXPECT_EQ(block[0][17], "b5.10");   // fuse column 17 shows cell 10

    const QList<QStringList> fuses = TableRowTexts(report, 4, ReportTable::Fuse);
    ASSERT_EQ(fuses.size(), 3);
    // The third fuse row shown is the one at array index 3, and the RCD row before it is not
    // counted in the shown number.
    EXPECT_EQ(fuses[2][0], RowMarker(3, 3));
    EXPECT_EQ(fuses[1][1], "f2.0");
    EXPECT_EQ(fuses[1][11], "f2.12");
    const QList<QStringList> rcds = TableRowTexts(report, 4, ReportTable::RCD);
    ASSERT_EQ(rcds.size(), 1);
    EXPECT_EQ(rcds[0].size(), 9);
    EXPECT_EQ(rcds[0][1], "r1.11");
    EXPECT_TRUE(TableRowTexts(report, 5, ReportTable::RCD).isEmpty());

    report.LightnRodData.ProArrVals.resize(4);
    report.LightnRodData.ProArrVals[3].Cells[8] = QStringLiteral("last");
    const QList<QStringList> rod = TableRowTexts(report, 6, ReportTable::LigtnRod);
    ASSERT_EQ(rod.size(), 4);
    EXPECT_EQ(rod[3][0], RowMarker(4, 3));
    EXPECT_EQ(rod[3][9], "last");
}

TEST_F(ReportTables, StoringACellChecksRowAndColumn)
{
    report.BlockData.ProArrVals = {BlockRow(rtFuse, "a"), BlockRow(rtRCD, "b")};
    // Column 7 of the fuse table is cell 6, the same shift by one that the reading side uses.
    EXPECT_TRUE(StoreTableCell(report, ReportTable::Fuse, 0, 7, QStringLiteral("B16")));
    EXPECT_EQ(report.BlockData.ProArrVals[0].Cells[6], "B16");
    EXPECT_TRUE(StoreTableCell(report, ReportTable::RCD, 1, 8, QStringLiteral("x")));
    EXPECT_EQ(report.BlockData.ProArrVals[1].Cells[10], "x");
    // A row link from outside the item's rows writes nothing.
    for (int index : {-1, 2, 5000})
        EXPECT_FALSE(StoreTableCell(report, ReportTable::Fuse, index, 1, QStringLiteral("y"))) << index;
    // Column 0 maps to no cell, so even a valid row refuses the write. The rod table has an array
    // of its own, and the two block rows do not count for it.
    EXPECT_FALSE(StoreTableCell(report, ReportTable::Fuse, 0, 0, QStringLiteral("y")));
    EXPECT_FALSE(StoreTableCell(report, ReportTable::LigtnRod, 0, 1, QStringLiteral("y")));
}

TEST_F(ReportTables, UpperHeadersBreakAtDollarLowerOnesStayAsWritten)
{
    EXPECT_EQ(UpperHeaderText(ReportTable::Fuse, 3), QString("Riso\rL-N"));
    EXPECT_EQ(LowerHeaderText(ReportTable::Fuse, 2), QString("type, mm²"));
    EXPECT_NE(UpperHeaderText(ReportTable::LigtnRod, 9), "**");
    EXPECT_NE(LowerHeaderText(ReportTable::RCD, 8), "**");
}
