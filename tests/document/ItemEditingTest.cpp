/*
 * Adds, names, retypes and deletes items in a real StructureDocument and checks the tree, the item
 * data and the user messages that result. The fixture loads the English texts and creates the
 * root, and its add() helper builds every further item through the tree's selection. Deletion
 * works on the selection too, so each test selects an item before it deletes. Questions to the
 * user are answered by a UserMessages::Recorder, which has to exist before the call that asks.
 * Report services are installed globally and have to be reset before the test's local recorder
 * goes out of scope.
 */
#include "DocumentTestSupport.h"

#include "common/UserMessages.h"
#include "document/AttachmentFolder.h"
#include "document/ItemAdding.h"
#include "document/ItemDeleting.h"
#include "document/ItemTypeChange.h"
#include "document/ItemTypes.h"

#include <QStandardPaths>

using namespace DocumentTest;

namespace {

// Records the report builds that deleting and moving ask for.
class RecordingReports : public ReportUpkeep
{
public:
    // Packs item name, code and mode into one string per call, so a single list comparison checks
    // the arguments and the order of the builds.
    void buildProtocolData(StructureDocument &, StructTreeItem *item, StructTreeItem *, const QString &code,
                           const QString &mode, int) override
    {
        builds.append(item->itemData().Name + QLatin1Char(':') + code + QLatin1Char(':') + mode);
    }
    QStringList builds;
};

class ItemEditingTest : public ::testing::Test
{
protected:
    // The language comes first because generated names such as "Fuse1" and "All items" are taken
    // from it. The first item added to the empty tree becomes the root, although itObject is
    // passed.
    void SetUp() override
    {
        useEnglish();
        AddStructureItem(document, itObject);  // the root
    }
    // AddStructureItem has no parent parameter, so the parent is handed over by selecting it
    // first. An empty name keeps the generated one, and a null result is passed on, which lets
    // tests use this helper for adds that are refused.
    StructTreeItem *add(StructTreeItem *parent, int type, const QString &name = QString(),
                        const EditorValues &editor = {})
    {
        document.tlTreeList.setSelected(parent);
        StructTreeItem *item = AddStructureItem(document, type, editor);
        if (item && !name.isEmpty())
            item->setName(name);
        return item;
    }
    // Asks the tree on each call, because deleting the root puts a new item in its place and a
    // stored pointer would go stale.
    StructTreeItem *root() { return document.tlTreeList.root(); }

    StructureDocument document;
};

struct NameCase
{
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char *label;
    QStringList children;
    QString expected;
};

// GoogleTest finds this by argument type and prints the label instead of the raw bytes of the
// struct.
void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << c.label;
}

class NewChildNameTest : public ItemEditingTest, public ::testing::WithParamInterface<NameCase>
{
};

// The new number is one above the highest number already in use; gaps are not filled.
TEST_P(NewChildNameTest, NextNumberAfterTheHighest)
{
    StructTreeItem *block = add(add(root(), itObject), itBlock);
    for (const QString &name : GetParam().children)
        add(block, itFuse, name);
    // NewChildName gets only the document and the parent, so the type of the coming item has to be
    // in the document's buffer before the call.
    FillNewItemBuffer(document, itFuse);
    EXPECT_EQ(NewChildName(document, block), GetParam().expected);
}

// Only the exact prefix followed by nothing but digits counts: "Fusebox", "Fuse7a" and "fuse9" are
// ignored. Fuse1 and Fuse3 give Fuse4, not Fuse2. The long numbers exceed 32 and 64 bits, so the
// increment can't go through a plain integer, and "0009" counts as 9 and gives 10 without padding.
INSTANTIATE_TEST_SUITE_P(
    Names, NewChildNameTest,
    ::testing::Values(NameCase{"None", {}, "Fuse1"},
                      NameCase{"TwoNumbered", {"Fuse1", "Fuse2"}, "Fuse3"},
                      NameCase{"GapsAndWords", {"Fuse1", "Fuse3", "Fusebox"}, "Fuse4"},
                      NameCase{"BareAndMixed", {"Fuse", "Fuse7a"}, "Fuse1"},
                      NameCase{"CaseSensitive", {"fuse9", "FUSE8"}, "Fuse1"},
                      NameCase{"LargestNumber", {"Fuse2147483647"}, "Fuse2147483648"},
                      NameCase{"PastTheLargestNumber", {"Fuse2147483647", "Fuse2147483648"}, "Fuse2147483649"},
                      NameCase{"ManyDigits", {"Fuse99999999999999999999", "Fuse2"}, "Fuse100000000000000000000"},
                      NameCase{"LeadingZeros", {"Fuse0009", "Fuse2"}, "Fuse10"}),
    [](const ::testing::TestParamInfo<NameCase> &info) { return std::string(info.param.label); });

TEST_F(ItemEditingTest, NewItemsTakeOnlyEnabledSettings)
{
    StructTreeItem *block = add(add(root(), itObject), itBlock);
    EditorValues panel;
    panel.phase = QStringLiteral("L1");
    panel.comment = QStringLiteral("by the door");
    panel.number = 4;
    StructTreeItem *fuse = add(block, itFuse, QString(), panel);
    EXPECT_EQ(fuse->itemData().Phase, "L1");
    EXPECT_EQ(fuse->itemData().Comment, "by the door");
    EXPECT_EQ(fuse->itemData().Number, "4");

    StructTreeItem *object = add(root(), itObject, QString(), panel);
    EXPECT_EQ(object->itemData().Phase, "");  // an Object takes no property texts
    EXPECT_EQ(object->itemData().Comment, "by the door");

    // The number falls back to "1" while the texts stay empty.
    StructTreeItem *bare = add(block, itFuse);  // every control disabled
    EXPECT_EQ(bare->itemData().Phase, "");
    EXPECT_EQ(bare->itemData().Comment, "");
    EXPECT_EQ(bare->itemData().Number, "1");
}

TEST_F(ItemEditingTest, MainBondingConductorsAreAddedInOrderAndStopAtLevelTen)
{
    StructTreeItem *board = add(root(), itObject);
    // Each pass selects the board again, so the conductors become siblings rather than a chain.
    for (int type : MainBondingConductorTypes)
        add(board, type);
    QList<int> types;
    for (int i = 0; i < board->childCount(); ++i)
        types.append(board->childItem(i)->itemData().Type);
    EXPECT_EQ(types, QList<int>({34, 36, 37, 38, 39, 40, 41, 42}));
    EXPECT_EQ(board->childItem(1)->text(0), LangText("mmStrAddWaterServ_15") + "1");

    // The root is level 0, so ten nested Floors end on level 10 and a child of the last one would
    // be on level 11.
    StructTreeItem *deepest = root();
    for (int level = 1; level <= 10; ++level)
        deepest = add(deepest, itFloor);
    const int items = document.tlTreeList.count();
    UserMessages::Recorder messages;
    for (int type : MainBondingConductorTypes)
        add(deepest, type);
    // Each of the eight refused adds reports the limit itself; the first refusal doesn't silence
    // the later ones.
    EXPECT_EQ(messages.texts().size(), 8);
    EXPECT_EQ(messages.texts().value(7), LangText("msgMaxLevel_35"));
    EXPECT_EQ(document.tlTreeList.count(), items);
}

TEST_F(ItemEditingTest, RedefineAllTypesUndefinedItemsByLevel)
{
    StructTreeItem *up = root();
    QList<StructTreeItem *> chain;
    for (int level = 1; level <= 5; ++level) {
        up = add(up, itFloor);
        // The type is overwritten directly after a normal add, so the item still has whatever icon
        // a Floor got until RedefineAll runs.
        up->itemData().Type = itUndefined;
        chain.append(up);
    }
    document.Modified = false;
    RedefineAll(document);
    QList<int> types;
    for (StructTreeItem *item : chain)
        types.append(item->itemData().Type);
    // The level alone decides: 1 to 4 become Object, Block, Fuse and Connection, and level 5 has
    // no default and stays undefined.
    EXPECT_EQ(types, QList<int>({itObject, itBlock, itFuse, itConnection, itUndefined}));
    EXPECT_EQ(chain[2]->imageIndex(), ItemTypeImageIndex(itFuse));
    EXPECT_EQ(chain[4]->imageIndex(), ItemTypeImageIndex(itUndefined));
    EXPECT_TRUE(document.Modified);
}

TEST_F(ItemEditingTest, DeletingAsksFirstAndTheRootComesBackEmpty)
{
    StructTreeItem *object = add(root(), itObject, "Hall");
    add(object, itBlock);
    document.Modified = false;
    document.tlTreeList.setSelected(object);
    {
        // The inner scope ends this recorder before the one that answers Yes is created.
        UserMessages::Recorder messages(UserMessages::Answer::No);
        EXPECT_FALSE(DeleteStructureItem(document, "ENGLISH"));
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].text, "Delete  Hall ?");
        EXPECT_EQ(messages.messages()[0].caption, LangText("mbcConfirmation_20"));
    }
    EXPECT_EQ(document.tlTreeList.count(), 3);
    EXPECT_FALSE(document.Modified);

    UserMessages::Recorder messages(UserMessages::Answer::Yes);
    EXPECT_TRUE(DeleteStructureItem(document, "DEUTSCH"));
    // The language argument decides the word order only: "DEUTSCH" puts the name before the verb,
    // while the verb still comes from the loaded English file.
    EXPECT_EQ(messages.texts().value(0), "Hall  Delete ?");
    EXPECT_EQ(namesInTreeOrder(document), QStringList({"All items"}));
    EXPECT_EQ(document.tlTreeList.selected(), nullptr);

    // The previous deletion left nothing selected, so the root has to be selected explicitly.
    document.tlTreeList.setSelected(root());
    EXPECT_TRUE(DeleteStructureItem(document, "ENGLISH"));
    EXPECT_EQ(namesInTreeOrder(document), QStringList({"All items"}));
    // Deleting the root empties the tree and leaves a fresh root, so the document is never without
    // one here.
    EXPECT_EQ(root()->itemData().Type, itRoot);
    EXPECT_TRUE(document.Modified);
}

TEST_F(ItemEditingTest, DeletedAttachmentsGoToTheTrash)
{
    QTemporaryDir folder;
    // The attachment folder is derived from the document's file name, so the name has to be set
    // before folderFor is called.
    document.FileName = folder.filePath("Plant.TVX");
    const QString data = Attachments::folderFor(document.FileName);
    QDir().mkpath(data);
    document.HasAttachments = true;
    StructTreeItem *object = add(root(), itObject);
    StructTreeItem *block = add(object, itBlock);
    // The ID in the middle of the file name ties the file to its item.
    const QString photo = "Block1_" + QString::number(block->itemData().ID) + "_photo.jpg";
    writeFile(data + "/" + photo, "jpeg");
    writeFile(data + "/Object1_" + QString::number(object->itemData().ID) + "_plan.pdf", "pdf");

    UserMessages::Recorder messages(UserMessages::Answer::Yes);
    // Deleting the Block takes only its photo. The Object's plan keeps the folder and the flag
    // alive until the Object goes too.
    document.tlTreeList.setSelected(block);
    DeleteStructureItem(document, "ENGLISH");
    EXPECT_TRUE(QFileInfo::exists(data + "/Object1_" + QString::number(object->itemData().ID) + "_plan.pdf"));
    EXPECT_TRUE(document.HasAttachments);

    document.tlTreeList.setSelected(object);
    DeleteStructureItem(document, "ENGLISH");
    EXPECT_FALSE(QFileInfo::exists(data));
    EXPECT_FALSE(document.HasAttachments);
    // Both files can still be restored: the saved document names them.
    const QDir trash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files");
    const QStringList trashed = trash.entryList(QDir::Files);
    EXPECT_TRUE(trashed.contains(photo)) << trashed.join(",").toStdString();
    // Exactly one match is expected, so the trash must not hold a plan file left by another test.
    EXPECT_EQ(trashed.filter("_plan.pdf").size(), 1) << trashed.join(",").toStdString();
    // A new item of a document without attachments carries no attachment mark.
    EXPECT_EQ(add(root(), itObject)->secondImageIndex(), StructTreeItem::NoImage);
}

TEST_F(ItemEditingTest, DeletingAMeasurementRebuildsItsBlocksReport)
{
    RecordingReports reports;
    SetDocumentServices(nullptr, nullptr, nullptr, &reports);
    StructTreeItem *block = add(add(root(), itObject), itBlock, "Board");
    StructTreeItem *result = add(block, itResult);
    // The second field of each line is the code to rebuild, here 4 and then 6. The report belongs
    // to the Block above the measurement, so "Board" is named in both builds.
    result->itemData().FP_String = QStringList({"F;4;1;1;", "F;6;2;1;"});
    document.tlTreeList.setSelected(result);
    UserMessages::Recorder messages(UserMessages::Answer::Yes);
    DeleteStructureItem(document, "ENGLISH");
    // The service pointer refers to a local object, so it is cleared before the test returns. No
    // ASSERT stands between installing and clearing, since a failed one would leave the function
    // early.
    SetDocumentServices(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(reports.builds, QStringList({"Board:4:Update", "Board:6:Update"}));
    EXPECT_EQ(block->childCount(), 0);
}

}
