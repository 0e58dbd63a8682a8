/*
 * Builds small structure trees and checks how their measurement items become rows of the results
 * table, with heights and copied text. Renumber gives the items below the selected one their table
 * rows; CollectTableRow, ComputeGridLayout and TableRowsText then read by those row numbers, so it
 * has to run first, and again after stored rows change. The level passed along decides how much is
 * shown: 0 gives full rows, 1 leaves out settings and charts, and 2 joins an item's blocks into
 * one row of titles.
 */
#include "common/LangText.h"
#include "common/Rounding.h"
#include "document/StructureDocument.h"
#include "results/markup/NumberedTexts.h"
#include "results/render/CellCanvas.h"
#include "results/render/ClipboardGrid.h"
#include "results/table/GridLayout.h"
#include "results/table/ResultsTable.h"
#include "results/table/TableBandFlags.h"
#include "results/table/TableCopy.h"
#include "support/TestEnvironment.h"

#include <QDir>

#include <QImage>
#include <gtest/gtest.h>

namespace {

TStructItemData item(const QString &name, int type, const QStringList &rows = {})
{
    TStructItemData data;
    data.Name = name;
    data.Type = type;
    data.ResText = rows;
    return data;
}

// Two measurement blocks: a title row each, with a value and a setting row.
QStringList twoBlocks(const QString &tag)
{
    // The date goes into the item's header row, and each #L1 title starts a block with a table row
    // of its own. At level 0 such an item therefore takes three table rows: the header and two
    // blocks.
    return {"X#PD01.02.2024  10:11",
            "X#PR#L1" + tag + " one#Cb#ARok", "X#PR#L2U: 1V", "X#PR#L3f: 50Hz",
            "X#PR#L1" + tag + " two#Cb#ARok", "X#PR#L2U: 2V", "X#PU1;2;3;"};
}

// Root > Object > Block > Fuse with two measurement items of two blocks each.
class FuseUnderBlock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StructureTree &tree = document.tlTreeList;
        root = tree.addTopLevel(item("All", itRoot), -1);
        object = tree.addChild(root, item("Object #1", itObject), -1);
        block = tree.addChild(object, item("Block", itBlock), -1);
        fuse = tree.addChild(block, item("Fuse", itFuse), -1);
        first = tree.addChild(fuse, item("M1", itResult, twoBlocks("Riso")), -1);
        second = tree.addChild(fuse, item("M2", itResult, twoBlocks("Zloop")), -1);
        // The header row of a measurement shows its parent's status, so this is what M1 and M2
        // display.
        fuse->itemData().ItemStatus = isPass;
    }

    // The items live in this document's tree; the pointers below only refer to them and are not
    // deleted here.
    StructureDocument document;
    StructTreeItem *root = nullptr, *object = nullptr, *block = nullptr, *fuse = nullptr;
    StructTreeItem *first = nullptr, *second = nullptr;
};

TEST_F(FuseUnderBlock, FullNumberingBandsAndRows)
{
    ResultsTable table(document);
    table.Renumber(block, 0);
    // Two items with a header and two blocks each: M1 takes rows 1 to 3, M2 rows 4 to 6.
    EXPECT_EQ(table.TableRowCount, 6);
    EXPECT_EQ(table.NumberedItems, 2);
    EXPECT_EQ(first->itemData().TableRow, 1);
    EXPECT_EQ(second->itemData().TableRow, 4);
    // M1 and M2 share the parent Fuse, so only the first of them starts a group.
    EXPECT_EQ(GroupStart(first->itemData()), 1);
    EXPECT_EQ(GroupOpened(block->itemData()), 1);
    EXPECT_EQ(GroupStart(second->itemData()), 0);

    const QStringList header = table.CollectTableRow(1, 0);
    ASSERT_EQ(header.size(), 4);
    // The first line carries the band: 2 for this header and 4 for the next item's, while block
    // rows take 1 and 0 in turn. The #PS line after it holds the item's number in the table.
    EXPECT_EQ(header[0], "X#PC2");
    EXPECT_EQ(header[1], "X#PS1");
    // The user's "#" is escaped so the whole name shows; the parent's status follows.
    EXPECT_TRUE(header[2].startsWith("X#PVObject ##1 / Block / Fuse#Cb#AR")) << header[2].toStdString();
    EXPECT_EQ(header[3], "X#PD01.02.2024  10:11");
    // Collecting also leaves the lines in the document, so this is compared before another row is
    // collected.
    EXPECT_EQ(document.RowLines, header);

    EXPECT_EQ(table.CollectTableRow(2, 0), QStringList({"X#PC1", "X#PR#L1Riso one#Cb#ARok", "X#PR#L2U: 1V", "X#PR#L3f: 50Hz"}));
    EXPECT_EQ(table.CollectTableRow(3, 0), QStringList({"X#PC0", "X#PR#L1Riso two#Cb#ARok", "X#PR#L2U: 2V", "X#PU1;2;3;"}));
    EXPECT_EQ(table.CollectTableRow(3, 1), QStringList({"X#PC0", "X#PR#L1Riso two#Cb#ARok", "X#PR#L2U: 2V"}));
    EXPECT_EQ(table.CollectTableRow(4, 0).at(0), "X#PC4");
    EXPECT_EQ(table.CollectTableRow(4, 0).at(1), "X#PS2");
    // Table rows count from 1, so 0 names no row.
    EXPECT_TRUE(table.CollectTableRow(0, 0).isEmpty());
    EXPECT_TRUE(table.CollectTableRow(7, 0).isEmpty() || table.CollectTableRow(7, 0).size() <= 4);
}

TEST_F(FuseUnderBlock, LowPutsAllTitlesInOneRow)
{
    ResultsTable table(document);
    table.Renumber(block, 2);
    // Each item now has a header and one joined row, which puts M2's header in row 3.
    EXPECT_EQ(table.TableRowCount, 4);
    EXPECT_EQ(second->itemData().TableRow, 3);
    const QStringList low = table.CollectTableRow(2, 2);
    EXPECT_EQ(low.first(), "X#PC1");
    EXPECT_EQ(low.size(), 1 + 5);  // every row but the date and the chart row
    // Of the five collected rows only the two #L1 titles count as lines at this level.
    EXPECT_EQ(ResultsTable::CountRowLines(low, 2), 2);
}

TEST_F(FuseUnderBlock, SubItemsAndMeasurementSelection)
{
    ResultsTable table(document);
    table.ShowSub = false;
    table.Renumber(block, 0);
    // The measurements hang below Fuse, not directly below Block, so without sub-items nothing is
    // left to number.
    EXPECT_EQ(table.NumberedItems, 0);
    EXPECT_EQ(table.TableRowCount, 0);
    EXPECT_TRUE(table.CollectTableRow(1, 0).isEmpty());

    table.ShowSub = true;
    table.Renumber(second, 0);
    EXPECT_EQ(table.NumberedItems, 1);
    EXPECT_EQ(second->itemData().TableRow, 1);
    // 0 means the item has no row. Selecting a measurement numbers it alone, starting again at 1.
    EXPECT_EQ(first->itemData().TableRow, 0);
    EXPECT_EQ(table.CollectTableRow(1, 0).at(1), "X#PS1");

    table.Renumber(nullptr, 0);
    EXPECT_EQ(table.NumberedItems, 0);
}

TEST_F(FuseUnderBlock, RemovingItemsEmptiesTheTable)
{
    ResultsTable table(document);
    table.Renumber(block, 0);
    document.tlTreeList.deleteItem(second);
    // No Renumber follows the deletion: the table drops its whole numbering by itself, M1's rows
    // included, so that no row still leads to the deleted item.
    EXPECT_EQ(table.NumberedItems, 0);
    EXPECT_TRUE(table.CollectTableRow(4, 0).isEmpty());
}

TEST_F(FuseUnderBlock, LinesLayoutAndCopy)
{
    ResultsTable table(document);
    table.Renumber(block, 0);
    // The #PC and #PS lines do not print; the path and the date make two.
    EXPECT_EQ(ResultsTable::CountRowLines(table.CollectTableRow(1, 0), 0), 2);
    EXPECT_EQ(ResultsTable::CountRowLines(table.CollectTableRow(2, 0), 0), 3);
    EXPECT_EQ(ResultsTable::CountRowLines(table.CollectTableRow(2, 1), 1), 2);

    // Heights are measured for this device. The checks compare rows with each other and not with
    // pixel values, which depend on the font.
    QImage device(10, 10, QImage::Format_RGB32);
    const GridLayout full = ComputeGridLayout(table, 0, 400, &device);
    ASSERT_EQ(full.rowHeights.size(), 6);
    EXPECT_GT(full.rowHeights[1], full.rowHeights[0]);            // three lines against two
    EXPECT_EQ(full.rowHeights[0], full.rowHeights[3]);

    SetLanguageFile(QDir(TestEnvironment::fixturesFolder()).absoluteFilePath("../../resources/English.ini"));
    ClipboardGrid grid;
    const QString text = TableRowsText(table, 0, 1, 2, 0, 1, grid);
    // Rows 1 to 2 and columns 0 to 1. The item number stands only on its first line, so later
    // lines begin with a tab for the empty column. Levels indent by two spaces each, "##" comes
    // out as "#", and the last line has no line break.
    EXPECT_EQ(text.toStdString(),
              "1\tObject #1 / Block / Fuse      PASS\r\n"
              "\t01.02.2024  10:11\r\n"
              "\tRiso one      ok\r\n"
              "\t  U: 1V\r\n"
              "\t    f: 50Hz");
    // Only the results column.
    EXPECT_TRUE(TableRowsText(table, 0, 2, 2, 1, 1, grid).startsWith("Riso one      ok\r\n"));
}

TEST(ResultsTablePaths, ShortItemPathText)
{
    StructureDocument document;
    StructTreeItem *at = document.tlTreeList.addTopLevel(item("Root", itRoot), -1);
    QList<StructTreeItem *> chain{at};
    // Each item is added below the one before it, so an item's index in the chain is also its
    // level.
    for (const char *name : {"A", "B", "C", "D", "E", "F", "G"})
        chain.append(at = document.tlTreeList.addChild(at, item(name, itBlock), -1));
    // The path leaves out the root and the item itself. Up to four names are written in full; with
    // five, as for "F", the first and the last two remain: "A / ... / D / E".
    const QStringList expected = {"", "", "A", "A / B", "A / B / C", "A / B / C / D", "A / ... / D / E", "A / ... / E / F"};
    for (int level = 0; level < chain.size(); ++level)
        EXPECT_EQ(ResultsTable::ShortItemPathText(chain[level]), expected[level]) << level;
    EXPECT_EQ(ResultsTable::DeepestLevel(chain[0]), 7);
    // The second argument is the level of the item passed in. "G" has no children, so the 3 comes
    // straight back.
    EXPECT_EQ(ResultsTable::DeepestLevel(chain[7], 3), 3);
    // A shallow last branch does not hide the deep one before it.
    document.tlTreeList.addChild(chain[0], item("Last", itBlock), -1);
    EXPECT_EQ(ResultsTable::DeepestLevel(chain[0]), 7);
}

}

namespace {

TEST_F(FuseUnderBlock, ChangedRowsAreReadAgain)
{
    ResultsTable table(document);
    QImage device(10, 10, QImage::Format_RGB32);
    table.Renumber(block, 0);
    const int before = ComputeGridLayout(table, 0, 400, &device).rowHeights[1];
    // A third block and a longer first block, written in place and by assignment.
    first->itemData().ResText.insert(3, "X#PR#L2I: 1A");
    first->itemData().ResText << "X#PR#L1Riso three#Cb#ARok";
    table.Renumber(block, 0);
    // M1 now has a header and three blocks, four rows, and M2 still has three.
    EXPECT_EQ(table.TableRowCount, 7);
    EXPECT_EQ(table.CollectTableRow(4, 0), QStringList({"X#PC1", "X#PR#L1Riso three#Cb#ARok"}));
    EXPECT_GT(ComputeGridLayout(table, 0, 400, &device).rowHeights[1], before);
    second->itemData().ResText = {"X#PR#L1Only"};
    table.Renumber(block, 0);
    // M2 shrinks to a header and one block, so 4 + 2 rows remain.
    EXPECT_EQ(table.TableRowCount, 6);
    EXPECT_EQ(table.CollectTableRow(6, 0), QStringList({"X#PC1", "X#PR#L1Only"}));
}

// Items numbered one after another lend each other the facts of the row texts
// they share, never of an equally long row that differs.
TEST_F(FuseUnderBlock, AlikeItemsLendOnlyTheRowsTheyShare)
{
    QStringList rows = first->itemData().ResText;
    // Both texts have 12 characters, so comparing lengths alone would wrongly give this row the
    // height of M1's.
    rows[2] = "X#PR#L2#HF1V";  // as long as "X#PR#L2U: 1V", in a larger font
    second->itemData().ResText = rows;
    ResultsTable table(document);
    table.Renumber(block, 0);
    QImage device(10, 10, QImage::Format_RGB32);
    const QList<int> heights = ComputeGridLayout(table, 0, 400, &device).rowHeights;
    ASSERT_EQ(heights.size(), 6);
    // Indexes 4 and 1 are table rows 5 and 2, the first blocks of M2 and M1. The second blocks,
    // compared next, have equal texts and so equal heights.
    EXPECT_GT(heights[4], heights[1]);
    EXPECT_EQ(heights[5], heights[2]);
}

// A user's "#" in a name is text: it makes no date line of the header.
TEST(ResultsTableMarks, EscapedMarksInNamesAreText)
{
    // "##" is one escaped character, which leaves the "PD" behind it as plain text and #PV as the
    // only mark.
    EXPECT_EQ(RowMarksOf("X#PVObject ##PD / Fuse#Cb#ARPASS"), std::uint32_t(rmPV));
    EXPECT_EQ(RowMarksOf("X#PR#L1Title#L2"), std::uint32_t(rmL1 | rmL2));
    EXPECT_EQ(ResultsTable::CountRowLines({"X#PC4", "X#PS1", "X#PVA ##PD#Cb#ARPASS"}, 0), 1);
}

}

namespace {

// Kinds of item: with or without a date, with no, one or two blocks, in the
// default or a larger font; kinds 1 and 3, 2 and 6 have as many rows.
struct ItemKind
{
    bool date;
    int blocks;
    bool large;
};
// By index the kinds give 1, 3, 7, 3, 4, 0 and 7 stored rows.
constexpr ItemKind ItemKinds[] = {{true, 0, false}, {false, 1, false}, {true, 2, false}, {false, 1, true},
                                  {true, 1, true}, {false, 0, false}, {true, 2, true}};

QStringList rowsOfKind(int kind)
{
    const ItemKind &k = ItemKinds[kind];
    QStringList rows;
    if (k.date)
        rows << "X#PD01.02.2024  10:11";
    for (int block = 0; block < k.blocks; ++block)
        rows << "X#PR#L1Title " + QString::number(block) + "#Cb#ARok"
             << (k.large ? QStringLiteral("X#PR#L2#HF1V") : QStringLiteral("X#PR#L2U: 1V")) << "X#PR#L3f: 50Hz";
    return rows;
}

// Items of many kinds in turn share their kind's facts and heights: every row
// is as high as the lines its collected rows print, at every level.
TEST(ResultsTableLayout, InterleavedKindsTakeTheHeightsOfTheirOwnRows)
{
    StructureDocument document;
    StructureTree &tree = document.tlTreeList;
    StructTreeItem *root = tree.addTopLevel(item("All", itRoot), -1);
    StructTreeItem *block = tree.addChild(tree.addChild(root, item("Object", itObject), -1), item("Block", itBlock), -1);
    StructTreeItem *fuse = tree.addChild(block, item("Fuse", itFuse), -1);
    // The order mixes the kinds: 2 directly before 6 puts two items with seven rows but different
    // fonts side by side, and 3, 3 repeats a kind.
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 0, 4, 1, 5, 2, 6, 3, 3, 0})
        tree.addChild(fuse, item("M", itResult, rowsOfKind(kind)), -1);

    QImage device(10, 10, QImage::Format_RGB32);
    CellCanvas canvas(nullptr, &device);
    canvas.setFont(TResultText());
    const double third = canvas.lineHeight() / 3.0;
    ResultsTable table(document);
    // The same table serves the three levels, so heights found at one level must not turn up at
    // the next.
    for (int level = 0; level < 3; ++level) {
        table.Renumber(block, level);
        const QList<int> heights = ComputeGridLayout(table, level, 400, &device).rowHeights;
        ASSERT_EQ(heights.size(), table.TableRowCount) << level;
        for (int row = 1; row <= table.TableRowCount; ++row) {
            // This is the height of the printed lines, not their number. A third of a default line
            // is added as spacing: with a line height of 16, three lines give 48 + 5.33, rounded
            // to 53. A row that prints nothing gets 20.
            const int lines = PrintedLinesHeight(table.CollectTableRow(row, level), level, &device);
            EXPECT_EQ(heights[row - 1], lines > 0 ? int(RoundHalfEven(lines + third)) : 20)
                << "level " << level << ", row " << row;
        }
    }
}

}
