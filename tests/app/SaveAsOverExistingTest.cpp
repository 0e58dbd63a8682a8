/*
 * Checks what Save As does when the chosen name belongs to an existing document with attachments.
 * If another window holds that document, the name is refused with one message, and opening it a
 * second time is refused likewise. If it is closed, the person confirms, the replaced attachments
 * go to the trash, and the saved document gets just its own files under their new numbers. The
 * tests write both documents to disk, open them in the started program, take snapshots of the
 * folders and the trash, act through the real dialogs, and compare the snapshots afterwards.
 */
#include "StructureEditingFixture.h"

#include "common/LangText.h"
#include "document/DocumentCommands.h"

using namespace ShellTest;
using Press = RealMessageBoxes::Press;

namespace {

// "Source.TVX": the Object "Site" (ID 1) holding the Blocks "Board" (ID 9) and "Panel"
// (ID 20); Board may have a photo. "Target.TVX": the Object "Other site" (ID 1) holding
// the Block "Dest" (ID 2), each with a file of its own. Saved, Source's items are
// numbered Site 1, Board 2, Panel 3: Board takes the number that Dest's file carries.
class SaveAsOverExistingInTheProgram : public AttachmentsInTheProgram
{
protected:
    // An attachment's file name starts with its item's name and ID. When saving turns Board's ID 9
    // into 2, Board_9_photo.jpg therefore has to become Board_2_photo.jpg.
    const FileContents sourceAttachments{{"Board_9_photo.jpg", "photo of the board"}};
    const FileContents targetAttachments{{"Dest_2_own.txt", "own file of Dest"},
                                         {"Other site_1_map.png", "map of the other site"}};

    void writeSourceAndTarget(bool sourceHasFiles)
    {
        // The IDs 1, 9 and 20 leave gaps on purpose for the cases here: saving closes them to 1, 2
        // and 3, so a file still carrying the old number would be noticed.
        writeSource("ID: 1\r\nPID: -1\r\nBID: -1\r\nName: Site\r\nType: 1\r\n----------1\r\n"
                    "ID: 9\r\nPID: 1\r\nBID: -1\r\nName: Board\r\nType: 2\r\n----------2\r\n"
                    "ID: 20\r\nPID: 1\r\nBID: 9\r\nName: Panel\r\nType: 2\r\n----------3\r\n",
                    sourceHasFiles ? sourceAttachments : FileContents());
        // The folder itself is removed too, so that the document has no attachment folder at all
        // instead of an empty one.
        if (!sourceHasFiles) {
            ASSERT_TRUE(QDir(sourceFiles()).removeRecursively());
        }
        writeFileContent(target(), documentText("ID: 1\r\nPID: -1\r\nBID: -1\r\nName: Other site\r\nType: 1\r\n----------1\r\n"
                                                "ID: 2\r\nPID: 1\r\nBID: -1\r\nName: Dest\r\nType: 2\r\n----------2\r\n"));
        QDir().mkpath(targetFiles());
        for (auto it = targetAttachments.cbegin(); it != targetAttachments.cend(); ++it)
            writeFileContent(targetFiles() + QLatin1Char('/') + it.key(), it.value());
    }

    // The replaced document's files by where they were: what the trash must hold of them.
    FileContents targetFilesByPath() const
    {
        // Full paths are the keys because a trashed file is compared together with the place it
        // came from.
        FileContents byPath;
        for (auto it = targetAttachments.cbegin(); it != targetAttachments.cend(); ++it)
            byPath.insert(targetFiles() + QLatin1Char('/') + it.key(), it.value());
        return byPath;
    }
};

// The ways one file is named.
enum class Spelling { SameName, LinkToTheFile, LinkedFolder };

enum class Command { SaveAs, Open };

struct HeldFileCase
{
    const char *name;
    Command command;
    Spelling spelling;
};

void PrintTo(const HeldFileCase &c, std::ostream *os)
{
    *os << c.name;
}

class AnotherWindowsFile : public SaveAsOverExistingInTheProgram, public ::testing::WithParamInterface<HeldFileCase>
{
protected:
    // The two link cases create the link on disk, so this must run before a test takes its
    // snapshot of the documents folder; otherwise the link would count as a change.
    QString spelled(Spelling spelling)
    {
        switch (spelling) {
        case Spelling::SameName:
            return target();
        case Spelling::LinkToTheFile: {
            const QString link = documentsFolder() + QStringLiteral("/Link.TVX");
            EXPECT_TRUE(QFile::link(target(), link));
            return link;
        }
        case Spelling::LinkedFolder: {
            const QString link = documentsFolder() + QStringLiteral("/linked");
            // The link lies in the documents folder and points back to that same folder, so
            // linked/Target.TVX is Target.TVX reached by another path.
            EXPECT_TRUE(QFile::link(documentsFolder(), link));
            return link + QStringLiteral("/Target.TVX");
        }
        }
        return QString();
    }
};

// The names become part of the test names, for which GoogleTest accepts only letters and digits
// here.
const HeldFileCase HeldFileCases[] = {
    {"SaveAsSameName", Command::SaveAs, Spelling::SameName},
    {"SaveAsThroughALinkToTheFile", Command::SaveAs, Spelling::LinkToTheFile},
    {"SaveAsThroughALinkedFolder", Command::SaveAs, Spelling::LinkedFolder},
    {"OpenSameName", Command::Open, Spelling::SameName},
    {"OpenThroughALinkToTheFile", Command::Open, Spelling::LinkToTheFile},
};

struct OverwriteCase
{
    const char *name;
    bool sourceHasFiles;
    QStringList deleted;                 // in the source's window before the Save As
    QMap<QString, QStringList> menus;    // every item of the saved document with its attachment menu
    FileContents targetFolder;           // the saved document's attachment folder
};

void PrintTo(const OverwriteCase &c, std::ostream *os)
{
    *os << c.name;
}

class SavedOverAClosedDocument : public SaveAsOverExistingInTheProgram,
                                 public ::testing::WithParamInterface<OverwriteCase>
{
};

// The first two cases end without attachments by different ways, one with no folder from the start
// and one with its only file deleted before saving. In the third the photo moves from number 9 to
// 2, the number that Dest's file had in the replaced document.
const OverwriteCase OverwriteCases[] = {
    {"NeverHadAttachments", false, {}, {{"Site", {}}, {"Board", {}}, {"Panel", {}}}, {}},
    {"AttachmentsAllDeleted", true, {"Board"}, {{"Site", {}}, {"Panel", {}}}, {}},
    {"WithAttachments", true, {},
     {{"Site", {}}, {"Board", {"Board_2_photo.jpg"}}, {"Panel", {}}},
     {{"Board_2_photo.jpg", "photo of the board"}}},
};

}

TEST_P(AnotherWindowsFile, IsRefusedWithOneMessageAndNothingOnDiskChanges)
{
    const HeldFileCase &c = GetParam();
    writeSourceAndTarget(true);
    const QString path = spelled(c.spelling);
    auto main = start();
    TfrmChildForm *from = DocumentCommands::FileOpenAccept(source());
    // Opening the target under its plain name makes this window its holder; the case's own
    // spelling is used only for the attempt that must be refused.
    TfrmChildForm *to = DocumentCommands::FileOpenAccept(target());
    ASSERT_TRUE(from && to);
    // Each window has something that closing without saving undoes.
    deleteNamed(from, "Board");
    deleteNamed(to, "Dest");
    // The snapshots come after the deletions, because deleting Dest has already moved its file to
    // the trash. From here on nothing may change until the refusal has been checked.
    const FileContents onDisk = everythingUnder(documentsFolder());
    const FileContents trash = TrashContents::all();

    std::vector<RealMessageBoxes::SeenBox> seen;
    if (c.command == Command::SaveAs) {
        seen = trySaveAs(*main, from, path, {Press::Ok});
    } else {
        RealMessageBoxes boxes{Press::Ok};
        // The same helper answers the Open dialog with the path. It and the boxes must exist
        // before trigger(), which returns only when the dialogs are done.
        SaveDialogAnswer answer(path);
        main->action("mmFileOpen")->trigger();
        seen = boxes.seen();
    }

    // This is an ASSERT because the lines below read the first box.
    ASSERT_EQ(seen.size(), 1u) << "one message, and no question whether to replace the file";
    const QStringList lines = seen[0].text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << seen[0].text.toStdString();
    EXPECT_EQ(lines[0], LangText(c.command == Command::SaveAs ? "msgSaveOverOpenDoc_50" : "msgDocAlreadyOpen_50"));
    // The message may name the file through the link, so both paths are resolved to the real file
    // before they are compared.
    EXPECT_EQ(QFileInfo(lines[1]).canonicalFilePath(), QFileInfo(target()).canonicalFilePath()) << "names the file";
    EXPECT_EQ(everythingUnder(documentsFolder()), onDisk) << "both documents, their files and folders as they were";
    EXPECT_EQ(TrashContents::all(), trash);
    EXPECT_EQ(main->DocumentWindows(), QList<TfrmChildForm *>({from, to}));
    EXPECT_EQ(from->document().FileName, source());
    EXPECT_EQ(from->windowTitle(), QStringLiteral("Source.TVX"));
    EXPECT_TRUE(from->document().Modified);

    // Each window saves and discards as before.
    save(*main, to);
    closeAnswering(*main, from, {Press::No});
    EXPECT_EQ(contentsOf(sourceFiles()), sourceAttachments) << "back under its old name";
    EXPECT_EQ(contentsOf(targetFiles()), FileContents({{"Other site_1_map.png", "map of the other site"}}));
    // The earlier snapshot already holds Dest's file, so an empty difference means that neither
    // saving nor discarding put anything more in the trash.
    EXPECT_EQ(TrashContents::trashedSince(trash), FileContents()) << "Dest's file stays in the trash, where its Delete put it";
    closeAnswering(*main, to, {});
    expectMenusOf(source(), {{"Site", {}}, {"Board", {"Board_9_photo.jpg"}}, {"Panel", {}}});
    expectMenusOf(target(), {{"Other site", {"Other site_1_map.png"}}});
}

INSTANTIATE_TEST_SUITE_P(Cases, AnotherWindowsFile, ::testing::ValuesIn(HeldFileCases),
                         [](const ::testing::TestParamInfo<HeldFileCase> &info) { return std::string(info.param.name); });

// After the refusal the dialog stays open, and the person saves under another name.
TEST_F(SaveAsOverExistingInTheProgram, ARefusedNameLeavesTheDialogOpenForAnother)
{
    writeSourceAndTarget(true);
    auto main = start();
    TfrmChildForm *from = DocumentCommands::FileOpenAccept(source());
    TfrmChildForm *to = DocumentCommands::FileOpenAccept(target());
    ASSERT_TRUE(from && to);
    const FileContents targetBefore = everythingUnder(targetFiles());
    const QByteArray targetDocument = fileContent(target());
    const QString other = documentsFolder() + QStringLiteral("/Other.TVX");

    // The target was opened last, so the source's window has to come to the front before Save As
    // is triggered from the main window.
    bringToFront(*main, from);
    std::vector<RealMessageBoxes::SeenBox> seen;
    {
        RealMessageBoxes boxes{Press::Ok};
        // The dialog gets two names in turn: the first is refused and the second accepted, within
        // a single Save As.
        SaveDialogAnswer answer(QStringList{target(), other});
        main->action("mmFileSaveAs")->trigger();
        seen = boxes.seen();
    }

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].text.startsWith(LangText("msgSaveOverOpenDoc_50")));
    EXPECT_EQ(from->document().FileName, other);
    EXPECT_FALSE(from->document().Modified);
    // The new document was numbered afresh, so Board's photo carries 2 here.
    EXPECT_EQ(contentsOf(Attachments::folderFor(other)), FileContents({{"Board_2_photo.jpg", "photo of the board"}}));
    EXPECT_EQ(fileContent(target()), targetDocument);
    EXPECT_EQ(everythingUnder(targetFiles()), targetBefore);
}

TEST_P(SavedOverAClosedDocument, EveryItemHasJustItsOwnFilesAndTheReplacedOnesAreInTheTrash)
{
    const OverwriteCase &c = GetParam();
    writeSourceAndTarget(c.sourceHasFiles);
    auto main = start();
    TfrmChildForm *window = DocumentCommands::FileOpenAccept(source());
    ASSERT_NE(window, nullptr);
    const FileContents trash = TrashContents::all();
    // The trash snapshot was taken before these deletions. Board's photo is expected among the
    // trashed files neither here nor later, so by the end only the replaced document's files may
    // be new there.
    for (const QString &name : c.deleted)
        deleteNamed(window, name);

    const auto seen = saveAs(*main, window, target(), {Press::Yes});  // the dialog asks before it replaces Target.TVX

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(contentsOf(targetFiles()), c.targetFolder);
    // A document saved without attachments must leave no empty folder behind, so the folder exists
    // exactly when the case expects files in it.
    EXPECT_EQ(QFileInfo::exists(targetFiles()), !c.targetFolder.isEmpty());
    EXPECT_EQ(TrashContents::trashedSince(trash), targetFilesByPath()) << "each replaced file with the trash's record of where it was";
    EXPECT_EQ(contentsOf(sourceFiles()), c.sourceHasFiles ? sourceAttachments : FileContents())
        << "the old file keeps its own";
    // No presses are given, because a document that has just been saved closes without a question.
    closeAnswering(*main, window, {});
    expectMenusOf(target(), c.menus);
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedOverAClosedDocument, ::testing::ValuesIn(OverwriteCases),
                         [](const ::testing::TestParamInfo<OverwriteCase> &info) { return std::string(info.param.name); });

// The trash cannot take a file whose name leaves no room for the trash's record of it.
TEST_F(SaveAsOverExistingInTheProgram, WhenAReplacedFileCannotGoToTheTrashNothingIsSaved)
{
    writeSourceAndTarget(true);
    // The name takes 7 + 239 + 4 = 250 bytes. Linux file systems commonly allow 255 for a name,
    // and the trash's record adds .trashinfo, 10 more, so the file itself can exist but its record
    // cannot. The start Dest_2_ makes it an attachment of Dest.
    const QString longName = QStringLiteral("Dest_2_") + QString(239, QLatin1Char('x')) + QStringLiteral(".txt");
    ASSERT_EQ(QFile::encodeName(longName).size(), 250);
    writeFileContent(targetFiles() + QLatin1Char('/') + longName, "long named file of Dest");
    auto main = start();
    TfrmChildForm *window = DocumentCommands::FileOpenAccept(source());
    ASSERT_NE(window, nullptr);
    // This gives the window an unsaved change that the failed save has to keep. Panel has no
    // files, so the deletion itself puts nothing in the trash.
    deleteNamed(window, "Panel");
    const FileContents onDisk = everythingUnder(documentsFolder());
    const FileContents trash = TrashContents::all();

    // Yes answers the question whether to replace the file, and Ok closes the message that the
    // save could not go through.
    const auto seen = trySaveAs(*main, window, target(), {Press::Yes, Press::Ok});

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].text, LangText("msgReplacedFolderKept_50") + QLatin1Char('\n') + targetFiles());
    // Target's other two files have short names that the trash could take, yet they must be in
    // place as well: either all the replaced files go or none does.
    EXPECT_EQ(everythingUnder(documentsFolder()), onDisk);
    EXPECT_EQ(TrashContents::all(), trash);
    EXPECT_EQ(window->document().FileName, source());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Source.TVX"));
    EXPECT_TRUE(window->document().Modified);
    // No discards the deletion of Panel, which is still unsaved because the save failed.
    closeAnswering(*main, window, {Press::No});
    // Both of Dest's files are still in its menu, the long named one included, so the target can
    // be used as before.
    expectMenusOf(target(), {{"Other site", {"Other site_1_map.png"}}, {"Dest", {"Dest_2_own.txt", longName}}});
}
