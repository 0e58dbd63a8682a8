/*
 * Checks how items are added, numbered and removed in a StructureDocument's tree, and how report
 * data follow those changes. The fixture first puts an Object at the root. Its add() selects a
 * parent before each addition, because AddStructureItem is given no parent and goes by the
 * document's selection. Several tests set report values by hand between additions, so their
 * expected numbers depend on the order of the calls.
 */
#include "DocumentTestSupport.h"

#include "common/UserMessages.h"
#include "document/ItemAdding.h"
#include "document/ItemTypes.h"
#include "document/ReportUpkeepRules.h"

using namespace DocumentTest;

namespace {

class StructureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useEnglish();
        AddStructureItem(document, itObject);  // the root
    }
    // Returns null when the item is refused, as at level 11. A name given here replaces the
    // generated one and so counts when the next item is named.
    StructTreeItem *add(StructTreeItem *parent, int type, const QString &name = QString())
    {
        document.tlTreeList.setSelected(parent);
        StructTreeItem *item = AddStructureItem(document, type);
        if (item && !name.isEmpty())
            item->setName(name);
        return item;
    }
    StructTreeItem *root() { return document.tlTreeList.root(); }

    StructureDocument document;
};

TEST_F(StructureTest, ImageIndexesByType)
{
    EXPECT_EQ(ItemTypeImageIndex(itGraphResult), 62);
    EXPECT_EQ(ItemTypeImageIndex(itSubDistBoard_AN), 55);
    EXPECT_EQ(ItemTypeImageIndex(itConnection), 71);
    for (int type : {0, 18, 43})
        EXPECT_EQ(ItemTypeImageIndex(type), -1) << type;
}

TEST_F(StructureTest, NewItemsAreNamedAndGetTheirPlannedMeasurements)
{
    StructTreeItem *object = add(root(), itObject);
    StructTreeItem *block = add(object, itBlock);
    add(block, itFuse, QStringLiteral("Fuse1"));
    add(block, itFuse, QStringLiteral("Fuse7a"));
    // The largest number found is Fuse1's, so the new name takes 1 + 1 = 2. Reading a 7 out of
    // "Fuse7a" would give Fuse8.
    StructTreeItem *fuse = add(block, itFuse);
    EXPECT_EQ(fuse->text(0), "Fuse2");  // "Fuse7a" holds no number
    EXPECT_EQ(fuse->itemData().Measures, (std::array<std::uint8_t, 5>{255, 0, 0, 0, 0}));
    EXPECT_EQ(fuse->itemData().Number, "1");
    EXPECT_EQ(add(block, itEarth)->itemData().Measures, (std::array<std::uint8_t, 5>{0, 0, 1, 0, 0}));
    EXPECT_EQ(block->itemData().Measures, (std::array<std::uint8_t, 5>{}));
    // An Object goes under the root whatever is selected.
    EXPECT_EQ(add(fuse, itObject)->parentItem(), root());
    EXPECT_EQ(document.NextItemID, 7);
    EXPECT_TRUE(document.Modified);
}

TEST_F(StructureTest, NoItemBelowLevelTen)
{
    // Ten floors fill levels 1 to 10, so the next would be level 11. Modified is cleared and the
    // last ID kept beforehand, to show that a refusal changes neither.
    StructTreeItem *deepest = root();
    for (int level = 1; level <= 10; ++level)
        deepest = add(deepest, itFloor);
    document.Modified = false;
    const int lastId = document.NextItemID;
    UserMessages::Recorder messages;
    EXPECT_EQ(add(deepest, itFloor), nullptr);
    EXPECT_EQ(messages.texts(), QStringList({LangText(QStringLiteral("msgMaxLevel_35"))}));
    EXPECT_EQ(document.NextItemID, lastId);
    EXPECT_FALSE(document.Modified);
}

TEST_F(StructureTest, NewFuseAndConnectionRowsInTheirOwnersTable)
{
    StructTreeItem *object = add(root(), itObject);
    StructTreeItem *block = add(object, itBlock);
    block->itemData().ProtocolData->Created = 1;
    block->itemData().ShowIndex = 7;
    // The row's ItemIndex equals the Block's ShowIndex, 7, which ties the row to the Block; the
    // next item then gets 8.
    TBlock_MPE_FR_PrVal blockRow;
    blockRow.RowKind = rtBlock;
    blockRow.ItemIndex = 7;
    block->itemData().ProtocolData->BlockData.ProArrVals.append(blockRow);

    StructTreeItem *fuse = add(block, itFuse);
    StructTreeItem *rcd = add(fuse, itRCD);
    StructTreeItem *connection = add(fuse, itConnection);
    auto &rows = block->itemData().ProtocolData->BlockData.ProArrVals;
    EXPECT_EQ(fuse->itemData().ShowIndex, 8);
    EXPECT_EQ(fuse->itemData().ProtocolData->Created, 1);  // so the RCD's row goes into the Fuse's table
    EXPECT_EQ(rcd->itemData().ShowIndex, 9);
    ASSERT_EQ(fuse->itemData().ProtocolData->BlockData.ProArrVals.size(), 1);
    EXPECT_EQ(fuse->itemData().ProtocolData->BlockData.ProArrVals[0].Cells[11], rcd->text(0));
    EXPECT_EQ(fuse->itemData().ProtocolData->BlockData.ProArrVals[0].RowKind, rtRCD);
    // The rows of the Fuse and the connection stand above the Block's own row, which stays last.
    // The RCD has no row here, as its owner is the Fuse.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].Cells[0], fuse->text(0));
    EXPECT_EQ(rows[0].RowKind, rtFuse);
    EXPECT_EQ(rows[1].ItemIndex, connection->itemData().ShowIndex);
    EXPECT_EQ(rows[2].RowKind, rtBlock);

    // The connection hangs below the Fuse, so its row goes too: 3 - 2 = 1 row is left.
    UnlinkItem(document, fuse, nullptr);
    EXPECT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].RowKind, rtBlock);
}

TEST_F(StructureTest, ObjectCountsFollowAddedAndRemovedItems)
{
    StructTreeItem *object = add(root(), itObject);
    object->itemData().ProtocolData->Created = 1;
    object->itemData().ProtocolData->ObjectData.O_Edits[3].Text = QStringLiteral("2");
    StructTreeItem *rod = add(object, itLightRod);
    // Set after the first rod was added, so only the second rod raises it, from 1 to 2. The
    // Object's count rises with both, from 2 to 4.
    rod->itemData().ProtocolData->LightnRodData.S_Edits[5].Text = QStringLiteral("1");
    add(object, itLightRod);
    EXPECT_EQ(object->itemData().ProtocolData->ObjectData.O_Edits[3].Text, "4");
    EXPECT_EQ(rod->itemData().ProtocolData->LightnRodData.S_Edits[5].Text, "2");

    StructTreeItem *block = add(object, itBlock);
    block->itemData().ProtocolData->Created = 1;  // as the report's Create run leaves it
    // These two Blocks lie inside the first one and still count for the Object: 4 + 3 = 7.
    // Removing the outer Block takes all three off again.
    add(block, itBlock);
    add(block, itBlock);
    EXPECT_EQ(object->itemData().ProtocolData->ObjectData.O_Edits[3].Text, "7");
    UnlinkItem(document, block, nullptr);
    EXPECT_EQ(object->itemData().ProtocolData->ObjectData.O_Edits[3].Text, "4");

    object->itemData().ProtocolData->ObjectData.O_Edits[3].Text = QStringLiteral("many");
    add(object, itMPE);
    EXPECT_EQ(object->itemData().ProtocolData->ObjectData.O_Edits[3].Text, "many");
}

TEST_F(StructureTest, MissingReportNumbersFollowTheLargest)
{
    // In tree order a, b, c the largest number present is b's 7, so a gets 8 and c gets 9. The
    // root is passed over and stays at -1.
    StructTreeItem *a = add(root(), itObject);
    StructTreeItem *b = add(a, itBlock);
    StructTreeItem *c = add(a, itBlock);
    b->itemData().ShowIndex = 7;
    AssignMissingShowIndexes(document);
    EXPECT_EQ(root()->itemData().ShowIndex, -1);
    EXPECT_EQ(a->itemData().ShowIndex, 8);
    EXPECT_EQ(b->itemData().ShowIndex, 7);
    EXPECT_EQ(c->itemData().ShowIndex, 9);
}

}
