/*
 * Drives the document commands as the menus and the command line would: new, open, open recent,
 * save and close. Real windows work on copies of fixture documents in a temporary folder, a
 * RecordingHost supplies the Save As answer and keeps the recent and imported files, and a message
 * recorder answers the questions. The tests check what each command returns, which messages
 * appear, and what is left in the document and on disk. Windows are either owned by a unique_ptr
 * or closed and then deleted through Qt's deferred delete, not both.
 */
#include "DocumentTestSupport.h"

#include "common/UserMessages.h"
#include "document/ChildForm.h"
#include "document/DocumentCommands.h"
#include "document/TemporaryDocuments.h"
#include "platform/AppPaths.h"

#include <QApplication>
#include <QFileInfo>

using namespace DocumentTest;
using UserMessages::Answer;

namespace {

class CommandsTest : public ::testing::Test
{
protected:
    void SetUp() override { useEnglish(); }

    // Copying also copies the permissions, so the target is made writable in case the fixture is
    // read-only. QFile::copy does not overwrite, so a test that needs the same name again must
    // remove the old copy first.
    QString copyOf(const QString &fixtureName, const QString &as)
    {
        const QString target = dir.filePath(as);
        QFile::copy(fixture(fixtureName), target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }

    QTemporaryDir dir;
    RecordingHost host;
};

// The second document is checked because its name carries the number 2 while its IDs start again
// at 0 for the root and 1 for the first object: IDs are counted per document.
TEST_F(CommandsTest, NewStructureHasRootAndFirstObject)
{
    std::unique_ptr<TfrmChildForm> first(DocumentCommands::NewStructureExecute());
    std::unique_ptr<TfrmChildForm> second(DocumentCommands::NewStructureExecute());
    ASSERT_TRUE(first && second);
    const StructureDocument &document = second->document();
    EXPECT_EQ(namesInTreeOrder(document), QStringList({"All items", "Object1"}));
    EXPECT_EQ(document.tlTreeList.root()->itemData().ID, 0);
    EXPECT_EQ(document.tlTreeList.root()->childItem(0)->itemData().ID, 1);
    EXPECT_EQ(document.tlTreeList.root()->itemData().ShowIndex, -1);
    EXPECT_EQ(document.FileName, "New structure2");
    EXPECT_FALSE(document.HasFile);
}

TEST_F(CommandsTest, OpenReadsTheDocumentAndRemembersIt)
{
    const QString path = copyOf(QStringLiteral("v3_basic.TVX"), QStringLiteral("Hall.TVX"));
    std::unique_ptr<TfrmChildForm> window(DocumentCommands::FileOpenAccept(path));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->document().HasFile);
    EXPECT_EQ(window->document().tlTreeList.selected(), window->document().tlTreeList.root());
    std::unique_ptr<TfrmChildForm> again(DocumentCommands::FileOpenAccept(path));
    EXPECT_EQ(host.recentFiles(), QStringList({path}));  // the newest entry is not added twice

    // The recorder starts after the successful opens, so the missing file's message is the only
    // one in it.
    UserMessages::Recorder messages;
    EXPECT_EQ(DocumentCommands::FileOpenAccept(dir.filePath(QStringLiteral("missing.TVX"))), nullptr);
    EXPECT_EQ(messages.texts(), QStringList({LangText(QStringLiteral("msgFileNotExist_35"))}));
    // The extension alone sends this name to the host's import: the file was not created, yet no
    // message about a missing file is expected, only the entry in host.imported and no window.
    EXPECT_EQ(DocumentCommands::FileOpenAccept(dir.filePath(QStringLiteral("log.qkv"))), nullptr);
    EXPECT_EQ(host.imported, QStringList({dir.filePath(QStringLiteral("log.qkv"))}));

    // Recent files are counted from 1, so with a single entry 2 is already out of range and gives
    // no window.
    std::unique_ptr<TfrmChildForm> recent(DocumentCommands::OpenRecentFile(1));
    EXPECT_TRUE(recent);
    EXPECT_EQ(DocumentCommands::OpenRecentFile(2), nullptr);
}

// An argument that is in the list of reserved words is not opened as a document. With the last
// parameter false even a valid path opens nothing, and an empty argument list is accepted.
TEST_F(CommandsTest, CommandLineOpensTheFirstArgument)
{
    const QString path = copyOf(QStringLiteral("v3_basic.TVX"), QStringLiteral("Start.TVX"));
    const QStringList words{QStringLiteral("servicemodeon"), QStringLiteral("caldate")};
    std::unique_ptr<TfrmChildForm> window(DocumentCommands::OpenCommandLineDocument({path}, words, true));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->document().FileName, path);
    EXPECT_EQ(DocumentCommands::OpenCommandLineDocument({QStringLiteral("caldate")}, words, true), nullptr);
    EXPECT_EQ(DocumentCommands::OpenCommandLineDocument({path}, words, false), nullptr);
    EXPECT_EQ(DocumentCommands::OpenCommandLineDocument({}, words, true), nullptr);
}

// Each fixture is damaged in another way, yet all must give a window that can be shown, handles
// its pending events, has finished loading and can be closed.
TEST_F(CommandsTest, MalformedDocumentsOpenInAUsableClosableWindow)
{
    for (const char *name : {"bad_number.TVX", "pid_cycle.TVX", "truncated.TVX", "garbage_picture.TVX", "missing_sections.TVX"}) {
        const QString path = copyOf(QLatin1String(name), QLatin1String(name));
        UserMessages::Recorder messages(Answer::No);
        TfrmChildForm *window = DocumentCommands::FileOpenAccept(path);
        ASSERT_TRUE(window) << name;
        window->show();
        QApplication::processEvents();
        EXPECT_FALSE(window->document().Loading);
        EXPECT_TRUE(window->close()) << name;  // a failed read asks to save; No closes
    }
}

TEST_F(CommandsTest, SavingADocumentThatWasNotReadCompletelyAsksFirst)
{
    const QString path = copyOf(QStringLiteral("bad_number.TVX"), QStringLiteral("Bad.TVX"));
    const QByteArray before = fileBytes(path);
    UserMessages::Recorder messages(Answer::No);
    std::unique_ptr<TfrmChildForm> window(DocumentCommands::FileOpenAccept(path));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->document().ReadFailed);
    // Without a file of its own the document is treated like a new one, so saving goes through the
    // host's Save As answer, here the original path.
    EXPECT_FALSE(window->document().HasFile);
    host.saveAnswer = path;
    messages.clear();
    EXPECT_FALSE(DocumentCommands::FileSaveExecute(window.get()));
    EXPECT_EQ(messages.texts(), QStringList({LangText(QStringLiteral("msgSaveDamagedDoc_50"))}));
    EXPECT_EQ(fileBytes(path), before);
    // The first attempt fell back to the recorder's No and left the bytes as they were. The queued
    // Yes lets the second one replace the original with the part that was read, so the bytes then
    // differ.
    messages.queueAnswer(Answer::Yes);
    EXPECT_TRUE(DocumentCommands::FileSaveExecute(window.get()));
    EXPECT_NE(fileBytes(path), before);
}

// The close questions: has a file, modified, the answers given, and what follows.
TEST_F(CommandsTest, CloseQuestionsTable)
{
    struct Case
    {
        const char *what;
        bool hasFile;
        bool modified;
        QList<Answer> answers;
        // No value means that the dialog was cancelled.
        std::optional<QString> saveAs;  // the Save As dialog's answer
        bool closes;
        int questions;  // message boxes, questions and write errors
        bool saved;
        bool writeFails = false;  // the document's file lies where nothing can be written
    };
    // Only the rows for new documents save here; a document that has a file is written back to its
    // own name without the dialog.
    const QString target = dir.filePath(QStringLiteral("Saved.TVX"));
    // A path below a regular file cannot be created, not even by the super-user.
    const QString blocked = dir.filePath(QStringLiteral("Doc.TVX/Saved.TVX"));
    // A failed save counts 2, the question and the write error, and the window stays open.
    // Cancelling the Save As dialog adds no message, so that row counts 1. A new document asks
    // even when unchanged, as a download would otherwise be lost without a word.
    const Case cases[] = {
        {"saved and unchanged: no question", true, false, {}, std::nullopt, true, 0, false},
        {"saved, modified, Yes saves", true, true, {Answer::Yes}, std::nullopt, true, 1, true},
        {"saved, modified, No closes", true, true, {Answer::No}, std::nullopt, true, 1, false},
        {"saved, modified, Cancel stays", true, true, {Answer::Cancel}, std::nullopt, false, 1, false},
        {"new, unchanged, No closes without a second question", false, false, {Answer::No}, std::nullopt, true, 1, false},
        {"new, modified, No closes without a second question", false, true, {Answer::No}, std::nullopt, true, 1, false},
        {"new, Cancel stays", false, true, {Answer::Cancel}, std::nullopt, false, 1, false},
        {"new, Yes and a name saves", false, true, {Answer::Yes}, target, true, 1, true},
        {"new, Yes but the dialog is cancelled stays", false, true, {Answer::Yes}, std::nullopt, false, 1, false},
        {"saved, modified, Yes but the save fails stays", true, true, {Answer::Yes}, std::nullopt, false, 2, false, true},
        {"new, unchanged (a download), Yes but the save fails stays", false, false, {Answer::Yes}, blocked, false, 2, false, true},
        {"new, modified, Yes but the save fails stays", false, true, {Answer::Yes}, blocked, false, 2, false, true},
    };
    for (const Case &c : cases) {
        const QString path = copyOf(QStringLiteral("v3_basic.TVX"), QStringLiteral("Doc.TVX"));
        QFile::remove(target);
        auto *window = new TfrmChildForm;
        // The write failure is reached in two ways: a document with a file writes straight to this
        // name, a new one gets the same blocked path from the dialog. Both rely on Doc.TVX being a
        // regular file at that moment.
        window->document().FileName = c.writeFails ? blocked : path;
        window->document().HasFile = c.hasFile;
        window->document().Modified = c.modified;
        // A single blank item makes the document differ from the fixture, so a save over the copy
        // shows up as changed bytes.
        window->document().tlTreeList.addTopLevel(TStructItemData{}, -1);
        const QByteArray before = fileBytes(path);
        host.saveAnswer = c.saveAs;
        // Queued answers are used first and No after that, so an unexpected second question cannot
        // block the test but still shows in the count.
        UserMessages::Recorder messages(Answer::No);
        for (Answer answer : c.answers)
            messages.queueAnswer(answer);
        const bool closed = window->close();
        EXPECT_EQ(closed, c.closes) << c.what;
        EXPECT_EQ(int(messages.messages().size()), c.questions) << c.what;
        // A save lands either in the document's own file or in the Save As target, which was
        // removed at the start of the round.
        const bool saved = fileBytes(path) != before || QFileInfo::exists(target);
        EXPECT_EQ(saved, c.saved) << c.what;
        if (!closed) {
            // A close that was stopped must not leave this flag set, or it could carry over into
            // the next attempt to close.
            EXPECT_FALSE(window->document().SaveCancelled) << c.what;
            // Puts the document into the state of the first row, so the second close asks nothing
            // and the window can go.
            window->document().HasFile = true;
            window->document().Modified = false;
            window->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The next round copies the fixture to this name again, which would fail if the file were
        // still there.
        QFile::remove(path);
    }
}

TEST_F(CommandsTest, SaveFailureReportsAndKeepsTheWindowState)
{
    const QString path = copyOf(QStringLiteral("v3_basic.TVX"), QStringLiteral("Doc.TVX"));
    std::unique_ptr<TfrmChildForm> window(DocumentCommands::FileOpenAccept(path));
    ASSERT_TRUE(window);
    // Set beforehand, so the check below proves that a failed save does not clear the mark. The
    // file name must also stay the old one and not become the folder's.
    window->document().Modified = true;
    UserMessages::Recorder messages;
    const QString intoAFolder = dir.filePath(QStringLiteral("folder"));
    QDir().mkpath(intoAFolder);  // a folder cannot be written as a file
    EXPECT_FALSE(DocumentCommands::SaveDocumentToFile(window.get(), intoAFolder));
    ASSERT_EQ(messages.messages().size(), 1u);
    // Only the start is compared because more text may follow the general part.
    EXPECT_TRUE(messages.texts().first().startsWith(LangText(QStringLiteral("msgWriteError_35"))));
    EXPECT_TRUE(window->document().Modified);
    EXPECT_EQ(window->document().FileName, path);
}

TEST_F(CommandsTest, TemporaryDownloadFileGoesOnlyWhenItIsOne)
{
    const QString results = AppPaths::resultsFolder();
    writeFile(results + QStringLiteral("/#DownLoad1#"), "temp");
    // A folder with a name like a download's shows that the name alone is not enough for a
    // removal.
    QDir().mkpath(results + QStringLiteral("/#DownLoad2#"));
    TemporaryDocuments::remove(QString());                  // empty name: the folder itself is never touched
    TemporaryDocuments::remove(QStringLiteral("#DownLoad2#"));  // not a regular file
    TemporaryDocuments::remove(QStringLiteral("../x"));
    EXPECT_TRUE(QFileInfo(results).isDir());
    EXPECT_TRUE(QFileInfo(results + QStringLiteral("/#DownLoad2#")).isDir());

    auto *window = new TfrmChildForm;
    window->document().Downloaded = true;
    // The document holds only the bare name, while the file itself lies in the results folder.
    window->document().DownloadFileName = QStringLiteral("#DownLoad1#");
    // Answering No gives up the download, so closing must also delete its temporary file.
    UserMessages::Recorder messages(Answer::No);
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(QFileInfo::exists(results + QStringLiteral("/#DownLoad1#")));
}

}

namespace {

// A picture of an opened document for a person to look at (test output folder).
TEST_F(CommandsTest, OpenedDocumentWindowScreenshot)
{
    // The program folder is shared by the whole process, so it is set back at the end of the test.
    AppPaths::setProgramFolder(QDir(TestEnvironment::fixturesFolder()).absoluteFilePath(QStringLiteral("../../resources")));
    std::unique_ptr<TfrmChildForm> window(DocumentCommands::FileOpenAccept(copyOf(QStringLiteral("v3_basic.TVX"), QStringLiteral("Hall.TVX"))));
    ASSERT_TRUE(window);
    window->resize(700, 400);
    // Only visible rows get into the picture, so the whole tree is opened before the window is
    // shown and its events are processed.
    window->document().tlTreeList.widget()->expandAll();
    window->show();
    QApplication::processEvents();
    // Only the saving of the picture is checked; its content is not compared with anything.
    EXPECT_TRUE(window->grab().save(TestEnvironment::outputFolder() + QStringLiteral("/document_window.png")));
    AppPaths::setProgramFolder(QString());
}

}
