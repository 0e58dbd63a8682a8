/*
 * Checks the import of a zipped document: extractBesideArchive unpacks the archive's document and
 * its attachments into the folder the archive lies in. Each test builds an archive with
 * ZipBuilder, often puts older files in the way, runs the import and then compares the complete
 * list of files in a sandbox. The trash is read before and after where it matters, because
 * replaced attachments go there and have to come back when the import fails.
 */
#include "DocumentTestSupport.h"

#include "document/AttachmentFolder.h"
#include "document/ZippedDocument.h"
#include "support/TrashContents.h"
#include "support/ZipBuilder.h"

#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The smallest text that reads as a document: one of its section lines.
const QByteArray NewDocument = "$StructureItems%\r\n";

// All execute bits together; a test with "&" is true as soon as one of them is set.
constexpr QFileDevice::Permissions AnyExecute = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther
    | QFileDevice::ExeUser;

// A folder "site" inside a sandbox, so that anything written beside it shows.
class ZippedDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(QDir(sandbox.path()).mkpath(QStringLiteral("site"))); }

    QString folder() const { return sandbox.path() + QStringLiteral("/site"); }
    QString archive() const { return folder() + QStringLiteral("/Site.KVDX"); }
    QString document() const { return folder() + QStringLiteral("/Site.KVD"); }
    // The folder's name starts with a dot, as in ".Site.KVD_data" for Site.KVD, and the entries in
    // the archives must use the same name.
    QString attachments() const { return Attachments::folderFor(document()); }

    // Every file below the sandbox, relative to it.
    QStringList filesInSandbox() const
    {
        // Hidden has to be among the filters, or the attachment folder with its leading dot would
        // be passed over. Folders themselves are not listed, so an empty one does not show. The
        // list is sorted because the iterator promises no order.
        QStringList files;
        QDirIterator it(sandbox.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QDir(sandbox.path()).relativeFilePath(it.next()));
        files.sort();
        return files;
    }

    // An attachment whose name is in none of the archives, so that it shows whether the old folder
    // was replaced or left alone.
    void writeOldDocument()
    {
        DocumentTest::writeFile(document(), "old document");
        QDir().mkpath(attachments());
        DocumentTest::writeFile(attachments() + QStringLiteral("/Fuse 1_4_old.pdf"), "old attachment");
    }

    QTemporaryDir sandbox;
};

TEST_F(ZippedDocumentTest, ExtractsTheDocumentAndItsAttachmentsWithoutExecutePermission)
{
    // The mode 040755 marks an entry as a folder. The last entry uses a backslash as separator and
    // must still end up inside the attachment folder, not as a file with a backslash in its name.
    ASSERT_TRUE(ZipBuilder::write(archive(), {{"Site.KVD", NewDocument},
                                              {".Site.KVD_data/", {}, 040755},
                                              {".Site.KVD_data/Fuse 3_12_photo.jpg", "jpeg", ZipBuilder::Executable},
                                              {".Site.KVD_data\\Fuse 3_12_plan.pdf", "pdf"}}));
    writeOldDocument();
    // Taken after the old files are written and before the import, so the difference holds only
    // what the import moved there. The user's trash may already contain other things.
    const TrashContents::FileContents trash = TrashContents::all();

    const ZippedDocument::ImportResult result = ZippedDocument::extractBesideArchive(archive(), true);

    EXPECT_TRUE(result.extracted) << result.error.toStdString();
    EXPECT_TRUE(result.refused.isEmpty());
    EXPECT_EQ(filesInSandbox(), (QStringList{"site/.Site.KVD_data/Fuse 3_12_photo.jpg",
                                             "site/.Site.KVD_data/Fuse 3_12_plan.pdf", "site/Site.KVD", "site/Site.KVDX"}));
    EXPECT_EQ(DocumentTest::fileBytes(document()), NewDocument);
    EXPECT_FALSE(QFileInfo(attachments() + QStringLiteral("/Fuse 3_12_photo.jpg")).permissions() & AnyExecute);
    // The replaced document's attachment can be got back from the trash.
    EXPECT_EQ(TrashContents::trashedSince(trash),
              TrashContents::FileContents({{attachments() + QStringLiteral("/Fuse 1_4_old.pdf"), "old attachment"}}));
}

// The new files cannot take their place (a folder holds the document's name): the old
// attachment comes back from the trash and the trash is as it was.
TEST_F(ZippedDocumentTest, NewFilesThatCannotBePutInPlaceBringTheOldAttachmentsBack)
{
    ASSERT_TRUE(ZipBuilder::write(archive(), {{"Site.KVD", NewDocument}, {".Site.KVD_data/Fuse 3_12_photo.jpg", "jpeg"}}));
    // The folder is not empty, so a file cannot simply take over its name. As it holds no file, it
    // does not appear in the list compared below.
    ASSERT_TRUE(QDir().mkpath(document() + QStringLiteral("/inside")));
    QDir().mkpath(attachments());
    DocumentTest::writeFile(attachments() + QStringLiteral("/Fuse 1_4_old.pdf"), "old attachment");
    const TrashContents::FileContents trash = TrashContents::all();

    const ZippedDocument::ImportResult result = ZippedDocument::extractBesideArchive(archive(), true);

    EXPECT_FALSE(result.extracted);
    EXPECT_FALSE(result.error.isEmpty());
    // Nothing may be left behind: the old attachment is back under its old name and content, and
    // its copy in the trash is gone, as the comparison of the whole trash shows.
    EXPECT_TRUE(result.leftInTrash.isEmpty());
    EXPECT_EQ(filesInSandbox(), (QStringList{"site/.Site.KVD_data/Fuse 1_4_old.pdf", "site/Site.KVDX"}));
    EXPECT_EQ(DocumentTest::fileBytes(attachments() + QStringLiteral("/Fuse 1_4_old.pdf")), QByteArray("old attachment"));
    EXPECT_EQ(TrashContents::all(), trash);
}

TEST_F(ZippedDocumentTest, RefusesEntriesOutsideTheDocumentAndWritesNothingThere)
{
    // Covers a path that climbs out, absolute paths in both styles, a climb that starts inside the
    // attachment folder, a link, a folder with the document's name and a file that belongs to
    // neither. The proper document comes last, so it is reached only if the refused entries do not
    // stop the import.
    const QList<ZipBuilder::Entry> evil = {
        {"../evil", "x"},
        {"/tmp/kalivant-absolute", "x"},
        {"C:\\Windows\\evil.exe", "x"},
        {".Site.KVD_data/../../evil2", "x"},
        {".Site.KVD_data/link", "/etc/passwd", ZipBuilder::SymLink},
        {"Site.KVD/", {}, 040755},
        {"other.txt", "x"},
        {"Site.KVD", NewDocument},
    };
    ASSERT_TRUE(ZipBuilder::write(archive(), evil));

    const ZippedDocument::ImportResult result = ZippedDocument::extractBesideArchive(archive(), false);

    EXPECT_TRUE(result.extracted) << result.error.toStdString();
    // Refused entries are reported in the order of the archive and with the spelling they have
    // there.
    EXPECT_EQ(result.refused, (QStringList{"../evil", "/tmp/kalivant-absolute", "C:\\Windows\\evil.exe",
                                           ".Site.KVD_data/../../evil2", ".Site.KVD_data/link", "Site.KVD/",
                                           "other.txt"}));
    EXPECT_EQ(filesInSandbox(), (QStringList{"site/Site.KVD", "site/Site.KVDX"}));
    // This path lies outside the sandbox, so the list of files cannot show it.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/kalivant-absolute")));
}

TEST_F(ZippedDocumentTest, FailedExtractionKeepsTheOldFiles)
{
    // Half of the archive's bytes are cut off, and with them the record at the end by which a ZIP
    // file is read. The old document and attachment must be untouched after the failure.
    ASSERT_TRUE(ZipBuilder::write(archive(), {{"Site.KVD", QByteArray(4000, 'd')},
                                              {".Site.KVD_data/Fuse 3_12_photo.jpg", QByteArray(4000, 'j')}}));
    QByteArray bytes = DocumentTest::fileBytes(archive());
    DocumentTest::writeFile(archive(), bytes.left(bytes.size() / 2));
    writeOldDocument();

    const ZippedDocument::ImportResult result = ZippedDocument::extractBesideArchive(archive(), true);

    EXPECT_FALSE(result.extracted);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(filesInSandbox(), (QStringList{"site/.Site.KVD_data/Fuse 1_4_old.pdf", "site/Site.KVD", "site/Site.KVDX"}));
    EXPECT_EQ(DocumentTest::fileBytes(document()), QByteArray("old document"));
}

TEST_F(ZippedDocumentTest, ArchiveWithoutItsDocumentReplacesNothing)
{
    ASSERT_TRUE(ZipBuilder::write(archive(), {{".Site.KVD_data/Fuse 3_12_photo.jpg", "jpeg"}}));
    writeOldDocument();

    const ZippedDocument::ImportResult result = ZippedDocument::extractBesideArchive(archive(), true);

    // An archive with attachments alone fails as a whole: its photo is not unpacked, and
    // noDocument tells this case apart from other failures.
    EXPECT_FALSE(result.extracted);
    EXPECT_TRUE(result.noDocument);
    EXPECT_EQ(filesInSandbox(), (QStringList{"site/.Site.KVD_data/Fuse 1_4_old.pdf", "site/Site.KVD", "site/Site.KVDX"}));
}

TEST(ZippedDocumentName, OnlyTheTwoSpellingsAreZippedDocuments)
{
    // The ending counts in all capitals or all small letters, not mixed. The document's path drops
    // the last letter and keeps the case, so "Site.kvdx" gives "Site.kvd".
    EXPECT_TRUE(ZippedDocument::isZippedDocument(QStringLiteral("/a/Site.KVDX")));
    EXPECT_TRUE(ZippedDocument::isZippedDocument(QStringLiteral("/a/Site.kvdx")));
    EXPECT_FALSE(ZippedDocument::isZippedDocument(QStringLiteral("/a/Site.Kvdx")));
    EXPECT_FALSE(ZippedDocument::isZippedDocument(QStringLiteral("/a/Site.QKV")));
    EXPECT_EQ(ZippedDocument::documentPath(QStringLiteral("/a/Site.kvdx")), QStringLiteral("/a/Site.kvd"));
}

}
