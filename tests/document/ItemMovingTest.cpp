/*
 * Drags items within one document and between two, and checks which drops are accepted and what
 * has to travel with an item: IDs, report rows, counts, measurements and attachment files. A drop
 * request names the two documents, the item under the mouse and the sibling mode, but not the
 * dragged item, which is the source tree's selection. The helpers therefore select first and then
 * call CanDropItem or DropItem. Tests that move an item to another parent mostly find it again by
 * name afterwards. Further tests copy items into the hidden tree for printing, and save and reopen
 * both documents after a move.
 */
#include "DocumentTestSupport.h"

#include "common/UserMessages.h"
#include "document/AttachmentFolder.h"
#include "document/DocumentReader.h"
#include "document/DocumentSaver.h"
#include "document/ItemAdding.h"
#include "document/ItemCopying.h"
#include "document/ItemMoving.h"

using namespace DocumentTest;

namespace {

class RecordingReports : public ReportUpkeep
{
public:
    // Stores "name:code:mode" for each call in the order of the calls, so repeated builds of one
    // item stay visible as repeated entries.
    void buildProtocolData(StructureDocument &, StructTreeItem *item, StructTreeItem *, const QString &code,
                           const QString &mode, int) override
    {
        builds.append(item->itemData().Name + QLatin1Char(':') + code + QLatin1Char(':') + mode);
    }
    QStringList builds;
};

// A row of an owner's report table points to its item by number: ItemIndex equals the ShowIndex of
// that item. Owners also have a row for themselves, which the tests mark with rtBlock.
TBlock_MPE_FR_PrVal Row(int itemIndex, TReportRowKind kind = rtFuse)
{
    TBlock_MPE_FR_PrVal row;
    row.ItemIndex = itemIndex;
    row.RowKind = kind;
    return row;
}

// Reads the table in stored order, because several tests check the order as well as the content.
// The owner must have ProtocolData.
QList<int> RowIndexes(const StructTreeItem *owner)
{
    QList<int> indexes;
    for (const TBlock_MPE_FR_PrVal &row : owner->itemData().ProtocolData->BlockData.ProArrVals)
        indexes.append(row.ItemIndex);
    return indexes;
}

// Two documents: "here" (the drag source) and "there".
class ItemMovingTest : public ::testing::Test
{
protected:
    // Gives both documents a root and clears Modified, so that a later true value comes from the
    // test's own steps.
    void SetUp() override
    {
        useEnglish();
        for (StructureDocument *document : {&here, &there}) {
            AddStructureItem(*document, itObject);
            document->Modified = false;
        }
    }
    // Selecting the parent tells AddStructureItem where to add. The result is used without a null
    // check, so the parent has to lie above level ten.
    StructTreeItem *add(StructureDocument &document, StructTreeItem *parent, int type, const QString &name)
    {
        document.tlTreeList.setSelected(parent);
        StructTreeItem *item = AddStructureItem(document, type);
        item->setName(name);
        return item;
    }
    StructTreeItem *add(StructTreeItem *parent, int type, const QString &name) { return add(here, parent, type, name); }
    // The dragged item reaches CanDropItem through the selection of "here", which this call
    // changes.
    bool canDrop(StructTreeItem *dragged, StructureDocument &target, StructTreeItem *onto, bool sibling = false)
    {
        here.tlTreeList.setSelected(dragged);
        return CanDropItem({&here, &target, onto, sibling});
    }
    // Calls DropItem without asking CanDropItem first, so refusals by DropItem itself are tested
    // as well.
    bool drop(StructTreeItem *dragged, StructureDocument &target, StructTreeItem *onto, bool sibling = false)
    {
        here.tlTreeList.setSelected(dragged);
        return DropItem({&here, &target, onto, sibling});
    }
    // Returns the first match in tree order, or null. It compares the stored Name and not the text
    // shown in the tree, which is shortened for long names.
    StructTreeItem *named(StructureDocument &document, const QString &name)
    {
        StructTreeItem *found = nullptr;
        document.tlTreeList.forEachItem([&](StructTreeItem *each) {
            // forEachItem visits the whole tree, so the check on found keeps a later item of the
            // same name from replacing the first.
            if (!found && each->itemData().Name == name)
                found = each;
        });
        return found;
    }
    // Marks the report data as created and sets the number by which table rows refer to the item.
    void giveReportData(StructTreeItem *item, int showIndex)
    {
        item->itemData().ProtocolData->Created = 1;
        item->itemData().ShowIndex = showIndex;
    }

    StructureDocument here;
    StructureDocument there;
};

TEST_F(ItemMovingTest, DropRefusals)
{
    // The tree is Object with Block, Floor and Inverter; Block holds F1 and F2, F1 holds Inner,
    // Floor holds Room, and Inverter holds String and Panel.
    StructTreeItem *object = add(here.tlTreeList.root(), itObject, "Object");
    StructTreeItem *block = add(object, itBlock, "Block");
    StructTreeItem *fuse1 = add(block, itFuse, "F1");
    StructTreeItem *fuse2 = add(block, itFuse, "F2");
    StructTreeItem *inner = add(fuse1, itBlock, "Inner");
    StructTreeItem *floor = add(object, itFloor, "Floor");
    StructTreeItem *room = add(floor, itRoom, "Room");
    StructTreeItem *inverter = add(object, itInverter, "Inverter");
    StructTreeItem *string = add(inverter, itString, "String");
    StructTreeItem *panel = add(inverter, itPanel, "Panel");
    StructTreeItem *thereObject = add(there, there.tlTreeList.root(), itObject, "Other");

    struct Case
    {
        const char *what;
        StructTreeItem *dragged;
        StructureDocument *target;
        StructTreeItem *onto;
        bool sibling;
        bool accepted;
    };
    // Dropping a Block onto Inner would put it below itself. The sibling flag changes the meaning
    // of a drop: without it F1 goes into F2, with it F2 is reordered next to F1, which needs the
    // same parent in the same document.
    const Case cases[] = {
        {"onto itself", fuse1, &here, fuse1, false, false},
        {"onto its parent", fuse1, &here, block, false, false},
        {"onto a descendant", block, &here, inner, false, false},
        {"fuse onto a room", fuse1, &here, room, false, false},
        {"fuse onto a fuse", fuse1, &here, fuse2, false, true},
        {"room onto a block", room, &here, block, false, false},
        {"panel onto a string", panel, &here, string, false, true},
        {"block onto another document's object", block, &there, thereObject, false, true},
        {"sibling within the parent", fuse2, &here, fuse1, true, true},
        {"sibling mode across parents", fuse1, &here, room, true, false},
        {"sibling mode across documents", block, &there, thereObject, true, false},
        {"nothing under the mouse", fuse1, &here, nullptr, false, false},
    };
    // EXPECT lets the remaining rows run after a failure, and the text names the row that failed.
    for (const Case &c : cases)
        EXPECT_EQ(canDrop(c.dragged, *c.target, c.onto, c.sibling), c.accepted) << c.what;
    here.tlTreeList.setSelected(fuse1);
    // The same drop of F1 onto F2 was accepted above, so only the missing source document can be
    // the reason for the refusal.
    EXPECT_FALSE(CanDropItem({nullptr, &here, fuse2, false})) << "not from a document's tree";
    here.Modified = false;
    EXPECT_FALSE(drop(fuse1, here, room));
    EXPECT_EQ(fuse1->parentItem(), block);
    EXPECT_FALSE(here.Modified);
}

TEST_F(ItemMovingTest, TooDeepChangesNothing)
{
    StructTreeItem *deepest = here.tlTreeList.root();
    // Builds L1 to L10, where the number in the name is the item's level.
    for (int level = 1; level <= 10; ++level)
        deepest = add(deepest, level == 1 ? itObject : itBlock, QString("L%1").arg(level));
    StructTreeItem *level8 = named(here, "L8");
    StructTreeItem *object = add(here.tlTreeList.root(), itObject, "Second");
    // A, B and C are nested, so A brings a subtree three levels high.
    add(add(add(object, itBlock, "A"), itBlock, "B"), itBlock, "C");
    StructTreeItem *single = add(object, itBlock, "Single");
    here.Modified = false;
    const int items = here.tlTreeList.count();

    UserMessages::Recorder messages;
    // The depth of the whole subtree counts: below L8, A would be on level 9, B on 10 and C on 11.
    // The single Block fails because its new parent is already on level 10.
    EXPECT_FALSE(drop(named(here, "A"), here, level8));
    EXPECT_FALSE(drop(single, here, deepest));
    EXPECT_EQ(messages.texts(), QStringList({LangText("msgMaxLevel_35"), LangText("msgMaxLevel_35")}));
    EXPECT_EQ(here.tlTreeList.count(), items);
    EXPECT_EQ(single->parentItem(), object);
    EXPECT_FALSE(here.Modified);

    messages.clear();
    // The limit is inclusive: the Block that was refused below L10 is accepted one level higher,
    // without a message.
    EXPECT_TRUE(drop(single, here, named(here, "L9")));  // lands on level 10
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(ItemMovingTest, WithinADocumentTheRowsFollowAndIdsStay)
{
    StructTreeItem *object = add(here.tlTreeList.root(), itObject, "Object");
    StructTreeItem *from = add(object, itBlock, "From");
    StructTreeItem *to = add(object, itBlock, "To");
    giveReportData(from, 10);
    giveReportData(to, 11);
    StructTreeItem *fuse = add(from, itFuse, "Fuse");
    StructTreeItem *connection = add(fuse, itConnection, "Conn");
    // Needed for the created mark only; the number 0 is replaced in the next line.
    giveReportData(fuse, 0);
    fuse->itemData().ShowIndex = 20;
    connection->itemData().ShowIndex = 21;
    // From's table holds the rows of the Fuse (20), its Connection (21) and From itself (10). The
    // first two have to leave with the Fuse.
    from->itemData().ProtocolData->BlockData.ProArrVals = {Row(20), Row(21), Row(10, rtBlock)};
    to->itemData().ProtocolData->BlockData.ProArrVals = {Row(11, rtBlock)};
    const int fuseId = fuse->itemData().ID;
    const int connectionId = connection->itemData().ID;
    here.Modified = false;

    ASSERT_TRUE(drop(fuse, here, to));
    StructTreeItem *moved = named(here, "Fuse");
    ASSERT_EQ(moved->parentItem(), to);
    // IDs and ShowIndex stay, since they are already unique within this document.
    EXPECT_EQ(moved->itemData().ID, fuseId);
    EXPECT_EQ(moved->childItem(0)->itemData().ID, connectionId);
    EXPECT_EQ(moved->itemData().ShowIndex, 20);
    EXPECT_EQ(RowIndexes(from), QList<int>({10}));
    // The moved rows are appended after To's own row and keep their order.
    EXPECT_EQ(RowIndexes(to), QList<int>({11, 20, 21}));
    // Root, Object, From, To, Fuse and Conn: the move leaves no duplicate behind.
    EXPECT_EQ(here.tlTreeList.count(), 6);
    EXPECT_TRUE(here.Modified);
}

TEST_F(ItemMovingTest, AcrossDocumentsTheSubtreeTakesNewIdsAndNumbers)
{
    StructTreeItem *object = add(here.tlTreeList.root(), itObject, "Object");
    StructTreeItem *block = add(object, itBlock, "Block");
    StructTreeItem *fuse = add(block, itFuse, "Fuse");
    StructTreeItem *rcd = add(fuse, itRCD, "RCD");
    add(rcd, itResult, "ISO");
    giveReportData(block, 3);
    fuse->itemData().ShowIndex = 4;
    rcd->itemData().ShowIndex = 5;
    // The Fuse has a row in the Block's table and also a table of its own that lists the RCD, so
    // both links have to be renumbered consistently.
    block->itemData().ProtocolData->BlockData.ProArrVals = {Row(4), Row(3, rtBlock)};
    giveReportData(fuse, 4);
    fuse->itemData().ProtocolData->BlockData.ProArrVals = {Row(5, rtRCD)};

    StructTreeItem *target = add(there, there.tlTreeList.root(), itObject, "Target");
    StructTreeItem *targetBlock = add(there, target, itBlock, "TargetBlock");
    giveReportData(targetBlock, 40);
    targetBlock->itemData().ProtocolData->BlockData.ProArrVals = {Row(40, rtBlock)};
    // Despite its name the field holds the last ID given out: the first moved item gets this value
    // plus one.
    const int lastId = there.NextItemID;

    ASSERT_TRUE(drop(fuse, there, targetBlock));
    EXPECT_EQ(named(here, "Fuse"), nullptr);
    EXPECT_EQ(RowIndexes(block), QList<int>({3}));
    StructTreeItem *moved = named(there, "Fuse");
    ASSERT_NE(moved, nullptr);
    // New IDs are given parent first, so Fuse, RCD and ISO get the three numbers after the last
    // one.
    EXPECT_EQ(moved->itemData().ID, lastId + 1);
    EXPECT_EQ(named(there, "RCD")->itemData().ID, lastId + 2);
    EXPECT_EQ(named(there, "ISO")->itemData().ID, lastId + 3);
    EXPECT_EQ(there.NextItemID, lastId + 3);
    // Numbering continues after 40, the highest ShowIndex in the target document: the Fuse gets 41
    // and the RCD 42.
    EXPECT_EQ(moved->itemData().ShowIndex, 41);
    EXPECT_EQ(named(there, "RCD")->itemData().ShowIndex, 42);
    EXPECT_EQ(RowIndexes(targetBlock), QList<int>({40, 41}));  // appended to the new owner's table
    // The row inside the Fuse's own table changed from 5 to 42 together with the RCD's ShowIndex.
    // If it kept the old number, it would no longer refer to the RCD.
    EXPECT_EQ(RowIndexes(moved), QList<int>({42}));
    EXPECT_TRUE(here.Modified);
    EXPECT_TRUE(there.Modified);
}

TEST_F(ItemMovingTest, SiblingMoveReordersTheOwnersRows)
{
    StructTreeItem *block = add(add(here.tlTreeList.root(), itObject, "Object"), itBlock, "Block");
    giveReportData(block, 1);
    QList<StructTreeItem *> fuses;
    for (int i = 0; i < 3; ++i) {
        fuses.append(add(block, itFuse, QString("F%1").arg(i + 1)));
        fuses.last()->itemData().ShowIndex = 11 + i;
    }
    block->itemData().ProtocolData->BlockData.ProArrVals = {Row(11), Row(12), Row(13), Row(1, rtBlock)};
    // Reads the children anew on each call, so the same lambda serves after both moves.
    auto order = [&] {
        QStringList names;
        for (int i = 0; i < block->childCount(); ++i)
            names.append(block->childItem(i)->text(0));
        return names;
    };

    // Dragged upwards, the item lands before the one it is dropped on: F3 onto F1 gives F3, F1,
    // F2. The rows follow, and the Block's own row stays last.
    ASSERT_TRUE(drop(fuses[2], here, fuses[0], true));
    EXPECT_EQ(order(), QStringList({"F3", "F1", "F2"}));
    EXPECT_EQ(RowIndexes(block), QList<int>({13, 11, 12, 1}));

    // States the starting rows again, so that the second move doesn't depend on the result of the
    // first.
    block->itemData().ProtocolData->BlockData.ProArrVals = {Row(13), Row(11), Row(12), Row(1, rtBlock)};
    // Dragged downwards, the item lands behind its target: F3 onto F2 gives F1, F2, F3.
    ASSERT_TRUE(drop(fuses[2], here, fuses[1], true));
    EXPECT_EQ(order(), QStringList({"F1", "F2", "F3"}));
    EXPECT_EQ(RowIndexes(block), QList<int>({11, 12, 13, 1}));
    // A sibling move keeps the item object itself, so the old pointer is still valid and is the
    // selection.
    EXPECT_EQ(here.tlTreeList.selected(), fuses[2]);
}

TEST_F(ItemMovingTest, ObjectAndLightningRodCountsFollowTheMove)
{
    StructTreeItem *first = add(here.tlTreeList.root(), itObject, "First");
    StructTreeItem *second = add(here.tlTreeList.root(), itObject, "Second");
    for (StructTreeItem *object : {first, second}) {
        giveReportData(object, 0);
        object->itemData().ProtocolData->ObjectData.O_Edits[3].Text = QStringLiteral("5");
    }
    StructTreeItem *block = add(first, itBlock, "Block");
    add(block, itBlock, "Inner1");
    add(block, itBlock, "Inner2");
    giveReportData(block, 7);
    // Set again after the Blocks were added, so that both counts start from 5 whatever adding did
    // to them.
    first->itemData().ProtocolData->ObjectData.O_Edits[3].Text = QStringLiteral("5");
    second->itemData().ProtocolData->ObjectData.O_Edits[3].Text = QStringLiteral("5");
    ASSERT_TRUE(drop(block, here, second));
    // The nested Blocks count too. Block, Inner1 and Inner2 make three, so the old object goes
    // from 5 to 2 and the new one from 5 to 8.
    EXPECT_EQ(first->itemData().ProtocolData->ObjectData.O_Edits[3].Text, "2");
    EXPECT_EQ(second->itemData().ProtocolData->ObjectData.O_Edits[3].Text, "8");
    // The Block's report data also names the object it belongs to, and has to follow the move.
    EXPECT_EQ(named(here, "Block")->itemData().ProtocolData->BlockData.B_Edits[4].Text, "Second");

    auto rod = [&](StructTreeItem *object, const QString &name, const QString &count) {
        StructTreeItem *item = add(object, itLightRod, name);
        giveReportData(item, 0);
        // Written after the add, so the given text replaces anything that adding filled in.
        item->itemData().ProtocolData->LightnRodData.S_Edits[5].Text = count;
        return item;
    };
    StructTreeItem *moving = rod(first, "R1", "1");
    rod(first, "R2", "2");
    rod(second, "S1", "1");
    ASSERT_TRUE(drop(moving, here, second));
    // Rods hold the number of rods in their object. R2 is left alone and drops to 1, while S1 and
    // the arriving R1 both show 2.
    EXPECT_EQ(named(here, "R2")->itemData().ProtocolData->LightnRodData.S_Edits[5].Text, "1");
    EXPECT_EQ(named(here, "S1")->itemData().ProtocolData->LightnRodData.S_Edits[5].Text, "2");
    EXPECT_EQ(named(here, "R1")->itemData().ProtocolData->LightnRodData.S_Edits[5].Text, "2");
}

TEST_F(ItemMovingTest, MovedMeasurementRefreshesBothOwners)
{
    DocumentTest::VerdictDecoding decoding;
    RecordingReports reports;
    SetDocumentServices(&decoding, nullptr, nullptr, &reports);
    StructTreeItem *object = add(here.tlTreeList.root(), itObject, "Object");
    StructTreeItem *block = add(object, itBlock, "Block");
    StructTreeItem *fuse = add(block, itFuse, "Fuse");
    // Only the Block is marked as used. Its report also covers the Fuse below it, so the
    // measurement changes its parent but not the item whose report is rebuilt.
    block->itemData().ProtocolData->Used = 1;
    StructTreeItem *result = add(block, itResult, "Loop");
    result->itemData().FP_String = QStringList({"F;4;1;1;"});
    // The result is kept so that the services can be cleared before an ASSERT may leave the
    // function; they point to local objects.
    const bool moved = drop(result, here, fuse);
    SetDocumentServices(nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(moved);
    EXPECT_EQ(reports.builds, QStringList({"Block:4:Update", "Block:4:Update"}));  // the new owner's, then the old one's
    EXPECT_EQ(fuse->childCount(), 1);
    // The one child left is the Fuse.
    EXPECT_EQ(block->childCount(), 1);
}

TEST_F(ItemMovingTest, AMeasurementMovedAwayRebuildsItsOldOwnerInItsOwnDocument)
{
    // Records which document each build was asked for, by address.
    class DocumentOfBuilds : public ReportUpkeep
    {
    public:
        void buildProtocolData(StructureDocument &document, StructTreeItem *, StructTreeItem *, const QString &,
                               const QString &, int) override
        {
            documents.append(&document);
        }
        QList<StructureDocument *> documents;
    } reports;
    SetDocumentServices(nullptr, nullptr, nullptr, &reports);
    StructTreeItem *block = add(add(here.tlTreeList.root(), itObject, "Object"), itBlock, "Block");
    StructTreeItem *result = add(block, itResult, "Loop");
    result->itemData().FP_String = QStringList({"F;4;1;1;"});
    StructTreeItem *targetBlock = add(there, add(there, there.tlTreeList.root(), itObject, "O"), itBlock, "B");
    const bool moved = drop(result, there, targetBlock);
    SetDocumentServices(nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(moved);
    // Only the old owner's build is expected, and it has to be given "here". Handing over the
    // target document would pair an item with a tree it isn't in.
    EXPECT_EQ(reports.documents, QList<StructureDocument *>({&here}));
}

TEST_F(ItemMovingTest, PrintoutCopiesIntoTheHiddenTree)
{
    StructTreeItem *object = add(here.tlTreeList.root(), itObject, "Object");
    StructTreeItem *block = add(object, itBlock, "Block");
    add(block, itResult, "BlockResult");
    StructTreeItem *fuse = add(block, itFuse, "Fuse");
    add(fuse, itResult, "FuseResult");
    add(add(block, itBlock, "Nested"), itFuse, "NestedFuse");
    add(add(block, itLightRod, "Rod"), itElectrode, "Electrode");
    StructureTree &hidden = here.TemptlTreeList;

    const int lastId = here.NextItemID;
    // A null parent puts the copy at the top level of the hidden tree. "here" also supplies the
    // new IDs.
    CopyItemToTree(here.tlTreeList.root(), nullptr, here, false, here, hidden);
    // The visible tree has ten items. The two measurements are left out, which gives eight copies,
    // yet they use up an ID each, so the counter rises by ten.
    EXPECT_EQ(hidden.count(), here.tlTreeList.count() - 2) << "without the measurement items";
    EXPECT_EQ(here.NextItemID, lastId + here.tlTreeList.count()) << "one ID for every item visited";
    EXPECT_EQ(hidden.topLevelItem(0)->itemData().ID, lastId + 1);
    EXPECT_EQ(hidden.topLevelItem(0)->childItem(0)->text(0), "Object");

    // The second copy needs an empty tree, since the names are read from the whole of it.
    hidden.clear();
    CopySubtree(block, nullptr, here, true, false, hidden);
    QStringList names;
    hidden.forEachItem([&names](StructTreeItem *item) { names.append(item->text(0)); });
    EXPECT_EQ(names, QStringList({"Block", "Fuse", "Rod"}));  // no nested Block, no rod's children
    // Unlike the copy above, this one keeps the ID of its source.
    EXPECT_EQ(hidden.topLevelItem(0)->itemData().ID, block->itemData().ID);
}

// A document saved in a folder of its own, with attachment files.
class AttachmentMoveTest : public ItemMovingTest
{
protected:
    void SetUp() override
    {
        // GoogleTest calls only the overriding SetUp, so the base version, which creates the
        // roots, has to be called here.
        ItemMovingTest::SetUp();
        here.FileName = folder.filePath("Here.TVX");
        here.HasFile = true;
        here.HasAttachments = true;
        // attach() writes straight into this folder, so it has to exist beforehand.
        QDir().mkpath(Attachments::folderFor(here.FileName));
    }
    // Names the file after the item's current name and ID, so the item has to be named before this
    // is called.
    void attach(StructTreeItem *item, const QString &ownName)
    {
        writeFile(Attachments::folderFor(here.FileName) + "/" + item->itemData().Name + "_"
                      + QString::number(item->itemData().ID) + "_" + ownName,
                  ownName.toLatin1());
    }
    // Removes the documents and their attachment folders when the test ends.
    QTemporaryDir folder;
};

TEST_F(AttachmentMoveTest, AttachmentsMoveWithTheItemAndCarryItsNewId)
{
    StructTreeItem *object = add(here.tlTreeList.root(), itObject, "Object");
    StructTreeItem *block = add(object, itBlock, "Board");
    StructTreeItem *fuse = add(block, itFuse, "Fuse");
    attach(fuse, "photo.jpg");
    StructTreeItem *target = add(there, there.tlTreeList.root(), itObject, "Target");

    // The photo belongs to the Fuse, but the dragged item is the Block above it: attachments
    // anywhere in the subtree count. Without a file name the target has no folder to receive them.
    EXPECT_FALSE(canDrop(block, there, target)) << "into a document without a file";
    there.FileName = folder.filePath("There.TVX");
    there.HasFile = true;
    ASSERT_TRUE(drop(block, there, target));

    StructTreeItem *movedFuse = named(there, "Fuse");
    // The file keeps the item name and its own name, and only the ID in between changes to the one
    // given by the target document.
    const QString expected = "Fuse_" + QString::number(movedFuse->itemData().ID) + "_photo.jpg";
    EXPECT_EQ(QDir(Attachments::folderFor(there.FileName)).entryList(QDir::Files), QStringList({expected}));
    EXPECT_TRUE(QDir(Attachments::folderFor(here.FileName)).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(there.HasAttachments);
    EXPECT_EQ(movedFuse->secondImageIndex(), StructTreeItem::AttachmentImage);
    // The mark tells of the item's own files only, so the Board shows none although the Fuse below
    // it has one.
    EXPECT_EQ(named(there, "Board")->secondImageIndex(), StructTreeItem::NoAttachmentImage);
}

TEST_F(AttachmentMoveTest, EditsSurviveSaveAndReopen)
{
    // A semicolon also separates the fields of measurement lines, so this name shows whether saved
    // text survives with such characters in it.
    const QString special = "Fuse;50%$";
    const QString longName = QString(2000, QLatin1Char('x'));
    StructTreeItem *object = add(here.tlTreeList.root(), itObject, "Object");
    StructTreeItem *block = add(object, itBlock, "Board");
    StructTreeItem *fuse = add(block, itFuse, special);
    StructTreeItem *other = add(object, itBlock, longName);
    attach(fuse, "photo.jpg");
    attach(block, "plan.pdf");
    add(fuse, itResult, "ISO")->itemData().FP_String = QStringList({"F;2;1;1;500;V;"});
    StructTreeItem *target = add(there, there.tlTreeList.root(), itObject, "Target");
    there.FileName = folder.filePath("There.TVX");
    there.HasFile = true;

    // The order matters: the Fuse has to leave the Board first, or it would go to the other
    // document with it.
    ASSERT_TRUE(drop(fuse, here, other));          // moved within the document
    ASSERT_TRUE(drop(block, there, target));       // moved into the other document
    ASSERT_TRUE(DocumentSaver::save(here, here.FileName).ok);
    ASSERT_TRUE(DocumentSaver::save(there, there.FileName).ok);

    // A new document takes nothing from memory, so what is compared below comes from the saved
    // file.
    StructureDocument reopenedHere;
    reopenedHere.FileName = here.FileName;
    ASSERT_TRUE(DocumentReader::readFile(reopenedHere, here.FileName).ok);
    EXPECT_EQ(parentNames(reopenedHere), parentNames(here));
    // The tree shows a long name as 199 characters and an ellipsis, 200 in all; the stored Name is
    // checked separately and keeps its 2000.
    EXPECT_EQ(namesInTreeOrder(reopenedHere), QStringList({"All items", "Object", longName.left(199) + QString(QChar(0x2026)), special, "ISO"}));
    StructTreeItem *reopenedFuse = named(reopenedHere, special);
    ASSERT_NE(reopenedFuse, nullptr);
    EXPECT_EQ(named(reopenedHere, "ISO")->itemData().FP_String, QStringList({"F;2;1;1;500;V;"}));
    EXPECT_EQ(named(reopenedHere, longName)->itemData().Name.size(), 2000);
    // The files are looked up by ID, so this also shows that the saved ID still matches the file
    // name after the move within the document.
    EXPECT_EQ(Attachments::itemFiles(reopenedFuse->itemData().ID, Attachments::folderFor(here.FileName)),
              QStringList({"Fuse;50%$_" + QString::number(reopenedFuse->itemData().ID) + "_photo.jpg"}));

    StructureDocument reopenedThere;
    reopenedThere.FileName = there.FileName;
    ASSERT_TRUE(DocumentReader::readFile(reopenedThere, there.FileName).ok);
    // The Fuse isn't listed, since it had left the Board before the Board was moved.
    EXPECT_EQ(namesInTreeOrder(reopenedThere), QStringList({"All items", "Target", "Board"}));
    StructTreeItem *board = named(reopenedThere, "Board");
    // The plan is found under the ID that the Board got in its new document, which was saved along
    // with it.
    EXPECT_EQ(Attachments::itemFiles(board->itemData().ID, Attachments::folderFor(there.FileName)),
              QStringList({"Board_" + QString::number(board->itemData().ID) + "_plan.pdf"}));
    EXPECT_EQ(board->secondImageIndex(), StructTreeItem::AttachmentImage);
}

}
