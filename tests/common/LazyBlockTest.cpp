/*
 * Pins down how the optional report blocks of an item behave: reading through a const item yields
 * defaults and creates nothing, while writing through a non-const item creates just the block that
 * is touched. Copies, assignments and moves must then leave the source item's blocks independent.
 */
#include "common/StructItem.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(LazyBlockTest, ReadingAnAbsentReportBlockSeesDefaultsAndCreatesNothing)
{
    // The const matters: it selects the read-only access, whereas the same arrow on the non-const
    // item below creates the block.
    const TStructItemData item;
    EXPECT_EQ(item.ProtocolData->Created, 0);
    EXPECT_TRUE(item.ProtocolData->ObjectData.O_Edits[1].Text.isEmpty());
    EXPECT_FALSE(item.ProtocolData->LightnRodData.Picture.has_value());
    EXPECT_EQ(item.ProtocolData_REBT->Checks[3], 0);
    EXPECT_FALSE(item.ProtocolData.has_value());
    EXPECT_FALSE(item.ProtocolData_REBT.has_value());

    TStructItemData written;
    written.ProtocolData->Created = 1;
    EXPECT_TRUE(written.ProtocolData.has_value());
    EXPECT_FALSE(written.ProtocolData_REBT.has_value());
}

// Copies of item data (new items, the clipboard) edit their own report data.
TEST(LazyBlockTest, CopiesOwnTheirReportData)
{
    TStructItemData original;
    original.ProtocolData->ObjectData.O_Edits[2].Text = QStringLiteral("Object1");
    original.ProtocolData_REBT->Texts[5] = QStringLiteral("kept");

    TStructItemData copy = original;
    copy.ProtocolData->ObjectData.O_Edits[2].Text = QStringLiteral("changed");
    copy.ProtocolData_REBT->Texts[5].clear();
    EXPECT_EQ(original.ProtocolData->ObjectData.O_Edits[2].Text, "Object1");
    EXPECT_EQ(original.ProtocolData_REBT->Texts[5], "kept");

    TStructItemData assigned;
    assigned.ProtocolData->Created = 1;
    assigned = TStructItemData();  // an item without report data replaces one with it
    // Checked before the next line, which uses the arrow of a non-const item.
    EXPECT_FALSE(assigned.ProtocolData.has_value());
    EXPECT_EQ(assigned.ProtocolData->Created, 0);
    assigned = original;
    EXPECT_EQ(assigned.ProtocolData->ObjectData.O_Edits[2].Text, "Object1");

    const TStructItemData moved = std::move(assigned);
    EXPECT_EQ(moved.ProtocolData_REBT->Texts[5], "kept");
    // assigned was itself a copy, so moving from it must not empty original.
    EXPECT_EQ(original.ProtocolData_REBT->Texts[5], "kept");
}

}
