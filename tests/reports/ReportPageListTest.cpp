/*
 * Checks the list of report pages that BuildReportPageList derives from the selected tree item.
 * The tests grow a small tree below one object, select an item, run the builder and read page
 * kinds, paths and item numbers back from the document's ProtData. A page points to its item
 * through the item's ShowIndex, which Create mode assigns and Preview mode takes as it finds it.
 */
#include "reports/ProDataFixture.h"
#include "reports/prodata/ReportPageList.h"

#include <gtest/gtest.h>

namespace {

class ReportPageListTest : public ::testing::Test
{
protected:
    // Goes by PageCount and not by the size of Pages, so the comparison covers just the entries
    // that the builder counts as part of the list.
    QList<int> kinds() const
    {
        QList<int> kinds;
        for (int i = 0; i < document.ProtData.PageCount; ++i)
            kinds.append(document.ProtData.Pages[i].Kind);
        return kinds;
    }
    void build(StructTreeItem *focus, PageListMode mode = PageListMode::Create)
    {
        document.tlTreeList.setSelected(focus);
        BuildReportPageList(document, mode);
    }

    // The order of these members matters: tree keeps working on document, and object is added
    // through tree while the fixture is still being constructed.
    StructureDocument document;
    ProDataTree tree{document};
    StructTreeItem *object = tree.add(tree.root(), itObject, QStringLiteral("Obj"));
};

TEST_F(ReportPageListTest, AnObjectAloneHasItsPageAndTheFirstCommentPage)
{
    build(object);
    EXPECT_EQ(kinds(), (QList<int>{pkObject, pkComment0}));
    EXPECT_EQ(document.ProtData.Pages[0].ItemIndex, object->itemData().ShowIndex);
}

TEST_F(ReportPageListTest, ABlockWithAFuseHasItsPageAndTablePages)
{
    StructTreeItem *block = tree.add(object, itBlock, QStringLiteral("B1"));
    tree.add(block, itFuse, QStringLiteral("F1"));
    build(object);
    ASSERT_EQ(kinds(), (QList<int>{pkObject, pkBlockMPE, pkFuseTable, pkFuseRCDTables, pkComment0}));
    EXPECT_EQ(document.ProtData.Pages[2].Path, "Obj");
    EXPECT_EQ(document.ProtData.Pages[3].Path, "Obj / B1");
    // The table pages carry the number of the block, not of the fuse listed in them.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(document.ProtData.Pages[i].ItemIndex, block->itemData().ShowIndex) << i;
}

TEST_F(ReportPageListTest, EveryItemKindGetsItsPages)
{
    StructTreeItem *mpe = tree.add(object, itMPE, QStringLiteral("M1"));
    tree.add(mpe, itEarth, QStringLiteral("E1"));
    StructTreeItem *rod = tree.add(object, itLightRod, QStringLiteral("LR"));
    tree.add(rod, itElectrode, QStringLiteral("El1"));
    StructTreeItem *block = tree.add(object, itBlock, QStringLiteral("B1"));
    StructTreeItem *fuse = tree.add(block, itFuse, QStringLiteral("F1"));
    tree.add(fuse, itRCD, QStringLiteral("R1"));
    tree.add(fuse, itRCD, QStringLiteral("R2"));
    build(object);
    EXPECT_EQ(kinds(), (QList<int>{pkObject, pkBlockMPE, pkFuseRCDTables, pkLightnRod, pkFloorPlan, pkLigRodTable,
                                   pkBlockMPE, pkFuseTable, pkFuseRCDTables, pkFuseRCDTables, pkComment0}));
    // Entry 8 is the block's own RCD table page; entry 9 belongs to the fuse, whose two RCDs share
    // that single page.
    EXPECT_EQ(document.ProtData.Pages[9].ItemIndex, fuse->itemData().ShowIndex);
}

TEST_F(ReportPageListTest, ALaterCommentPageKeepsTheEmptyOnesBeforeIt)
{
    document.ProtData.CommentPages[3] = QStringList{QStringLiteral("note")};
    build(object);
    EXPECT_EQ(kinds(), (QList<int>{pkObject, pkComment0, pkComment1, pkComment2, pkComment3}));
}

TEST_F(ReportPageListTest, CreateNumbersAfterTheLargestNumberOutside)
{
    StructTreeItem *other = tree.add(tree.root(), itObject, QStringLiteral("Other"));
    other->itemData().ShowIndex = 5;
    StructTreeItem *block = tree.add(object, itBlock, QStringLiteral("B1"));
    StructTreeItem *result = tree.measure(block, {QStringLiteral("F;2;")});
    result->itemData().ShowIndex = 3;
    build(object);
    // The largest number outside the object is 5 and the object gets 7, so 6 stays unused; the
    // block below follows with 8. The measurement gets no number, and its old 3 goes back to 0.
    EXPECT_EQ(object->itemData().ShowIndex, 7);
    EXPECT_EQ(block->itemData().ShowIndex, 8);
    EXPECT_EQ(result->itemData().ShowIndex, 0);
    EXPECT_EQ(other->itemData().ShowIndex, 5);

    block->itemData().ShowIndex = 42;
    build(object, PageListMode::Preview);
    EXPECT_EQ(block->itemData().ShowIndex, 42);
    EXPECT_EQ(document.ProtData.Pages[1].ItemIndex, 42);
}

TEST_F(ReportPageListTest, WithoutNumbersOutsideTheObjectGetsOne)
{
    build(object);
    EXPECT_EQ(object->itemData().ShowIndex, 1);
}

TEST_F(ReportPageListTest, TheListGrowsPastFiveHundredPages)
{
    for (int i = 0; i < 200; ++i)
        tree.add(object, itBlock, QStringLiteral("B%1").arg(i));
    build(object);
    // One object page, three pages for each of the 200 blocks and one comment page: 1 + 600 + 1 =
    // 602.
    ASSERT_EQ(document.ProtData.PageCount, 602);
    EXPECT_EQ(document.ProtData.Pages.size(), 602);
    EXPECT_EQ(document.ProtData.Pages.last().Kind, pkComment0);
}

TEST_F(ReportPageListTest, NoFocusChangesNothing)
{
    // Plays the part of an earlier list, which must survive a call without a selection.
    document.ProtData.PageCount = 3;
    document.tlTreeList.setSelected(nullptr);
    BuildReportPageList(document, PageListMode::Create);
    EXPECT_EQ(document.ProtData.PageCount, 3);
}

}
