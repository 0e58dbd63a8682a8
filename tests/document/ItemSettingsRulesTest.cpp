/*
 * Pins down the small rules that an item's settings rest on, and the rules for structure names
 * kept in an INI file. The first tests call ItemSettings on bare values and on a tree built by
 * hand, so they need no document. The line-break test sends a fixture through reader, writer and
 * reader again to show that a name comes back as one line. The StructureNames tests work on an INI
 * file held in memory and compare the key order it ends with.
 */
#include "DocumentTestSupport.h"

#include "document/DocumentReader.h"
#include "document/DocumentWriter.h"
#include "document/ItemSettingsRules.h"
#include "document/StructureNames.h"
#include "platform/IniFile.h"

using namespace DocumentTest;

namespace {

TEST(ItemSettingsRulesTest, EachMeasureEntryIsOneBitOfItsOwnType)
{
    struct Case
    {
        int entry;
        int type;
        int byte;
        std::uint8_t mask;
    };
    // Entry n sits in byte n / 8 at bit n % 8: entry 12 gives byte 1 and bit 4, which is mask
    // 0x10.
    const Case cases[] = {{0, itFuse, 0, 0x01},     {7, itFuse, 0, 0x80},      {8, itRCD, 1, 0x01},
                          {12, itElectrode, 1, 0x10}, {13, itConnEl, 1, 0x20},   {15, itConnMPE, 1, 0x80},
                          {16, itEarth, 2, 0x01}};
    for (const Case &c : cases) {
        EXPECT_EQ(ItemSettings::MeasureEntryType(c.entry), c.type) << c.entry;
        // Starting from all ones makes a stray write visible: clearing one entry must leave the
        // other 39 bits set.
        std::array<std::uint8_t, 5> measures{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        ItemSettings::SetMeasureBit(measures, c.entry, false);
        std::array<std::uint8_t, 5> expected{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        expected[c.byte] = std::uint8_t(0xFF & ~c.mask);
        EXPECT_EQ(measures, expected) << c.entry;
        EXPECT_FALSE(ItemSettings::MeasureBit(measures, c.entry));
        ItemSettings::SetMeasureBit(measures, c.entry, true);
        EXPECT_EQ(measures[c.byte], 0xFF) << c.entry;
    }
}

TEST(ItemSettingsRulesTest, RenameTouchesReportsOnlyForReportedTypesUnderAnObject)
{
    StructureTree tree;
    auto add = [&tree](StructTreeItem *parent, int type) {
        TStructItemData data;
        data.Type = type;
        return parent ? tree.addChild(parent, data, -1) : tree.addTopLevel(data, -1);
    };
    StructTreeItem *root = add(nullptr, itRoot);
    StructTreeItem *object = add(root, itObject);
    StructTreeItem *block = add(object, itBlock);
    StructTreeItem *fuse = add(block, itFuse);
    StructTreeItem *rod = add(block, itLightRod);
    StructTreeItem *objectAn = add(root, itObject_AN);
    StructTreeItem *board = add(objectAn, itDistBoard_AN);
    StructTreeItem *looseBlock = add(root, itBlock);

    struct Case
    {
        StructTreeItem *item;
        bool touches;
        StructTreeItem *owner;
    };
    // An itObject counts as its own owner, but itObject_AN does not, although it owns the board
    // below it. The rod has an owner and still touches no reports, so finding an owner is not
    // enough.
    const Case cases[] = {{object, true, object}, {block, true, object},     {fuse, true, object},
                          {rod, false, object},   {board, true, objectAn},   {objectAn, false, nullptr},
                          {looseBlock, false, nullptr}};
    for (const Case &c : cases) {
        EXPECT_EQ(ItemSettings::RenameTouchesReports(c.item), c.touches) << c.item->itemData().Type;
        EXPECT_EQ(ItemSettings::OwningObject(c.item), c.owner) << c.item->itemData().Type;
    }
    EXPECT_EQ(ItemSettings::OwningBlock(fuse), block);
    EXPECT_EQ(ItemSettings::OwningBlock(object), nullptr);
}

TEST(ItemSettingsRulesTest, NumberTextsOutsideTheSpinRangeOrNotWholeShowAsNear)
{
    // Text that is no whole number falls to 1, and numbers are held between 1 and 1000, so 5000
    // gives 1000 and -3 gives 1.
    EXPECT_EQ(ItemSettings::NumberValue("12"), 12);
    EXPECT_EQ(ItemSettings::NumberValue("x7"), 1);
    EXPECT_EQ(ItemSettings::NumberValue("5000"), 1000);
    EXPECT_EQ(ItemSettings::NumberValue("-3"), 1);
}

// A name holding line breaks (set outside the name box) is still written as one line, and
// the rest of the file reads back whole.
TEST(ItemSettingsRulesTest, NamesNeverBreakADocumentLine)
{
    useEnglish();
    StructureDocument document;
    ASSERT_TRUE(DocumentReader::readFile(document, fixture(QStringLiteral("v3_basic.TVX"))).ok);
    StructTreeItem *first = document.tlTreeList.root()->childItem(0);
    // The name mimics a Type line and a section header, which could change the item or end the
    // list if the breaks reached the file. On the way, "\r\n" turns into two blanks and "\n" into
    // one, while 0x14 and ";" stay.
    first->itemData().Name = QStringLiteral("A\r\nType: 9\n$StructureItems%") + QChar(0x14) + QStringLiteral(";50%");
    const QByteArray written = DocumentWriter::write(document).bytes;
    StructureDocument reread;
    ASSERT_TRUE(DocumentReader::readBytes(reread, written).ok);
    EXPECT_EQ(reread.tlTreeList.root()->childItem(0)->itemData().Name, QStringLiteral("A  Type: 9 $StructureItems%") + QChar(0x14) + QStringLiteral(";50%"));
    EXPECT_EQ(reread.tlTreeList.root()->childItem(0)->itemData().Type, itObject);
    EXPECT_EQ(reread.tlTreeList.count(), document.tlTreeList.count());
}

TEST(StructureNamesTest, InitPutsTheCapitalisedDefaultFirstOnlyWhenNoEntryMatchesExactly)
{
    useEnglish();
    IniFile file(QString{});
    file.loadFromBytes("[FUSE]\r\nMain=\r\nFuse=\r\n[RCD]\r\nBath=\r\nRCD=\r\n[BLOCK]\r\n");
    StructureNames::InitIni(file);
    EXPECT_EQ(file.keyNames("FUSE"), QStringList({"FUSE", "Main"}));  // "Fuse" merges into the new key
    // "RCD" matches the default exactly, so it keeps its place behind "Bath".
    EXPECT_EQ(file.keyNames("RCD"), QStringList({"Bath", "RCD"}));
    EXPECT_EQ(file.keyNames("BLOCK"), QStringList({"BLOCK"}));
    EXPECT_EQ(file.keyNames("CONNECTION_EL"), QStringList({"ELECTRODE CON"}));
    EXPECT_EQ(file.sectionNames().mid(0, 4), QStringList({"FUSE", "RCD", "BLOCK", "OBJECT"}));
}

TEST(StructureNamesTest, OnlyNamesTheFileCanHoldAsKeysFit)
{
    for (const char *fits : {"Kitchen", "A;B", "50%", "x[1]"})
        EXPECT_TRUE(StructureNames::FitsFile(QString::fromLatin1(fits))) << fits;
    // In an INI file "=" would end the key early, and a leading ";" or "[" would turn the line
    // into a comment or a section. The same signs pass further in, as in "A;B" and "x[1]".
    for (const char *refused : {"", "  ", "A=B", ";note", "[SECTION]", "A\tB"})
        EXPECT_FALSE(StructureNames::FitsFile(QString::fromLatin1(refused))) << refused;
}

}
