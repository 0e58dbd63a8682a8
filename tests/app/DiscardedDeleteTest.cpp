#include "StructureEditingFixture.h"

#include "common/LangText.h"
#include "document/DocumentCommands.h"

using namespace ShellTest;
using Press = RealMessageBoxes::Press;

namespace {

// The ways a person closes a document without saving.
enum class Road { FileClose, WindowCloseBox, ProgramExit };

// "Source.TVX": the Object "Site" (ID 1) holding the Block "Board" (ID 9) with the Fuse
// "F1" (ID 12), and the Block "Panel" (ID 20). Board has two attachment files, F1 and
// Panel one each. Items are deleted through the tree's popup menu, answered Ja.
class DiscardedDeleteInTheProgram : public AttachmentsInTheProgram
{
protected:
    const FileContents attachments{{"Board_9_photo.jpg", "photo of the board"},
                                   {"Board_9_plan.pdf", "plan of the board"},
                                   {"F1_12_test.txt", "test sheet of F1"},
                                   {"Panel_20_scan.png", "scan of the panel"}};
    // What the attachment menu of each item lists.
    const QMap<QString, QStringList> entriesByItem{{"Site", {}},
                                                   {"Board", {"Board_9_photo.jpg", "Board_9_plan.pdf"}},
                                                   {"F1", {"F1_12_test.txt"}},
                                                   {"Panel", {"Panel_20_scan.png"}}};

    std::unique_ptr<TfrmMainForm> startWithSource()
    {
        writeSource("ID: 1\r\nPID: -1\r\nBID: -1\r\nName: Site\r\nType: 1\r\n----------1\r\n"
                    "ID: 9\r\nPID: 1\r\nBID: -1\r\nName: Board\r\nType: 2\r\n----------2\r\n"
                    "ID: 12\r\nPID: 9\r\nBID: -1\r\nName: F1\r\nType: 5\r\n----------3\r\n"
                    "ID: 20\r\nPID: 1\r\nBID: -1\r\nName: Panel\r\nType: 2\r\n----------4\r\n",
                    attachments);
        auto main = start();
        window = DocumentCommands::FileOpenAccept(source());
        EXPECT_NE(window, nullptr);
        return main;
    }

    void deleteItem(const QString &name) { deleteNamed(window, name); }

    QString besideSource(const QString &fileName) const { return QFileInfo(source()).dir().filePath(fileName); }

    // Reopened, the source holds just the items named, each listing its files in its
    // attachment menu.
    void expectMenusOfReopened(const QMap<QString, QStringList> &entriesByItem) { expectMenusOf(source(), entriesByItem); }

    void discard(TfrmMainForm &main, Road road)
    {
        switch (road) {
        case Road::FileClose:
            closeAnswering(main, window, {Press::No});
            break;
        case Road::WindowCloseBox: {
            RealMessageBoxes boxes{Press::No};
            qobject_cast<QMdiSubWindow *>(window->parentWidget())->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            break;
        }
        case Road::ProgramExit: {
            RealMessageBoxes boxes{Press::Yes, Press::No};  // end the program; do not save
            EXPECT_TRUE(closeMainWindow(main));
            break;
        }
        }
    }

    TfrmChildForm *window = nullptr;
};

struct DeleteCase
{
    const char *name;
    QStringList deleted;       // in this order
    bool folderGoes;           // the last attachment file goes, and the folder with it
    bool folderHoldsMore;      // besides the attachment files, a folder of notes
    Road road;                 // how the document is closed without saving
};

void PrintTo(const DeleteCase &c, std::ostream *os)
{
    *os << c.name;
}

class DeletedThenDiscarded : public DiscardedDeleteInTheProgram, public ::testing::WithParamInterface<DeleteCase>
{
};

const DeleteCase DeleteCases[] = {
    {"OneItem", {"F1"}, false, false, Road::FileClose},
    {"BranchWithChildren", {"Board"}, false, false, Road::WindowCloseBox},
    {"TwoDeletions", {"F1", "Panel"}, false, false, Road::FileClose},
    {"LastItemsWithFiles", {"Board", "Panel"}, true, false, Road::ProgramExit},
    {"WholeStructureFolderHoldingMore", {"Site"}, true, true, Road::FileClose},
};

// What holds the old name of a deleted file when the document closes without saving, or is
// saved under another name (the old file keeps naming the deleted file).
enum class NameHolder { ANewFile, ALinkLeadingNowhere };

struct NameTakenCase
{
    const char *name;
    const char *language;
    NameHolder holder;
    bool savedAs;   // saved under another name instead of closed without saving
};

void PrintTo(const NameTakenCase &c, std::ostream *os)
{
    *os << c.name;
}

class NameTakenMeanwhile : public DiscardedDeleteInTheProgram, public ::testing::WithParamInterface<NameTakenCase>
{
};

const NameTakenCase NameTakenCases[] = {
    {"ENGLISH", "ENGLISH", NameHolder::ANewFile, false},
    {"NEDERLANDS", "NEDERLANDS", NameHolder::ANewFile, false},
    {"LinkLeadingNowhere", "ENGLISH", NameHolder::ALinkLeadingNowhere, false},
    {"SavedAsAnotherName", "ENGLISH", NameHolder::ANewFile, true},
};

// Saving to the document's own file: the Save button, or Save As with its own name typed again.
enum class OwnFileSave { SaveCommand, SaveAsItsOwnName };

class SavedToItsOwnFile : public DiscardedDeleteInTheProgram, public ::testing::WithParamInterface<OwnFileSave>
{
};

struct SaveAsCase
{
    const char *name;
    QStringList deleted;
    FileContents saved;   // the attachment folder of the new file
};

void PrintTo(const SaveAsCase &c, std::ostream *os)
{
    *os << c.name;
}

class DeletedThenSavedAs : public DiscardedDeleteInTheProgram, public ::testing::WithParamInterface<SaveAsCase>
{
};

// Saved, the items left are numbered in tree order from 1: with Board and F1 gone, Panel is 2.
const SaveAsCase SaveAsCases[] = {
    {"SomeFilesGo", {"Board"}, {{"Panel_2_scan.png", "scan of the panel"}}},
    {"EveryFileGoes", {"F1", "Board", "Panel"}, {}},
};

// What happened in the trash after Delete and before the document closes without saving:
// it was emptied, and maybe another file of the deleted file's name was put in it since.
enum class TrashedSince { Nothing, SameNameFromAnotherFolder, SameNameFromTheSamePlace };

struct EmptiedTrashCase
{
    const char *name;
    TrashedSince trashedSince;
    bool oldNameTaken;   // a new file holds the deleted file's name in the attachment folder
};

void PrintTo(const EmptiedTrashCase &c, std::ostream *os)
{
    *os << c.name;
}

class TrashEmptiedAfterDelete : public DiscardedDeleteInTheProgram,
                                public ::testing::WithParamInterface<EmptiedTrashCase>
{
};

const EmptiedTrashCase EmptiedTrashCases[] = {
    {"NothingTrashedSince", TrashedSince::Nothing, false},
    {"SameNameFromAnotherFolder", TrashedSince::SameNameFromAnotherFolder, false},
    {"SameNameFromTheSamePlace", TrashedSince::SameNameFromTheSamePlace, false},
    {"SameNameWhileTheOldNameIsTaken", TrashedSince::SameNameFromAnotherFolder, true},
};

}

TEST_P(DeletedThenDiscarded, BringsBackEveryAttachmentFile)
{
    const DeleteCase &c = GetParam();
    const QString notes = sourceFiles() + QStringLiteral("/notes/readme.txt");
    if (c.folderHoldsMore) {
        QDir().mkpath(QFileInfo(notes).path());
        writeFileContent(notes, "notes on the site");
    }
    auto main = startWithSource();
    ASSERT_NE(window, nullptr);
    const QStringList trashBefore = TrashContents::entries();

    for (const QString &name : c.deleted)
        deleteItem(name);
    ASSERT_NE(contentsOf(sourceFiles()), attachments) << "Delete takes the files out at once";
    ASSERT_EQ(QFileInfo::exists(sourceFiles()), !c.folderGoes);
    discard(*main, c.road);
    ASSERT_TRUE(main->DocumentWindows().isEmpty());

    EXPECT_EQ(contentsOf(sourceFiles()), attachments) << "back under their old names, unchanged";
    if (c.folderHoldsMore) {
        EXPECT_EQ(fileContent(notes), "notes on the site");
    }
    EXPECT_EQ(TrashContents::entries(), trashBefore) << "no file, and no record of one, is left in the trash";
    expectMenusOfReopened(entriesByItem);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeletedThenDiscarded, ::testing::ValuesIn(DeleteCases),
                         [](const ::testing::TestParamInfo<DeleteCase> &info) { return std::string(info.param.name); });

TEST_P(SavedToItsOwnFile, WhatWasSavedStaysDeleted)
{
    auto main = startWithSource();
    ASSERT_NE(window, nullptr);
    const FileContents trashBefore = TrashContents::all();
    deleteItem("Panel");
    // Numbers the items in tree order: Site 1, Board 2, F1 3.
    if (GetParam() == OwnFileSave::SaveCommand)
        save(*main, window);
    else
        saveAs(*main, window, source(), {Press::Yes});  // the dialog asks before it replaces the file
    deleteItem("F1");
    closeAnswering(*main, window, {Press::No});

    const FileContents saved{{"Board_2_photo.jpg", "photo of the board"},
                             {"Board_2_plan.pdf", "plan of the board"},
                             {"F1_3_test.txt", "test sheet of F1"}};
    EXPECT_EQ(contentsOf(sourceFiles()), saved);
    EXPECT_EQ(TrashContents::trashedSince(trashBefore), FileContents({{sourceFiles() + QStringLiteral("/Panel_20_scan.png"), "scan of the panel"}}))
        << "the saved deletion can still be undone by hand; the save itself put nothing in the trash";
    expectMenusOfReopened({{"Site", {}}, {"Board", {"Board_2_photo.jpg", "Board_2_plan.pdf"}}, {"F1", {"F1_3_test.txt"}}});
}

INSTANTIATE_TEST_SUITE_P(Ways, SavedToItsOwnFile,
                         ::testing::Values(OwnFileSave::SaveCommand, OwnFileSave::SaveAsItsOwnName),
                         [](const ::testing::TestParamInfo<OwnFileSave> &info) {
                             return info.param == OwnFileSave::SaveCommand ? "SaveCommand" : "SaveAsItsOwnName";
                         });

TEST_P(DeletedThenSavedAs, TheNewFileLacksTheItemsAndTheOldOneKeepsEveryFile)
{
    const SaveAsCase &c = GetParam();
    auto main = startWithSource();
    ASSERT_NE(window, nullptr);
    const FileContents trashBefore = TrashContents::all();
    for (const QString &name : c.deleted)
        deleteItem(name);
    const QString renamed = besideSource(QStringLiteral("Renamed.TVX"));

    saveAs(*main, window, renamed);

    EXPECT_EQ(contentsOf(Attachments::folderFor(renamed)), c.saved);
    EXPECT_EQ(contentsOf(sourceFiles()), attachments) << "the old file's folder as before the deletion";
    EXPECT_EQ(TrashContents::all(), trashBefore) << "no file, and no record of one, is left in the trash";
    closeAnswering(*main, window, {});
    expectMenusOfReopened(entriesByItem);
    QMap<QString, QStringList> savedEntries{{"Site", {}}};
    if (!c.deleted.contains("Panel"))
        savedEntries.insert("Panel", c.saved.keys());
    expectMenusOf(renamed, savedEntries);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeletedThenSavedAs, ::testing::ValuesIn(SaveAsCases),
                         [](const ::testing::TestParamInfo<SaveAsCase> &info) { return std::string(info.param.name); });

TEST_P(TrashEmptiedAfterDelete, TakesNothingBackThatIsNotItsOwnAndNamesNothingThatIsGone)
{
    const EmptiedTrashCase &c = GetParam();
    TrashContents::empty();
    auto main = startWithSource();
    ASSERT_NE(window, nullptr);
    deleteItem("F1");
    const QString record = TrashContents::folder() + QStringLiteral("/info/F1_12_test.txt.trashinfo");
    const QByteArray deletedFilesRecord = fileContent(record);
    ASSERT_FALSE(deletedFilesRecord.isEmpty());
    TrashContents::empty();

    // Another program puts a file of the same name in the trash.
    const QTemporaryDir elsewhere;
    const bool samePlace = c.trashedSince == TrashedSince::SameNameFromTheSamePlace;
    const QString sameName = samePlace ? sourceFiles() + QStringLiteral("/F1_12_test.txt")
                                       : elsewhere.filePath(QStringLiteral("F1_12_test.txt"));
    if (c.trashedSince != TrashedSince::Nothing) {
        writeFileContent(sameName, "someone else's sheet");
        ASSERT_TRUE(QFile::moveToTrash(sameName));
    }
    // From the same place within the same second, its record reads as the deleted file's did.
    if (samePlace)
        writeFileContent(record, deletedFilesRecord);
    FileContents expected = attachments;
    expected.remove("F1_12_test.txt");
    if (c.oldNameTaken) {
        writeFileContent(sourceFiles() + QStringLiteral("/F1_12_test.txt"), "a new test sheet");
        expected.insert("F1_12_test.txt", "a new test sheet");
    }
    const FileContents trashBefore = TrashContents::all();
    ASSERT_EQ(trashBefore.size(), c.trashedSince == TrashedSince::Nothing ? 0 : 2);

    const auto seen = closeAnswering(*main, window, {Press::No});

    ASSERT_EQ(seen.size(), 1u) << "only the question whether to save";
    EXPECT_EQ(TrashContents::all(), trashBefore) << "what the trash holds stays there, with its record";
    EXPECT_EQ(contentsOf(sourceFiles()), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrashEmptiedAfterDelete, ::testing::ValuesIn(EmptiedTrashCases),
                         [](const ::testing::TestParamInfo<EmptiedTrashCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(DiscardedDeleteInTheProgram, AFailedSaveKeepsWhatClosingWithoutSavingBringsBack)
{
    auto main = startWithSource();
    ASSERT_NE(window, nullptr);
    const QStringList trashBefore = TrashContents::entries();
    deleteItem("Board");
    deleteItem("Panel");  // the last files: the folder goes too
    // Save As into a "folder" that is a plain file: no one, not even root, can write there.
    const QString plainFile = QFileInfo(source()).path() + QStringLiteral("/plain file");
    writeFileContent(plainFile, "not a folder");
    const auto seen = trySaveAs(*main, window, plainFile + QStringLiteral("/New.TVX"), {Press::Ok});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].text.startsWith(LangText("msgWriteError_35") + QLatin1Char('\n'))) << seen[0].text.toStdString();
    ASSERT_TRUE(window->document().Modified);
    ASSERT_EQ(window->document().FileName, source());

    closeAnswering(*main, window, {Press::No});

    EXPECT_EQ(contentsOf(sourceFiles()), attachments) << "back under their old names, unchanged";
    EXPECT_EQ(TrashContents::entries(), trashBefore);
    EXPECT_EQ(fileContent(plainFile), "not a folder");
    expectMenusOfReopened(entriesByItem);
}

TEST_P(NameTakenMeanwhile, WhatHoldsTheNameStaysAndTheMessageSaysWhereTheOldFileIs)
{
    const NameTakenCase &c = GetParam();
    writeSetting("Language", c.language);
    auto main = startWithSource();
    ASSERT_NE(window, nullptr);
    deleteItem("Board");
    const QString oldName = sourceFiles() + QStringLiteral("/F1_12_test.txt");
    // Where the link leads: a free name in a folder that exists, so that a move through
    // the link would succeed.
    const QString linkTarget = QFileInfo(source()).path() + QStringLiteral("/elsewhere/F1_12_test.txt");
    if (c.holder == NameHolder::ANewFile)
        writeFileContent(oldName, "a new test sheet");
    else
        ASSERT_TRUE(QDir().mkpath(QFileInfo(linkTarget).path()) && QFile::link(linkTarget, oldName));

    std::vector<RealMessageBoxes::SeenBox> seen;
    if (c.savedAs) {
        seen = saveAs(*main, window, besideSource(QStringLiteral("Renamed.TVX")), {Press::Ok});
    } else {
        seen = closeAnswering(*main, window, {Press::No, Press::Ok});
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_TRUE(seen[0].text.startsWith(LangText("msgWantSaveChanges_50")));
        seen.erase(seen.begin());
    }

    ASSERT_EQ(seen.size(), 1u);
    const QStringList lines = seen[0].text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << seen[0].text.toStdString();
    EXPECT_EQ(lines[0], LangText("msgAttachLeftInTrash_50"));
    EXPECT_EQ(lines[1], TrashContents::folder() + QStringLiteral("/files"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("F1_12_test"))) << lines[2].toStdString();
    EXPECT_EQ(fileContent(lines[1] + QLatin1Char('/') + lines[2]), "test sheet of F1");

    FileContents expected = attachments;
    if (c.holder == NameHolder::ANewFile) {
        expected["F1_12_test.txt"] = "a new test sheet";
    } else {
        expected.remove("F1_12_test.txt");
        EXPECT_EQ(QFileInfo(oldName).symLinkTarget(), linkTarget) << "the link stays as it was";
        EXPECT_FALSE(QFileInfo::exists(linkTarget)) << "nothing is written through the link";
    }
    EXPECT_EQ(contentsOf(sourceFiles()), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NameTakenMeanwhile, ::testing::ValuesIn(NameTakenCases),
                         [](const ::testing::TestParamInfo<NameTakenCase> &info) { return std::string(info.param.name); });
