/*
 * Follows attachment files when items that own them are dragged between documents, deleted,
 * renamed, saved or discarded. A file belongs to an item through the number in its name, so a move
 * into another document must rename it, and a discard must give it back under its old name if the
 * source can still take it. The fixture prepares three saved documents on disk; each row of Cases
 * runs its steps on them, and one parameterised test compares the folders and the list of files
 * that could not go back. A separate test covers the renumbering done by a save.
 */
#include "DocumentTestSupport.h"

#include "common/UserMessages.h"
#include "document/AttachmentFolder.h"
#include "document/AttachmentReturns.h"
#include "document/DocumentReader.h"
#include "document/DocumentSaver.h"
#include "document/ItemAdding.h"
#include "document/ItemDeleting.h"
#include "document/ItemMoving.h"
#include "document/ItemRenaming.h"

#include <QMap>

#include <functional>

using namespace DocumentTest;

namespace {

using FileContents = QMap<QString, QByteArray>;

const FileContents Originals{{"Board_2_plan.pdf", "plan of the board"}, {"F1_3_test.txt", "test sheet of F1"}};
// The same contents under the numbers Target gives out; comparing contents as well as names shows
// that the files were not swapped.
const FileContents InTarget{{"Board_3_plan.pdf", "plan of the board"}, {"F1_4_test.txt", "test sheet of F1"}};

// Three saved documents in one folder. Source: Site (1) > Board (2) > F1 (3), Board and F1
// with a file each. Target: Other (1), Spare (2), so moved items there take 3 and 4.
// Third: Third (1), Spare (2), Spare (3), so moved items there take 4 and 5.
struct MovedAttachments : ::testing::Test
{
    void SetUp() override
    {
        useEnglish();
        source = makeDocument("Source.TVX", {"Site"});
        StructTreeItem *board = add(*source, object(*source), itBlock, "Board");
        add(*source, board, itFuse, "F1");
        target = makeDocument("Target.TVX", {"Other", "Spare"});
        third = makeDocument("Third.TVX", {"Third", "Spare", "Spare"});
        for (const auto &[document, name] : {std::pair{&source, "Source.TVX"}, {&target, "Target.TVX"}, {&third, "Third.TVX"}})
            ASSERT_TRUE(DocumentSaver::save(**document, folder.filePath(name)).ok);
        // The files are written after the save and before the reopening: the save then meets no
        // files to rename, and the reading finds them and marks their items.
        QDir().mkpath(filesOf(*source));
        for (auto it = Originals.cbegin(); it != Originals.cend(); ++it)
            writeFile(filesOf(*source) + QLatin1Char('/') + it.key(), it.value());
        // As opened in the program: bound to their files, items with files marked.
        for (std::unique_ptr<StructureDocument> *document : {&source, &target, &third})
            *document = reopen(**document);
    }

    std::unique_ptr<StructureDocument> makeDocument(const QString &fileName, const QStringList &objects)
    {
        auto document = std::make_unique<StructureDocument>();
        AddStructureItem(*document, itObject);  // the root
        for (const QString &name : objects)
            add(*document, document->tlTreeList.root(), itObject, name);
        document->FileName = folder.filePath(fileName);
        return document;
    }
    // Reads the saved file into a fresh document, which drops the state of the one built by hand.
    // FileName is set before the reading and HasFile after it.
    static std::unique_ptr<StructureDocument> reopen(const StructureDocument &saved)
    {
        auto document = std::make_unique<StructureDocument>();
        document->FileName = saved.FileName;
        EXPECT_TRUE(DocumentReader::readFile(*document, saved.FileName).ok);
        document->HasFile = true;
        return document;
    }
    static StructTreeItem *add(StructureDocument &document, StructTreeItem *parent, int type, const QString &name)
    {
        // AddStructureItem puts the new item below the selected one, so the parent must be
        // selected first.
        document.tlTreeList.setSelected(parent);
        StructTreeItem *item = AddStructureItem(document, type);
        item->setName(name);
        return item;
    }
    static StructTreeItem *object(StructureDocument &document) { return document.tlTreeList.root()->childItem(0); }
    static StructTreeItem *board(StructureDocument &document)
    {
        // The walk runs to the end, so the last item named Board wins; without one the result is
        // null.
        StructTreeItem *found = nullptr;
        document.tlTreeList.forEachItem([&](StructTreeItem *each) {
            if (each->itemData().Name == QLatin1String("Board"))
                found = each;
        });
        return found;
    }
    static QString filesOf(const StructureDocument &document) { return Attachments::folderFor(document.FileName); }
    // A folder that does not exist lists no files, so a missing folder and an empty one both
    // compare equal to an empty map.
    static FileContents contentsOf(const StructureDocument &document)
    {
        FileContents contents;
        for (const QString &name : QDir(filesOf(document)).entryList(QDir::Files | QDir::Hidden))
            contents.insert(name, fileBytes(filesOf(document) + QLatin1Char('/') + name));
        return contents;
    }

    // Drags Board from one document onto the last Object of another (or of the same one).
    static void moveBoard(StructureDocument &from, StructureDocument &to)
    {
        // DropItem is not told which item to move; it takes what is selected in the source tree.
        from.tlTreeList.setSelected(board(from));
        StructTreeItem *root = to.tlTreeList.root();
        // A failed ASSERT leaves this helper and not the calling step, so the case goes on and its
        // folder checks still run.
        ASSERT_TRUE(DropItem({&from, &to, root->childItem(root->childCount() - 1), false}));
    }
    void discard(StructureDocument &document) { kept += AttachmentReturns::returnAll(document).keptHere; }
    static void deleteBoard(StructureDocument &document)
    {
        document.tlTreeList.setSelected(board(document));
        // Answers Yes to questions put to the user until the method ends, so the deletion needs no
        // dialog.
        UserMessages::Recorder answers(UserMessages::Answer::Yes);
        ASSERT_TRUE(DeleteStructureItem(document, QString()));
    }

    QTemporaryDir folder;
    std::unique_ptr<StructureDocument> source, target, third;
    QStringList kept;  // files that could not go back, over all discards
};

struct MoveCase
{
    const char *name;
    std::function<void(MovedAttachments &)> steps;
    FileContents sourceFiles;  // expected afterwards
    FileContents targetFiles;
    QStringList kept;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const MoveCase &c, std::ostream *os)
{
    *os << c.name;
}

class MovedAttachmentsCases : public MovedAttachments, public ::testing::WithParamInterface<MoveCase>
{
};

// Each row gives the steps, the files expected in Source, those expected in Target, and the files
// reported as kept. Third is expected to end empty in every row.
const MoveCase Cases[] = {
    {"MovedOnToAThirdDocument",
     [](MovedAttachments &t) {
         t.moveBoard(*t.source, *t.target);
         t.moveBoard(*t.target, *t.third);
         t.discard(*t.target);  // Target's file never held Board: the files go straight back to Source
         t.discard(*t.third);
     },
     Originals, {}, {}},
    {"MovedBackToTheSource",
     [](MovedAttachments &t) {
         t.moveBoard(*t.source, *t.target);
         t.moveBoard(*t.target, *t.source);
         t.discard(*t.target);
         t.discard(*t.source);
     },
     Originals, {}, {}},
    {"DeletedInTheTarget",  // the files go back at once, not to the trash
     [](MovedAttachments &t) {
         t.moveBoard(*t.source, *t.target);
         t.deleteBoard(*t.target);
         ASSERT_TRUE(DocumentSaver::save(*t.target, t.target->FileName).ok);
     },
     Originals, {}, {}},
    {"DeletedInTheTargetAfterTheSourceWasSaved",  // no way home: discarding the delete brings them back
     [](MovedAttachments &t) {
         t.moveBoard(*t.source, *t.target);
         ASSERT_TRUE(DocumentSaver::save(*t.source, t.source->FileName).ok);
         t.deleteBoard(*t.target);
         t.discard(*t.target);
     },
     {}, InTarget, {"Board_3_plan.pdf", "F1_4_test.txt"}},
    {"MovedBackThenDeletedInTheSource",  // Source's file still holds Board: its files stay for it
     [](MovedAttachments &t) {
         t.moveBoard(*t.source, *t.target);
         t.moveBoard(*t.target, *t.source);
         t.deleteBoard(*t.source);
         t.discard(*t.source);
     },
     Originals, {}, {}},
    {"RenamedInTheTarget",
     [](MovedAttachments &t) {
         t.moveBoard(*t.source, *t.target);
         StructTreeItem *moved = t.board(*t.target);
         moved->setName(QStringLiteral("Main board"));
         // setName changes the tree; this call renames the files. The discard has to find them
         // under the new name and still restore Board_2_plan.pdf.
         RenameItemAttachments(*t.target, moved);
         ASSERT_TRUE(QFileInfo::exists(t.filesOf(*t.target) + "/Main board_3_plan.pdf"));
         t.discard(*t.target);
     },
     Originals, {}, {}},
    {"SourceFolderRemovedAfterTheMove",
     [](MovedAttachments &t) {
         t.moveBoard(*t.source, *t.target);
         // rmdir removes nothing but an empty folder, so this also proves that the move took the
         // files out. The discard must create the folder again.
         ASSERT_TRUE(QDir().rmdir(t.filesOf(*t.source)));
         t.discard(*t.target);
     },
     Originals, {}, {}},
    {"SourceFileRemoved",
     [](MovedAttachments &t) {
         t.moveBoard(*t.source, *t.target);
         ASSERT_TRUE(QFile::remove(t.source->FileName));
         t.discard(*t.target);
     },
     {}, InTarget, {"Board_3_plan.pdf", "F1_4_test.txt"}},
    {"SourceSavedSinceTheMove",
     [](MovedAttachments &t) {
         t.moveBoard(*t.source, *t.target);
         // The saved Source no longer holds Board, so files sent back there would belong to no
         // item; they stay in Target and are reported as kept.
         ASSERT_TRUE(DocumentSaver::save(*t.source, t.source->FileName).ok);
         t.discard(*t.target);
     },
     {}, InTarget, {"Board_3_plan.pdf", "F1_4_test.txt"}},
    {"ReturnPlaceTaken",
     [](MovedAttachments &t) {
         t.moveBoard(*t.source, *t.target);
         // Takes the old name of one file. F1's file still goes home, while Board's stays in
         // Target and must not overwrite the newcomer.
         writeFile(t.filesOf(*t.source) + "/Board_2_plan.pdf", "another plan");
         t.discard(*t.target);
     },
     {{"Board_2_plan.pdf", "another plan"}, {"F1_3_test.txt", "test sheet of F1"}},
     {{"Board_3_plan.pdf", "plan of the board"}},
     {"Board_3_plan.pdf"}},
    {"TargetSaved",  // saved, Target numbers Board and F1 as they were moved in: 3 and 4
     [](MovedAttachments &t) {
         t.moveBoard(*t.source, *t.target);
         ASSERT_TRUE(DocumentSaver::save(*t.target, t.target->FileName).ok);
         // After the save the move is final: the discards give nothing back and report nothing as
         // kept.
         t.discard(*t.target);
         t.discard(*t.source);
     },
     {}, InTarget, {}},
    {"TargetFolderThereButEmpty",  // saving carries the files along: Board and F1 become 2 and 3
     [](MovedAttachments &t) {
         QDir().mkpath(t.filesOf(*t.target));
         t.source->tlTreeList.setSelected(t.board(*t.source));
         // Drops onto the first Object instead of the last. In tree order that gives Other 1,
         // Board 2, F1 3 and Spare 4, so after the save the names match those in Originals again.
         ASSERT_TRUE(DropItem({t.source.get(), t.target.get(), t.object(*t.target), false}));
         ASSERT_TRUE(DocumentSaver::save(*t.target, t.target->FileName).ok);
     },
     {}, Originals, {}},
    {"TargetFolderHoldsAFileOfNoItem",  // 3 is carried by a file there: Board and F1 take 4 and 5
     [](MovedAttachments &t) {
         QDir().mkpath(t.filesOf(*t.target));
         writeFile(t.filesOf(*t.target) + "/Board_3_plan.pdf", "plan of an item long gone");
         t.target = t.reopen(*t.target);
         t.moveBoard(*t.source, *t.target);
     },
     {},
     {{"Board_3_plan.pdf", "plan of an item long gone"},
      {"Board_4_plan.pdf", "plan of the board"},
      {"F1_5_test.txt", "test sheet of F1"}},
     {}},
    {"MovedWithinOneDocument",  // the item keeps its number and its files their names
     [](MovedAttachments &t) {
         t.add(*t.source, t.source->tlTreeList.root(), itObject, QStringLiteral("Annex"));
         t.source->tlTreeList.setSelected(t.board(*t.source));
         ASSERT_TRUE(DropItem({t.source.get(), t.source.get(), t.source->tlTreeList.root()->childItem(1), false}));
         // No file changes its name or folder here, so nothing may be recorded for a discard to
         // undo.
         EXPECT_TRUE(t.source->FileChanges.isEmpty());
         t.discard(*t.source);
     },
     Originals, {}, {}},
};

}

TEST_P(MovedAttachmentsCases, EveryFileEndsWithTheItemThatOwnsIt)
{
    ASSERT_EQ(contentsOf(*source), Originals);
    GetParam().steps(*this);
    EXPECT_EQ(contentsOf(*source), GetParam().sourceFiles);
    EXPECT_EQ(contentsOf(*target), GetParam().targetFiles);
    EXPECT_TRUE(contentsOf(*third).isEmpty());
    QStringList sortedKept = kept;
    // Sorted so that the order in which the discards report names does not matter; the expected
    // lists are written in sorted order.
    sortedKept.sort();
    EXPECT_EQ(sortedKept, GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Moves, MovedAttachmentsCases, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<MoveCase> &info) { return std::string(info.param.name); });

TEST_F(MovedAttachments, SavingKeepsFilesOfNoItemOutOfTheWayOfTheNewNumbers)
{
    // A file of no item under number 5, and a Fuse added as item 4 (Site 1, Board 2, F1 3):
    // the save numbers the items 1..4 again, and the file must not become the Fuse's.
    writeFile(filesOf(*source) + "/Old_4_note.txt", "note of an item long gone");
    StructTreeItem *fuse = add(*source, board(*source), itFuse, "F2");
    ASSERT_EQ(fuse->itemData().ID, 5) << "4 is carried by a file";
    // Saving numbers the items in tree order, so F2 drops from 5 to 4, the number in
    // Old_4_note.txt.
    ASSERT_TRUE(DocumentSaver::save(*source, source->FileName).ok);
    ASSERT_EQ(fuse->itemData().ID, 4);

    const auto reopened = reopen(*source);
    reopened->tlTreeList.forEachItem([&](StructTreeItem *each) {
        // Files are looked up by number, so F2 would be handed the old note here if the save had
        // left that file's name as it was.
        const QStringList files = Attachments::itemFiles(each->itemData().ID, filesOf(*reopened));
        const QStringList expected = each->itemData().Name == QLatin1String("Board") ? QStringList{"Board_2_plan.pdf"}
            : each->itemData().Name == QLatin1String("F1")                            ? QStringList{"F1_3_test.txt"}
                                                                                      : QStringList{};
        EXPECT_EQ(files, expected) << each->itemData().Name.toStdString();
    });
    const FileContents contents = contentsOf(*source);
    // The note must survive, but its new name is left open: count and content are checked, not the
    // key.
    EXPECT_EQ(contents.size(), 3);
    EXPECT_TRUE(contents.values().contains("note of an item long gone"));
}
