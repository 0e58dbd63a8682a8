/*
 * Imports transfer logs and zipped documents through the whole running program and checks the
 * windows, messages and files that result. ImportAccept() returns the new window or nullptr, and
 * the tests compare its item names, its caption or the folder's contents with what they expect.
 * Message boxes are either recorded with a preset answer or shown for real and pressed. The object
 * that does so must exist before the import starts, because the import asks its questions before
 * it returns. Several failing imports are also checked for leaving the files on disk as they were.
 */
#include "ShellTestSupport.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/AttachmentMenu.h"
#include "document/AttachmentOpening.h"
#include "document/DocumentCommands.h"
#include "document/ImportCommand.h"
#include "document/StructTreeItem.h"
#include "platform/AppPaths.h"
#include "support/RealMessageBoxes.h"
#include "support/ZipBuilder.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

using namespace ShellTest;

namespace {

// A document with an Object (ID 1) holding "Fuse 3" (ID 12).
QByteArray SiteDocument(const QByteArray &objectName)
{
    // The number after the dashes counts the records and is not the ID: the second record ends in
    // 2 but has ID 12. The PID of 1 puts the fuse under the object, whose own PID of -1 names no
    // item. The object name is inserted as it is, so it must not contain a line break.
    return "Version: 3\r\n\r\n$InstrumentData%\r\n------\r\n\r\n$HeaderOperator%\r\n------\r\n\r\n"
           "$HeaderInstrData%\r\n------\r\n\r\n$EndTableData%\r\n------\r\n\r\n$ReportComments%\r\n------\r\n\r\n"
           "$StructureItems%\r\nID: 1\r\nPID: -1\r\nBID: -1\r\nName: "
        + objectName
        + "\r\nType: 1\r\n----------1\r\nID: 12\r\nPID: 1\r\nBID: -1\r\nName: Fuse 3\r\nType: 5\r\n----------2\r\n";
}

// Gives each test an empty temporary folder and the fixed paths of one document in it: the
// archive, the document it unpacks to and the attachment folder beside that document. The paths
// are only names; a test creates the files it needs.
class ImportCommandTest : public WholeProgramFixture
{
protected:
    // The opener of the attachment test refers to a list local to that test. Clearing it here also
    // covers a test that a failed ASSERT ends early, which would otherwise leave the opener with a
    // dangling reference.
    void TearDown() override
    {
        AttachmentOpening::setOpenerForTests({});
        WholeProgramFixture::TearDown();
    }

    // The list starts with the tree's root, so callers compare from mid(1) on. Tree order puts a
    // parent before its children, which lets a flat list show where an item was placed.
    static QStringList names(TfrmChildForm &window)
    {
        QStringList names;
        for (StructTreeItem *item : window.document().tlTreeList.itemsInTreeOrder())
            names.append(item->itemData().Name);
        return names;
    }

    // The caption belongs to the MDI frame around the form, not to the form itself. Without such a
    // frame the result is an empty string.
    static QString caption(TfrmChildForm &window)
    {
        auto *sub = qobject_cast<QMdiSubWindow *>(window.parentWidget());
        return sub ? sub->windowTitle() : QString();
    }

    // Searches the entries the submenu holds at this moment, so attachmentEntries() has to fill it
    // for the wanted item first. The match is on the exact text, and a missing entry gives
    // nullptr, which callers trigger without a check.
    static QAction *attachmentEntry(TfrmChildForm &window, const QString &text)
    {
        QMenu *submenu = window.findChild<QMenu *>(QStringLiteral("pmAttachments"));
        for (QAction *entry : submenu->actions())
            if (entry->text() == text)
                return entry;
        return nullptr;
    }

    QString siteFolder() const { return m_site.path(); }
    QString archive() const { return m_site.filePath(QStringLiteral("Site.KVDX")); }
    QString document() const { return m_site.filePath(QStringLiteral("Site.KVD")); }
    // The leading dot hides the folder on Unix-like systems, so a listing that should include it
    // needs QDir::Hidden.
    QString attachments() const { return m_site.filePath(QStringLiteral(".Site.KVD_data")); }

private:
    // Deleted with its contents when the fixture object goes, which is after the test body's main
    // window has been destroyed.
    QTemporaryDir m_site;
};

}

TEST_F(ImportCommandTest, TransferLogBecomesATemporaryDocumentWithTheLogsIdentity)
{
    UserMessages::Recorder messages;
    auto main = start();
    // Both fields start with values the log does not contain. Afterwards Model must have changed
    // to MI3000 while RawHeader still reads as set here, which shows that the import overwrites
    // fields one by one and does not reset the whole record.
    main->InstrumentData.RawHeader = QStringLiteral("earlier instrument");
    main->InstrumentData.Model = QStringLiteral("OLD");
    const QString log = fixtureCopy(QStringLiteral("import/site.QKV"));

    TfrmChildForm *window = ImportCommand::ImportAccept(log, ImportCommand::Origin::ImportAction);

    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(caption(*window), QStringLiteral("#Import1#     (site.QKV)"));
    const StructureDocument &document = window->document();
    EXPECT_EQ(names(*window).mid(1), (QStringList{"Object A", "Fuse F1", "Loop F1", "Unnamed RCD", "Result",
                                                  "Odd type", "Result"}));
    StructTreeItem *loop = itemNamed(window->document(), QStringLiteral("Loop F1"));
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->itemData().FP_String, (QStringList{"F;24;1;2;AB;1;", "F;301;1;2;3;4;5;6;"}));
    EXPECT_FALSE(loop->itemData().ResText.isEmpty());
    // The name is only a proposal beside the log: HasFile is false, and the content lives in the
    // results folder under the name in ImportFileName.
    EXPECT_EQ(document.FileName, QFileInfo(log).path() + QStringLiteral("/site.TVX"));
    EXPECT_FALSE(document.HasFile);
    EXPECT_TRUE(document.Imported);
    EXPECT_EQ(document.ImportFileName, QStringLiteral("#Import1#"));
    EXPECT_TRUE(QFileInfo::exists(AppPaths::resultsFolder() + QStringLiteral("/#Import1#")));

    // The document's identity is the log's alone; the last instrument takes the log's lines.
    EXPECT_EQ(document.InstrumentData.Model, QStringLiteral("MI3000"));
    EXPECT_EQ(document.InstrumentData.UserData, QStringLiteral("User\rName"));
    EXPECT_TRUE(document.InstrumentData.RawHeader.isEmpty());
    EXPECT_EQ(main->InstrumentData.Model, QStringLiteral("MI3000"));
    EXPECT_EQ(main->InstrumentData.RawHeader, QStringLiteral("earlier instrument"));
    window->document().tlTreeList.setSelected(loop);
    QApplication::processEvents();
    writeScreenshot(*main, QStringLiteral("import_transfer_log.png"));

    // Open hands a log over to the import: the next number, the log's name as caption.
    TfrmChildForm *second = DocumentCommands::FileOpenAccept(log);
    // A null result does not mean failure here: Open passes the log on to the import and returns
    // nullptr although a window was opened. The new window is therefore fetched through
    // ActiveDocument().
    EXPECT_EQ(second, nullptr);
    // The first import's window is still open, so the second one has to take the number 2 and not
    // use #Import1# again.
    ASSERT_EQ(main->DocumentWindows().size(), 2);
    TfrmChildForm *opened = main->ActiveDocument();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->document().ImportFileName, QStringLiteral("#Import2#"));
    EXPECT_EQ(caption(*opened), QStringLiteral("site.QKV"));
}

TEST_F(ImportCommandTest, ZippedDocumentAsksBeforeReplacingAndOpensWithAttachments)
{
    auto main = start();
    // A document already on disk is what makes the import ask before replacing. Its object name
    // differs from the one in the archive, so the content tells which of the two is there.
    writeFileContent(document(), SiteDocument("Old object"));
    // The attachment names start with the name and ID of the item they belong to: "Fuse
    // 3_12_plan.pdf" goes with Fuse 3, ID 12. That is why the fuse gets the attachment image below
    // and the object does not.
    ASSERT_TRUE(ZipBuilder::write(archive(), {{"Site.KVD", SiteDocument("New object")},
                                              {".Site.KVD_data/Fuse 3_12_plan.pdf", "%PDF-1.4\n%%EOF\n"},
                                              {".Site.KVD_data/Fuse 3_12_run.sh", "#!/bin/sh\necho run\n"}}));
    {
        // Answering No must end the import before anything is written: no window, the old document
        // unchanged and no attachment folder. The same archive is then imported again with Yes.
        RealMessageBoxes boxes({RealMessageBoxes::Press::No});
        EXPECT_EQ(ImportCommand::ImportAccept(archive(), ImportCommand::Origin::ImportAction), nullptr);
        ASSERT_EQ(boxes.seen().size(), 1u);
        EXPECT_EQ(boxes.seen()[0].text, QStringLiteral("Site.KVD        ") + LangText("msgOverWriteFile_50"));
        EXPECT_EQ(boxes.seen()[0].buttonTexts, (QStringList{"Yes", "No"}));
    }
    EXPECT_EQ(fileContent(document()), SiteDocument("Old object"));
    EXPECT_FALSE(QFileInfo::exists(attachments()));
    EXPECT_TRUE(main->DocumentWindows().isEmpty());

    TfrmChildForm *window = nullptr;
    {
        RealMessageBoxes boxes({RealMessageBoxes::Press::Yes});
        window = ImportCommand::ImportAccept(archive(), ImportCommand::Origin::ImportAction);
    }
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->document().HasFile);
    EXPECT_EQ(names(*window).mid(1), (QStringList{"New object", "Fuse 3"}));
    StructTreeItem *fuse = itemNamed(window->document(), QStringLiteral("Fuse 3"));
    StructTreeItem *object = itemNamed(window->document(), QStringLiteral("New object"));
    ASSERT_TRUE(fuse && object);
    EXPECT_EQ(fuse->secondImageIndex(), StructTreeItem::AttachmentImage);
    EXPECT_EQ(object->secondImageIndex(), StructTreeItem::NoAttachmentImage);

    // The popup lists the item's files and opens a document with the desktop's program.
    QList<QUrl> opened;
    AttachmentOpening::setOpenerForTests([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    QStringList entries = attachmentEntries(*window, fuse);
    // Sorted so that the comparison does not depend on the order in which the menu lists the
    // files.
    entries.sort();
    EXPECT_EQ(entries, (QStringList{"Fuse 3_12_plan.pdf", "Fuse 3_12_run.sh"}));
    EXPECT_TRUE(window->pmDelete->isEnabled());
    attachmentEntry(*window, QStringLiteral("Fuse 3_12_plan.pdf"))->trigger();
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(attachments() + QStringLiteral("/Fuse 3_12_plan.pdf"))});

    // A script is never handed to the desktop.
    {
        RealMessageBoxes boxes({RealMessageBoxes::Press::Ok});
        attachmentEntry(*window, QStringLiteral("Fuse 3_12_run.sh"))->trigger();
        ASSERT_EQ(boxes.seen().size(), 1u);
        EXPECT_TRUE(boxes.seen()[0].text.startsWith(LangText("msgAttachmentRefused_50")));
    }
    // Still the one URL from the PDF: the refused script has not reached the opener, which would
    // have recorded it.
    EXPECT_EQ(opened.size(), 1);

    // A file gone since the menu was filled is reported.
    QFile::remove(attachments() + QStringLiteral("/Fuse 3_12_plan.pdf"));
    {
        RealMessageBoxes boxes({RealMessageBoxes::Press::Ok});
        // The menu is not filled again after the removal, so the entry still exists and the check
        // has to happen when it is triggered.
        attachmentEntry(*window, QStringLiteral("Fuse 3_12_plan.pdf"))->trigger();
        ASSERT_EQ(boxes.seen().size(), 1u);
        EXPECT_EQ(boxes.seen()[0].text, LangText("msgFileNotExist_35"));
    }

    // Over an item without files the entry is hidden; over the root Delete is off.
    EXPECT_TRUE(attachmentEntries(*window, object).isEmpty());
    // Called for its effect on the popup alone; the returned entries do not matter for the root.
    attachmentEntries(*window, window->document().tlTreeList.root());
    EXPECT_FALSE(window->pmDelete->isEnabled());
}

// Extracting would replace the file and the attachment folder that an open window holds.
TEST_F(ImportCommandTest, ZippedDocumentOpenInAWindowIsNotExtracted)
{
    auto main = start();
    writeFileContent(document(), SiteDocument("Old object"));
    QDir().mkpath(attachments());
    writeFileContent(attachments() + QStringLiteral("/Fuse 3_12_old.txt"), "old file");
    ASSERT_TRUE(ZipBuilder::write(archive(), {{"Site.KVD", SiteDocument("New object")},
                                              {".Site.KVD_data/Fuse 3_12_plan.pdf", "%PDF-1.4\n%%EOF\n"}}));
    TfrmChildForm *open = DocumentCommands::FileOpenAccept(document());
    ASSERT_NE(open, nullptr);
    {
        // A single press is provided because a single box is expected. The refusal has to come
        // before the replace question, since the answer could make no difference while the window
        // is open.
        RealMessageBoxes boxes({RealMessageBoxes::Press::Ok});
        EXPECT_EQ(ImportCommand::ImportAccept(archive(), ImportCommand::Origin::ImportAction), nullptr);
        ASSERT_EQ(boxes.seen().size(), 1u) << "no question whether to replace the document";
        EXPECT_EQ(boxes.seen()[0].text, LangText("msgDocAlreadyOpen_50") + QLatin1Char('\n') + document());
    }
    EXPECT_EQ(fileContent(document()), SiteDocument("Old object"));
    EXPECT_EQ(QDir(attachments()).entryList(QDir::Files), QStringList{"Fuse 3_12_old.txt"});
    // The listing includes hidden entries, so a leftover temporary folder would show up.
    // entryList() sorts by name, which gives the expected list its fixed order.
    EXPECT_EQ(QDir(siteFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{".Site.KVD_data", "Site.KVD", "Site.KVDX"}));
    EXPECT_EQ(main->DocumentWindows(), QList<TfrmChildForm *>{open});
}

TEST_F(ImportCommandTest, RefusedEntriesAreReportedAndABrokenArchiveKeepsTheOldFiles)
{
    auto main = start();
    // One name climbs out of the folder and one entry is a symbolic link; the document after them
    // is good. The import has to skip the first two, name them in archive order and still open the
    // document.
    ASSERT_TRUE(ZipBuilder::write(archive(), {{"../evil", "x"},
                                              {".Site.KVD_data/link", "/etc/passwd", ZipBuilder::SymLink},
                                              {"Site.KVD", SiteDocument("New object")}}));
    {
        UserMessages::Recorder messages;
        TfrmChildForm *window = ImportCommand::ImportAccept(archive(), ImportCommand::Origin::ImportAction);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(messages.texts(), QStringList{LangText("msgZipRefused_50") + "\n../evil\n.Site.KVD_data/link"});
        // Joined to the site folder, "../evil" would land in that folder's parent, so this is the
        // place to look.
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(siteFolder()).path() + QStringLiteral("/evil")));
        EXPECT_FALSE(QFileInfo::exists(attachments() + QStringLiteral("/link")));
        // The next import replaces the document: its window is closed first.
        window->parentWidget()->close();
        // A deletion posted with deleteLater() waits for the event loop. Sending it now makes the
        // window disappear before the next import, which refuses to replace a document that is
        // still open.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(main->DocumentWindows().isEmpty());
    }

    // A cut archive: the user agrees to replace, the extraction fails, the old files stay
    // and the old document opens.
    QDir().mkpath(attachments());
    writeFileContent(attachments() + QStringLiteral("/Fuse 3_12_old.pdf"), "old");
    ASSERT_TRUE(ZipBuilder::write(archive(), {{"Site.KVD", SiteDocument("Newer object") + QByteArray(5000, '\n')}}));
    const QByteArray whole = fileContent(archive());
    // A zip ends in a directory of its entries and an end record, which takes 22 bytes when it has
    // no comment. Losing the last 40 bytes removes that record, while the start of the file still
    // looks like an archive.
    writeFileContent(archive(), whole.left(whole.size() - 40));
    {
        UserMessages::Recorder messages(UserMessages::Answer::Yes);
        TfrmChildForm *window = ImportCommand::ImportAccept(archive(), ImportCommand::Origin::ImportAction);
        // The first text is the replace question, answered Yes, and the second is the error.
        ASSERT_EQ(messages.texts().size(), 2);
        EXPECT_TRUE(messages.texts()[1].startsWith(LangText("msgZipError_50")));
        ASSERT_NE(window, nullptr);
        // "New object" comes from the first import. "Newer object" here would mean that the cut
        // archive had replaced the document.
        EXPECT_EQ(names(*window).mid(1), (QStringList{"New object", "Fuse 3"}));
    }
    EXPECT_TRUE(QFileInfo::exists(attachments() + QStringLiteral("/Fuse 3_12_old.pdf")));
}

namespace {

// The old document and its attachment folder that a failed import must leave as they were.
struct OldFiles
{
    QByteArray document;
    QByteArray attachment;
};

// Shared steps for imports that fail after the user agreed to replace. A test calls
// writeOldFiles(), writes its archive, calls importAgreeing() and passes the saved bytes to
// expectOldFiles().
class ZipImportKeepsOldFiles : public ImportCommandTest
{
protected:
    // Returns the exact bytes written, so the later comparison does not depend on reading the
    // files before the import.
    OldFiles writeOldFiles()
    {
        const OldFiles old{SiteDocument("Old object"), "old attachment bytes"};
        writeFileContent(document(), old.document);
        QDir().mkpath(attachments());
        writeFileContent(attachments() + QStringLiteral("/Fuse 3_12_old.pdf"), old.attachment);
        return old;
    }

    // Compares contents as well as names, because a file replaced under the same name would pass a
    // mere listing. The archive is part of the expected listing, so the test must have written it.
    void expectOldFiles(const OldFiles &old)
    {
        EXPECT_EQ(fileContent(document()), old.document);
        EXPECT_EQ(QDir(attachments()).entryList(QDir::Files | QDir::Hidden), QStringList{"Fuse 3_12_old.pdf"});
        EXPECT_EQ(fileContent(attachments() + QStringLiteral("/Fuse 3_12_old.pdf")), old.attachment);
        // No staging folder or other file is left beside the document.
        EXPECT_EQ(QDir(siteFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{".Site.KVD_data", "Site.KVD", "Site.KVDX"}));
    }

    // Imports the archive, agreeing to replace the old document; returns the messages shown after the question.
    QStringList importAgreeing()
    {
        UserMessages::Recorder messages(UserMessages::Answer::Yes);
        TfrmChildForm *window = ImportCommand::ImportAccept(archive(), ImportCommand::Origin::ImportAction);
        // EXPECT is used because an ASSERT cannot return from a function with a result. The null
        // check below then guards the use of the window.
        EXPECT_NE(window, nullptr) << "the old document opens";
        if (window) {
            EXPECT_EQ(names(*window).mid(1), (QStringList{"Old object", "Fuse 3"}));
        }
        // Drops the replace question, which comes first, so callers compare just the failure
        // messages.
        return messages.texts().mid(1);
    }
};

// Bytes that do not compress: each a step of a linear congruential sequence.
QByteArray Incompressible(qsizetype size)
{
    // The bytes may start uninitialized because the loop below writes each of them.
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 12345;
    for (char &byte : bytes) {
        // The unsigned arithmetic wraps at 2^32, which the sequence relies on. From 12345 the
        // first state is 87628868, whose top byte is 5. The fixed seed makes every call of the
        // same size return the same bytes.
        state = state * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a sequence repeat after a few steps
        // and would compress.
        byte = char(state >> 24);
    }
    return bytes;
}

// Where the stored data of the archive's entry `name` begin (after its local header).
qsizetype EntryDataOffset(const QByteArray &archive, const QByteArray &name)
{
    // The first occurrence of the name is taken to be the one in its local header, and the search
    // goes back from there to the header's signature. An earlier entry must therefore not contain
    // the name: ".Site.KVD_data/" contains "Site.KVD" and would be found instead if it came first.
    const qsizetype header = archive.lastIndexOf("PK\x03\x04", archive.indexOf(name));
    // Reads a two-byte little-endian number. The cast to quint8 keeps bytes above 127 from
    // becoming negative before they are combined.
    const auto field = [&](qsizetype at) { return qsizetype(quint8(archive[at])) | qsizetype(quint8(archive[at + 1])) << 8; };
    // The fixed part of a local header is 30 bytes, with the name length at 26 and the extra field
    // length at 28. For "Site.KVD" without an extra field the data begin at header + 30 + 8 =
    // header + 38.
    return header + 30 + field(header + 26) + field(header + 28);
}

}

TEST_F(ZipImportKeepsOldFiles, ZipBombIsRefusedNamingItsEntryAndTheRefusedOnes)
{
    auto main = start();
    const OldFiles old = writeOldFiles();
    // 40 MiB of zeros pack into some 40 KiB: far over 200 times, and over 16 MiB.
    ASSERT_TRUE(ZipBuilder::write(archive(), {{"../evil", "x"},
                                              {"Site.KVD", SiteDocument("New object")},
                                              {".Site.KVD_data/Fuse 3_12_bomb.bin", QByteArray(40 << 20, '\0')}}));

    const QStringList shown = importAgreeing();

    expectOldFiles(old);
    // The cause with its entry comes first, then an empty line and the entries that were refused.
    // The good document before the bomb in the archive must not have been put in place either.
    EXPECT_EQ(shown, QStringList{LangText("msgZipError_50") + "\n" + LangText("msgZipBomb_50")
                                 + " .Site.KVD_data/Fuse 3_12_bomb.bin\n\n" + LangText("msgZipRefused_50") + "\n../evil"});
}

TEST_F(ZipImportKeepsOldFiles, EmptyDocumentEntryDoesNotReplaceAReadableDocument)
{
    auto main = start();
    const OldFiles old = writeOldFiles();
    // The attachment is sound, so the empty document alone has to stop the import. The new PDF
    // must not appear in the old folder either.
    ASSERT_TRUE(ZipBuilder::write(archive(), {{"Site.KVD", QByteArray()},
                                              {".Site.KVD_data/Fuse 3_12_new.pdf", "new attachment"}}));

    const QStringList shown = importAgreeing();

    expectOldFiles(old);
    EXPECT_EQ(shown, QStringList{LangText("msgZipError_50") + "\n" + LangText("msgZipUnreadable_50") + " Site.KVD\n"
                                 + LangText("msgNotADocument_35")});
}

TEST_F(ZipImportKeepsOldFiles, DamagedEntryIsNamedTogetherWithTheRefusedEntries)
{
    auto main = start();
    const OldFiles old = writeOldFiles();
    // The 8000 incompressible bytes keep the entry's data long enough for the range changed below
    // to lie well inside them.
    ASSERT_TRUE(ZipBuilder::write(archive(), {{"../evil", "x"}, {"Site.KVD", SiteDocument("New object") + Incompressible(8000)}}));
    QByteArray bytes = fileContent(archive());
    const qsizetype data = EntryDataOffset(bytes, "Site.KVD");
    // Inverts 40 bytes of the entry's data. An inverted byte always differs from the original, and
    // the headers and the directory stay intact, so the damage can be noticed only by unpacking or
    // checking this entry.
    for (qsizetype at = data + 100; at < data + 140; ++at)
        bytes[at] = char(~bytes[at]);
    writeFileContent(archive(), bytes);

    const QStringList shown = importAgreeing();

    expectOldFiles(old);
    EXPECT_EQ(shown, QStringList{LangText("msgZipError_50") + "\n" + LangText("msgZipDamagedEntry_50") + " Site.KVD\n\n"
                                 + LangText("msgZipRefused_50") + "\n../evil"});
}

TEST_F(ZipImportKeepsOldFiles, ExtractionShowsProgressAnswersEventsAndCanBeCancelled)
{
    auto main = start();
    const OldFiles old = writeOldFiles();
    QList<ZipBuilder::Entry> entries{{"Site.KVD", SiteDocument("New object")}};
    // Four parts of 2 MiB each give the extraction enough work for the timer to run in between.
    // Incompressible content also keeps them clear of the compression limit that stops a zip bomb.
    for (int i = 0; i < 4; ++i)
        entries.append({".Site.KVD_data/Fuse 3_12_part" + QByteArray::number(i) + ".bin", Incompressible(2 << 20)});
    ASSERT_TRUE(ZipBuilder::write(archive(), entries));

    // A timer of the program's event loop: it runs while the entries are written, finds
    // the progress window with its Cancel button there and presses it.
    int ticksDuringExtraction = 0;
    QString cancelText;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(widget);
            if (!progress || progress->wasCanceled())
                continue;
            // Counted once per progress window: the cancel() below makes later ticks skip it. The
            // final count of 1 shows both that events were handled during the extraction and that
            // no second progress window followed.
            ++ticksDuringExtraction;
            EXPECT_TRUE(QFileInfo::exists(document())) << "nothing is replaced while extracting";
            if (auto *cancel = progress->findChild<QPushButton *>())
                cancelText = cancel->text();
            progress->resize(progress->sizeHint());
            writeScreenshot(*progress, QStringLiteral("zip_extraction_progress.png"));
            // Comes last, after the button text and the screenshot have been taken from the window
            // while it is still shown.
            progress->cancel();
        }
    });
    // With an interval of 0 the timer fires whenever the event loop gets a turn. It is started
    // before the import, which does not return until the extraction has ended.
    poll.start(0);
    const QStringList shown = importAgreeing();
    poll.stop();

    EXPECT_EQ(ticksDuringExtraction, 1);
    EXPECT_EQ(cancelText, LangText("btnCancel_8"));
    expectOldFiles(old);
    EXPECT_EQ(shown, QStringList{LangText("msgZipError_50") + "\n" + LangText("msgZipCancelled_50")});
}

namespace {

// Makes the archive's entry `name` declare `size` unpacked bytes, in its local header
// and in the central directory.
void DeclareSize(QByteArray &archive, const QByteArray &name, quint32 size)
{
    // Writes the size as four little-endian bytes: 1000 is 0x3E8 and becomes E8 03 00 00.
    const auto put = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i)
            archive[at + i] = char(size >> (8 * i));
    };
    // The first occurrence of the name belongs to the local header, which holds the unpacked size
    // at offset 22.
    put(archive.lastIndexOf("PK\x03\x04", archive.indexOf(name)) + 22);
    // The last occurrence belongs to the central directory, where the unpacked size is at offset
    // 24. Both places are changed so that they agree with each other.
    put(archive.lastIndexOf("PK\x01\x02", archive.lastIndexOf(name)) + 24);
}

// Presses Cancel on the extraction's progress window as soon as it exists.
class CancelExtraction
{
public:
    // The polling begins with construction, so an object must be created before the import and
    // lives as long as cancelling is wanted.
    CancelExtraction()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *progress = qobject_cast<QProgressDialog *>(widget); progress && !progress->wasCanceled())
                    progress->cancel();
        });
        m_poll.start(0);
    }

private:
    // Destroying the timer ends the polling, so no cancelling goes on after the object is gone.
    QTimer m_poll;
};

}

// A new document whose import is refused: one box, naming the cause, and nothing left
// beside the archive.
TEST_F(ImportCommandTest, ARefusedZipImportShowsOneMessageNamingItsCause)
{
    // Written before start() so that the program comes up in this language; the expected texts
    // below are fetched after it.
    writeSetting("Language", "NEDERLANDS");
    auto main = start();
    const QByteArray bomb = ".Site.KVD_data/Fuse 3_12_bomb.bin";
    const QList<ZipBuilder::Entry> bombEntries{{"Site.KVD", SiteDocument("New object")}, {bomb, QByteArray(40 << 20, '\0')}};
    QList<ZipBuilder::Entry> largeEntries{{"Site.KVD", SiteDocument("New object")}};
    for (int i = 0; i < 4; ++i)
        largeEntries.append({".Site.KVD_data/Fuse 3_12_part" + QByteArray::number(i) + ".bin", Incompressible(2 << 20)});
    const QString failed = LangText("msgZipError_50") + "\n";
    struct Refusal
    {
        const char *what;
        QList<ZipBuilder::Entry> entries;
        quint32 declaredBombSize;  // 0: the true size
        bool cancel;
        QString message;
    };
    const Refusal refusals[] = {
        {"zip bomb", bombEntries, 0, false, failed + LangText("msgZipBomb_50") + " " + bomb},
        // Declared as 1000 bytes: the bound holds while the entry is written.
        {"sizes that lie", bombEntries, 1000, false, failed + LangText("msgZipBomb_50") + " " + bomb},
        {"cancelled", largeEntries, 0, true, failed + LangText("msgZipCancelled_50")},
        {"no document, only refused entries", {{"../evil", "x"}, {"Other.KVD", SiteDocument("Other")}}, 0, false,
         LangText("msgZipRefused_50") + "\n../evil\nOther.KVD\n\n" + LangText("msgFileNotExist_35")},
    };
    for (const Refusal &refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        ASSERT_TRUE(ZipBuilder::write(archive(), refusal.entries));
        if (refusal.declaredBombSize) {
            QByteArray bytes = fileContent(archive());
            DeclareSize(bytes, bomb, refusal.declaredBombSize);
            writeFileContent(archive(), bytes);
        }
        // Filled only for the cancelled case. In the other cases no timer runs, so a progress
        // window there is left alone.
        std::optional<CancelExtraction> cancel;
        if (refusal.cancel)
            cancel.emplace();

        // One Ok is enough: no document is on disk, so no replace question comes. This holds for
        // later passes too, because each refusal must leave only the archive behind.
        RealMessageBoxes boxes{RealMessageBoxes::Press::Ok};
        EXPECT_EQ(ImportCommand::ImportAccept(archive(), ImportCommand::Origin::ImportAction), nullptr);
        cancel.reset();

        EXPECT_EQ(boxes.seen().size(), 1u);
        // The count is checked with EXPECT so that the remaining cases still run, and this test
        // keeps an empty list from being indexed.
        if (!boxes.seen().empty()) {
            EXPECT_EQ(boxes.seen()[0].text, refusal.message);
        }
        EXPECT_TRUE(main->DocumentWindows().isEmpty());
        EXPECT_EQ(QDir(siteFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"Site.KVDX"});
    }
}

TEST_F(ImportCommandTest, ZipFailureTextsComeFromTheLanguageFile)
{
    writeSetting("Language", "NEDERLANDS");
    auto main = start();
    writeFileContent(archive(), "This is no zip archive at all.");
    UserMessages::Recorder messages;

    EXPECT_EQ(ImportCommand::ImportAccept(archive(), ImportCommand::Origin::ImportAction), nullptr);

    EXPECT_EQ(messages.texts(), QStringList{LangText("msgZipError_50") + "\n" + LangText("msgZipNotArchive_50")});
    // The comparison above would hold in whatever language is loaded, so the start of the Dutch
    // text is checked on its own.
    EXPECT_TRUE(LangText("msgZipNotArchive_50").startsWith(QStringLiteral("Het bestand")));
}

namespace {

// The identity lines of a transfer log, then its structure section.
QByteArray TransferLog(const QByteArray &structureRecords)
{
    // The model comes from the line starting with "03." and the records stand between >>MST<< and
    // the closing >>>SER. Each record must end in its own line break.
    return ">>MWH<<\r\n01.22\r\n02.Tester 3000\r\n03.MI3000\r\n--->>>SER<---\r\n>>MST<<\r\n" + structureRecords
        + ">>>SER\r\n";
}

}

TEST_F(ImportCommandTest, LowerCaseFfffParentIsANumberAndTheItemGoesUnderTheOrphanContainer)
{
    auto main = start();
    const QString log = siteFolder() + QStringLiteral("/links.QKV");
    // The second line of a record is its parent. The lower-case ffff of Fuse F2 is read as
    // hexadecimal, 61440 + 3840 + 240 + 15 = 65535, while the upper-case FFFF of the two objects
    // marks an item without a parent.
    writeFileContent(log, TransferLog("0001\r\nFFFF\r\n\r\nObject A\r\n01\r\n>+<\r\n"
                           "0002\r\nffff\r\nFFFF\r\nFuse F2\r\n05\r\n>+<\r\n"
                           "0003\r\nFFFF\r\nFFFF\r\nObject B\r\n01\r\n>+<\r\n"));
    UserMessages::Recorder messages;

    TfrmChildForm *window = ImportCommand::ImportAccept(log, ImportCommand::Origin::ImportAction);

    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    // Parent 65535 names no item: the Fuse waits in the container, the first child of the root.
    EXPECT_EQ(names(*window).mid(1), (QStringList{LangText("UnKnown_15"), "Fuse F2", "Object A", "Object B"}));
    StructTreeItem *fuse = itemNamed(window->document(), QStringLiteral("Fuse F2"));
    ASSERT_NE(fuse, nullptr);
    EXPECT_EQ(fuse->parentItem()->itemData().Name, LangText("UnKnown_15"));
    // Placing the fuse in the container does not rewrite its parent number; the one from the log
    // is kept.
    EXPECT_EQ(fuse->itemData().PID, 65535);
}

TEST_F(ImportCommandTest, OversizedLogIsRefusedAsTooLargeAndOpensNoWindow)
{
    auto main = start();
    const QString log = siteFolder() + QStringLiteral("/huge.QKV");
    {
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Sets the length to 52428800 bytes without writing any content. The end of the block
        // closes the file before the import looks at it.
        ASSERT_TRUE(file.resize(qint64(50) << 20));
    }
    UserMessages::Recorder messages;

    EXPECT_EQ(ImportCommand::ImportAccept(log, ImportCommand::Origin::ImportAction), nullptr);

    EXPECT_EQ(messages.texts(), QStringList{LangText("msgFileTooLarge_35")});
    EXPECT_TRUE(main->DocumentWindows().isEmpty());
}
