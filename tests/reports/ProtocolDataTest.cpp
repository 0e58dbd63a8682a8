/*
 * Builds PRO report data for a small installation tree and checks the table rows, page texts and
 * flags it leaves on the tree's items. Most tests first run the fixture's create(), then change
 * the tree or the stored data and run a deletion, an update, a second creation or a save and
 * reload. Results are read straight from each item's ProtocolData, where a table row points back
 * to its tree item by number, not by position. The continuity test builds its own small trees
 * instead, one for each case.
 */
#include "document/DocumentReader.h"
#include "document/DocumentServices.h"
#include "document/DocumentWriter.h"
#include "document/ReportUpkeepRules.h"
#include "reports/LightReportFixture.h"
#include "reports/ProDataFixture.h"
#include "reports/prodata/ProReportUpkeep.h"
#include "reports/prodata/ProtocolDataBuilder.h"

#include <gtest/gtest.h>

namespace {

using Cells = std::vector<std::pair<int, QString>>;

// Holds one document with the sample installation in it, new for each test, so a test may damage
// rows and flags freely. Report data does not exist until a test calls create().
class ProtocolDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseEnglishTexts();
        // Registers the fixture's own upkeep object by address, for tests that change the tree
        // without a builder of their own. TearDown passes nulls again because the object dies with
        // the fixture.
        SetDocumentServices(nullptr, nullptr, nullptr, &upkeep);
    }
    void TearDown() override { SetDocumentServices(nullptr, nullptr, nullptr, nullptr); }

    // Fills report data from the site's object downwards; items outside that subtree are not
    // reached. The date is fixed so that the object page's date text can be compared with a
    // literal, and last-used values are switched off so that expected empty texts do not depend on
    // earlier input. It may be called twice in one test.
    void create()
    {
        ProtocolDataBuilder builder(document);
        builder.setLoadLastUsed(false);
        builder.setToday(QStringLiteral("17-12-2026"));
        builder.createBelow(site.object);
    }
    // Returns the live table, not a copy. A test that needs the state from before a change has to
    // store the result in a QVector by value.
    static const QVector<TBlock_MPE_FR_PrVal> &rowsOf(const StructTreeItem *item)
    {
        return item->itemData().ProtocolData->BlockData.ProArrVals;
    }
    // Finds the row in the owner's table whose ItemIndex equals the item's ShowIndex, or null when
    // that table has none. The pointer goes into the vector, so it must not be kept across a
    // change to the table.
    static const TBlock_MPE_FR_PrVal *rowOf(const StructTreeItem *owner, const StructTreeItem *item)
    {
        for (const TBlock_MPE_FR_PrVal &row : rowsOf(owner)) {
            if (row.ItemIndex == item->itemData().ShowIndex)
                return &row;
        }
        return nullptr;
    }
    // Compares just the listed cells; cells left out of the list are not checked, and an empty
    // text demands an empty cell. A missing row ends this helper only, so the calling test carries
    // on with its next check.
    static void expectCells(const TBlock_MPE_FR_PrVal *row, const Cells &cells, const char *what)
    {
        ASSERT_NE(row, nullptr) << what;
        for (const auto &[cell, text] : cells)
            EXPECT_EQ(row->Cells[std::size_t(cell)], text) << what << " cell " << cell;
    }

    ProReportUpkeep upkeep;
    StructureDocument document;
    Installation site{document};
};

TEST_F(ProtocolDataTest, CreateFillsTheBlockTableWithTheWorstValues)
{
    create();
    const QVector<TBlock_MPE_FR_PrVal> &rows = rowsOf(site.block);
    // Stops the test on a wrong count, since the lines below index rows 0 to 4 directly.
    ASSERT_EQ(rows.size(), 5);
    const QList<std::uint8_t> kinds{rows[0].RowKind, rows[1].RowKind, rows[2].RowKind, rows[3].RowKind, rows[4].RowKind};
    // The order is F1, C1, R1, F2 and last the block's own row. The connection C1 also gets the
    // kind rtFuse, so its ItemIndex is checked separately to tell it from a fuse.
    EXPECT_EQ(kinds, (QList<std::uint8_t>{rtFuse, rtFuse, rtRCD, rtFuse, rtBlock}));
    EXPECT_EQ(rows[1].ItemIndex, site.connection->itemData().ShowIndex);

    // Lowest insulation (gigaohm compared as a thousandfold megaohm), highest
    // continuity, impedance / fault-current pairs and the agreed fuse text.
    expectCells(&rows[0], {{0, "F1"}, {2, "15"}, {3, "900"}, {5, "0.11"}, {7, "gG / 16 / 0.4 / 2.5k"},
                           {8, "0.40 / 600"}, {9, "0.52 / 1.2k"}, {10, ""}, {12, ""}},
                "F1");
    expectCells(&rows[1], {{0, "C1"}, {2, ""}, {5, "0.31"}}, "C1");
    // An RCD row leaves cell 0 empty and carries its name in cell 11, unlike the other kinds of
    // row here.
    expectCells(&rows[2], {{0, ""}, {11, "R1"}, {12, "AC"}, {10, "12.1"}, {14, "30"}, {15, ""}, {16, "25.3"}, {17, "6"}},
                "R1");
    expectCells(&rows[3], {{0, "F2"}, {7, "Conflict"}, {8, "0.35 / 650"}, {9, "0.52 / 1.2k"}, {2, ""}}, "F2");
    expectCells(&rows[4], {{0, "B1"}, {2, "40"}, {3, "50"}, {5, ""}}, "B1");

    // The fuse below a fuse has its row in its parent's table.
    EXPECT_EQ(rowOf(site.block, site.subFuse), nullptr);
    // A fuse has a table of its own for what lies below it, held in the same BlockData member that
    // a block uses.
    expectCells(rowOf(site.fuse, site.subFuse), {{0, "F1.1"}, {2, "7"}, {3, "8"}}, "F1.1");
    expectCells(rowOf(site.mpe, site.earthing), {{0, "E1"}}, "E1");
    EXPECT_EQ(rowsOf(site.mpe).size(), 1);
}

TEST_F(ProtocolDataTest, FuseRowContinuityIsTheHighestOfEveryContinuityMode)
{
    // Mode 1: R, R+, R-; mode 2: the loop resistance (its fifth value); mode 3: R, R+, R- of L-PE.
    const QString mode1 = QStringLiteral("F;3;1;5;0.2;0.10;0.11;0.09;2;;0.05;3;");
    const QString mode3 = QStringLiteral("F;3;3;5;0.2;0.70;0.71;0.69;2;;0.05;3;");
    // Only the tenth field varies. The 0.5 and 0.6 before it must not count: in the last case they
    // exceed the expected 0.11.
    auto loop = [](const char *rpe) { return QStringLiteral("F;3;2;5;1;;;0.5;0.6;%1;0.05;1;").arg(QLatin1String(rpe)); };
    struct Case
    {
        const char *name;
        QStringList lines;
        QString cell5;
    };
    // The highest value stands in the last line in the second and third cases and in the first
    // line in the fourth, so taking simply the first or the last measurement would fail. In the
    // third case the candidates are 0.11, 0.4 and 0.71.
    const QList<Case> cases = {
        {"loop resistance alone", {loop("0.8")}, "0.8"},
        {"loop resistance highest", {mode1, mode3, loop("0.9")}, "0.9"},
        {"L-PE R+ highest", {mode1, loop("0.4"), mode3}, "0.71"},
        {"mode 1 R+ highest", {mode1, loop("0.05")}, "0.11"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case keeps one case's measurements from feeding the next one's
        // maximum.
        StructureDocument own;
        ProDataTree tree(own);
        StructTreeItem *object = tree.add(tree.root(), itObject, QStringLiteral("Obj"));
        StructTreeItem *block = tree.add(object, itBlock, QStringLiteral("B1"));
        StructTreeItem *fuse = tree.add(block, itFuse, QStringLiteral("F1"));
        tree.measure(fuse, c.lines);
        AssignMissingItemIds(own);
        ProtocolDataBuilder builder(own);
        builder.setLoadLastUsed(false);
        builder.createBelow(object);
        expectCells(rowOf(block, fuse), {{5, c.cell5}}, c.name);
    }
}

TEST_F(ProtocolDataTest, CreateFillsThePagesAndFlags)
{
    create();
    const auto &object = site.object->itemData().ProtocolData->ObjectData.O_Edits;
    EXPECT_EQ(object[1].Text, "1");
    EXPECT_EQ(object[2].Text, "Obj");
    EXPECT_EQ(object[3].Text, "3");
    EXPECT_EQ(object[12].Text, "17-12-2026");
    EXPECT_EQ(object[14].Text, "4.2");

    const auto &block = site.block->itemData().ProtocolData->BlockData.B_Edits;
    EXPECT_EQ(block[1].Text, "1");
    EXPECT_EQ(block[3].Text, "B1");
    EXPECT_EQ(block[4].Text, "Obj");
    EXPECT_EQ(block[5].Text, "B1");

    const TLightnRod_PrData &rod = site.rod->itemData().ProtocolData->LightnRodData;
    EXPECT_EQ(rod.S_Edits[3].Text, "LR");
    EXPECT_EQ(rod.S_Edits[4].Text, "Obj");
    EXPECT_EQ(rod.S_Edits[5].Text, "1");
    EXPECT_EQ(rod.T_Edits[1].Text, "Obj");
    ASSERT_EQ(rod.ProArrVals.size(), 1);
    EXPECT_EQ(rod.ProArrVals[0].Cells[0], "El1");
    EXPECT_EQ(rod.ProArrVals[0].Cells[6], "0.5");
    EXPECT_EQ(rod.ProArrVals[0].Cells[7], "3.1");
    EXPECT_EQ(rod.ProArrVals[0].RowKind, trLigRod);

    // Created and Used are checked on different sets of items: the earthing and the electrode
    // appear only in the Used list below, the MPE and the rod only in this one.
    for (StructTreeItem *item : {site.object, site.block, site.fuse, site.rcd, site.mpe, site.rod, site.connection})
        EXPECT_EQ(item->itemData().ProtocolData->Created, 1) << item->itemData().Name.toStdString();
    for (StructTreeItem *item : {site.object, site.block, site.fuse, site.connection, site.rcd, site.earthing, site.electrode})
        EXPECT_EQ(item->itemData().ProtocolData->Used, 1) << item->itemData().Name.toStdString();
    // The other object lies outside the subtree that create() starts from, so its flag must still
    // be 0.
    EXPECT_EQ(site.otherObject->itemData().ProtocolData->Created, 0);
}

TEST_F(ProtocolDataTest, CreateAgainStartsTheTablesAndEnteredTextsAfresh)
{
    create();
    // Cell 1 and object text 5 are places that creation leaves empty, so typed text surviving
    // there would show that old data was kept.
    site.block->itemData().ProtocolData->BlockData.ProArrVals[0].Cells[1] = QStringLiteral("typed");
    site.object->itemData().ProtocolData->ObjectData.O_Edits[5].Text = QStringLiteral("typed");
    create();
    // Five rows again, not ten: the second run replaces the table instead of appending to it.
    EXPECT_EQ(rowsOf(site.block).size(), 5);
    EXPECT_EQ(rowsOf(site.block)[0].Cells[1], "");
    EXPECT_EQ(site.object->itemData().ProtocolData->ObjectData.O_Edits[5].Text, "");
}

TEST_F(ProtocolDataTest, DeletingAMeasurementUpdatesOnlyTheCellsItFed)
{
    create();
    // Copied by value, because the deletion below changes the live table.
    const QVector<TBlock_MPE_FR_PrVal> before = rowsOf(site.block);

    // The deletion upkeep: the result leaves the tree, then its former owner is brought up to date.
    site.fuse->removeChild(site.fuseLoopResult);
    // The former owner is passed along because the result has already been taken out of its child
    // list.
    UnlinkItem(document, site.fuseLoopResult, site.fuse);

    QVector<TBlock_MPE_FR_PrVal> expected = before;
    // Starting from the old rows, only F1's cells 2, 3, 7, 8 and 9 change: 15 becomes 20, 900
    // becomes 950, and the other three become empty. Cell 5 keeps 0.11. The loop below then
    // compares all 18 cells of each row, so a change anywhere else fails too.
    auto &fuse = expected[0].Cells;
    fuse[2] = QStringLiteral("20");  // the other insulation test remains
    fuse[3] = QStringLiteral("950");
    fuse[7] = fuse[8] = fuse[9] = QString();
    const QVector<TBlock_MPE_FR_PrVal> &after = rowsOf(site.block);
    ASSERT_EQ(after.size(), expected.size());
    for (qsizetype r = 0; r < after.size(); ++r) {
        for (std::size_t c = 0; c < 18; ++c)
            EXPECT_EQ(after[r].Cells[c], expected[r].Cells[c]) << "row " << r << " cell " << c;
    }
}

TEST_F(ProtocolDataTest, UpdatePassesOverAChildWithoutRowAndGoesOn)
{
    create();
    auto &rows = site.block->itemData().ProtocolData->BlockData.ProArrVals;
    // Removing the first row moves the others up by one, so F2 goes from index 3 to index 2, the
    // row made stale next.
    rows.removeFirst();  // F1 lost its row
    rows[2].Cells[2] = QStringLiteral("stale");  // F2's row
    // Both flags are cleared so that their values afterwards tell which child the update handled:
    // F2's returns to 1, while F1, having no row, stays at 0 and must not end the pass before F2
    // is reached.
    site.fuse->itemData().ProtocolData->Used = 0;
    site.fuse2->itemData().ProtocolData->Used = 0;

    ProtocolDataBuilder(document).build(site.block, nullptr, 0, BuildMode::Update, QStringLiteral("2"));
    // F2 has no value for this cell after creation either, so the update has to empty it, not
    // merely leave it alone.
    EXPECT_EQ(rows[2].Cells[2], "");
    EXPECT_EQ(site.fuse2->itemData().ProtocolData->Used, 1);
    EXPECT_EQ(site.fuse->itemData().ProtocolData->Used, 0);
}

TEST_F(ProtocolDataTest, UpdateWithoutCodeChangesNoMeasuredCell)
{
    create();
    const QVector<TBlock_MPE_FR_PrVal> before = rowsOf(site.block);
    TProtocolData &object = *site.object->itemData().ProtocolData;
    object.Used = 0;
    // Emptied on purpose: its return to 4.2 proves that the update with an empty code did run, so
    // unchanged table cells do not just mean that nothing happened.
    object.ObjectData.O_Edits[14].Text.clear();
    site.fuse->itemData().ProtocolData->Used = 0;
    ProtocolDataBuilder builder(document);
    builder.build(site.object, nullptr, 0, BuildMode::Update, QString());
    builder.build(site.block, nullptr, 0, BuildMode::Update, QString());
    EXPECT_EQ(object.ObjectData.O_Edits[14].Text, "4.2");
    for (qsizetype r = 0; r < before.size(); ++r)
        EXPECT_EQ(rowsOf(site.block)[r].Cells, before[r].Cells) << "row " << r;
}

TEST_F(ProtocolDataTest, CreatedReportDataSurviveSavingAndReopening)
{
    create();
    const QByteArray written = DocumentWriter::write(document).bytes;
    StructureDocument reopened;
    ASSERT_TRUE(DocumentReader::readBytes(reopened, written).ok);

    const QList<StructTreeItem *> saved = document.tlTreeList.itemsInTreeOrder();
    const QList<StructTreeItem *> read = reopened.tlTreeList.itemsInTreeOrder();
    // The two trees are compared by position in tree order, so equal counts are needed before
    // items can be paired by index.
    ASSERT_EQ(read.size(), saved.size());
    for (qsizetype i = 1; i < saved.size(); ++i) {  // the root is not stored
        const TStructItemData &a = saved[i]->itemData();
        const TStructItemData &b = read[i]->itemData();
        const std::string name = a.Name.toStdString();
        if (a.Type == itResult || a.Name == QLatin1String("Other"))
            continue;  // no report data: the file keeps no report number for them
        EXPECT_EQ(b.ShowIndex, a.ShowIndex) << name;
        EXPECT_EQ(b.ProtocolData->Created, a.ProtocolData->Created) << name;
        EXPECT_EQ(b.ProtocolData->Used, a.ProtocolData->Used) << name;
        for (int e = 1; e <= 14; ++e)
            EXPECT_EQ(b.ProtocolData->ObjectData.O_Edits[std::size_t(e)].Text,
                      a.ProtocolData->ObjectData.O_Edits[std::size_t(e)].Text) << name << " O_Edits " << e;
        const auto &rowsA = a.ProtocolData->BlockData.ProArrVals;
        const auto &rowsB = b.ProtocolData->BlockData.ProArrVals;
        // Guards the row loop, which indexes both tables with the same number. Items with empty
        // tables pass straight through it.
        ASSERT_EQ(rowsB.size(), rowsA.size()) << name;
        for (qsizetype r = 0; r < rowsA.size(); ++r) {
            EXPECT_EQ(rowsB[r].Cells, rowsA[r].Cells) << name << " row " << r;
            EXPECT_EQ(rowsB[r].ItemIndex, rowsA[r].ItemIndex) << name << " row " << r;
            EXPECT_EQ(rowsB[r].RowKind, rowsA[r].RowKind) << name << " row " << r;
        }
        const auto &rodA = a.ProtocolData->LightnRodData;
        const auto &rodB = b.ProtocolData->LightnRodData;
        ASSERT_EQ(rodB.ProArrVals.size(), rodA.ProArrVals.size()) << name;
        for (qsizetype r = 0; r < rodA.ProArrVals.size(); ++r)
            EXPECT_EQ(rodB.ProArrVals[r].Cells, rodA.ProArrVals[r].Cells) << name;
        for (int e = 1; e <= 20; ++e)
            EXPECT_EQ(rodB.S_Edits[std::size_t(e)].Text, rodA.S_Edits[std::size_t(e)].Text) << name << " S_Edits " << e;
    }
}

}
