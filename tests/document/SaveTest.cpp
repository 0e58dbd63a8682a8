/*
 * Saves a loaded document and then compares what is on disk with what was there before: the
 * document file, the attachment folder belonging to it and the names inside that folder. An
 * attachment is tied to its item by the number in its file name, so a save that renumbers items
 * has to rename their files too. Several cases therefore attach files under the old numbers,
 * reorder or rename items, save, and read the contents back under the new names. The
 * AttachmentNames cases need no files and check the naming functions directly.
 */
#include "DocumentTestSupport.h"

#include "document/AttachmentFolder.h"
#include "document/DocumentReader.h"
#include "document/DocumentSaver.h"

#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>

using namespace DocumentTest;

namespace {

// GoogleTest builds a new fixture object for each test, so every case gets its own temporary
// directory and freshly loaded document, and changes in one case cannot reach another.
class SaveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useEnglish();
        path = dir.filePath(QStringLiteral("Hall.TVX"));
        QFile::copy(fixture(QStringLiteral("v3_basic.TVX")), path);
        // QFile::copy takes over the permissions of its source, so a read-only fixture would give
        // a read-only copy and saving over it could fail for the wrong reason.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        document.FileName = path;
        // A fatal failure in SetUp skips the test body, so no case runs on a half-loaded document.
        ASSERT_TRUE(DocumentReader::readFile(document, path).ok);
    }

    QString attachment(const QString &documentPath, const QString &name) const
    {
        return Attachments::folderFor(documentPath) + QLatin1Char('/') + name;
    }
    // The caller chooses the complete file name, including the item number, which must be the one
    // the item has before the next save.
    void attach(const QString &name, const QByteArray &content)
    {
        QDir().mkpath(Attachments::folderFor(path));
        writeFile(attachment(path, name), content);
        document.HasAttachments = true;
    }
    // Returns the first match in visiting order, or null if there is none. Once two items share a
    // name the second can't be reached this way, so keep its pointer from before the renaming.
    StructTreeItem *named(const QString &name)
    {
        StructTreeItem *found = nullptr;
        document.tlTreeList.forEachItem([&](StructTreeItem *each) {
            if (!found && each->text(0) == name)
                found = each;
        });
        return found;
    }

    QTemporaryDir dir;
    QString path;
    StructureDocument document;
};

// Lets the process write at most `bytes` bytes per file while it lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error that the saver can report.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first; restoring the signal handler before it would leave a moment
        // in which a large write could end the process.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};

TEST_F(SaveTest, AFailedSaveKeepsThePreviousFile)
{
    const QByteArray before = fileBytes(path);
    // The new name makes the document differ from its file, so equal bytes at the end show that
    // the old content really survived.
    document.tlTreeList.root()->childItem(0)->setName(QStringLiteral("Renamed"));
    document.Modified = true;
    {
        FileSizeLimit full(200);  // the disk is full after 200 bytes
        const DocumentSaveResult result = DocumentSaver::save(document, path);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
    }
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_TRUE(document.Modified);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Hall.TVX"}));  // no temporary file left

}

// A place that cannot be written, for the super-user too: a path below a regular file.
TEST_F(SaveTest, AnUnwritablePlaceFailsAndLeavesEverythingAsItWas)
{
    const QByteArray before = fileBytes(path);
    const DocumentSaveResult result = DocumentSaver::save(document, path + QStringLiteral("/Hall.TVX"));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(fileBytes(path), before);
    // Folders and hidden entries are listed too, so a leftover attachment folder or dotted
    // temporary file would also fail the check.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList({"Hall.TVX"}));
}

TEST_F(SaveTest, SwappedItemsKeepTheirAttachments)
{
    // Object1 is item 1 and Object2 item 6; two items of the same name swap too.
    attach(QStringLiteral("Object1_1_plan.txt"), "plan of one");
    attach(QStringLiteral("Object2_6_plan.txt"), "plan of two");
    StructTreeItem *second = named(QStringLiteral("Object2"));
    // The move makes the two plans trade places: Object2_6_plan.txt must become
    // Object1_1_plan.txt, a name still held by the other item's file. Renaming one file after the
    // other straight to its final name would overwrite a plan.
    document.tlTreeList.moveItem(second, 0);
    second->setName(QStringLiteral("Object1"));  // now both are named Object1
    // The number is still 6, because the item gets its new number 1 only with the save.
    attach(QStringLiteral("Object1_6_photo.jpg"), "photo of two");

    ASSERT_TRUE(DocumentSaver::save(document, path).ok);
    EXPECT_EQ(second->itemData().ID, 1);
    EXPECT_EQ(fileBytes(attachment(path, QStringLiteral("Object1_1_plan.txt"))), "plan of two");
    EXPECT_EQ(fileBytes(attachment(path, QStringLiteral("Object1_1_photo.jpg"))), "photo of two");
    // Both objects are now called Object1, so the first one is found through its child Block1.
    const int firstNewId = named(QStringLiteral("Block1"))->parentItem()->itemData().ID;
    EXPECT_EQ(fileBytes(attachment(path, QStringLiteral("Object1_%1_plan.txt").arg(firstNewId))), "plan of one");
    EXPECT_EQ(QDir(Attachments::folderFor(path)).entryList(QDir::Files | QDir::Hidden).size(), 3);
    for (const QString &name : QDir(Attachments::folderFor(path)).entryList(QDir::Files))
        EXPECT_TRUE(QFileInfo(attachment(path, name)).isWritable()) << name.toStdString();
}

TEST_F(SaveTest, ItemNamesCannotPlaceFilesOutsideTheFolder)
{
    attach(QStringLiteral("Object1_1_note.txt"), "note");
    // Slashes and backslashes become dashes while dots stay, which turns the name into
    // "..-..-x-y", a plain file name.
    named(QStringLiteral("Object1"))->setName(QStringLiteral("../../x\\y"));
    const QString other = dir.filePath(QStringLiteral("copy/Other.TVX"));
    QDir().mkpath(dir.filePath(QStringLiteral("copy")));
    for (const QString &target : {path, other}) {
        ASSERT_TRUE(DocumentSaver::save(document, target).ok);
        // The expected name begins with a dot, so without QDir::Hidden the list would be empty on
        // Unix.
        const QStringList files = QDir(Attachments::folderFor(target)).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(files, QStringList({"..-..-x-y_1_note.txt"}));
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("x"))));
    // A name that would lead out of the folder gives an empty path, which callers have to check
    // for.
    EXPECT_EQ(Attachments::pathInFolder(dir.path(), QStringLiteral("../evil")), QString());
    EXPECT_EQ(Attachments::pathInFolder(dir.path(), QStringLiteral("..")), QString());
}

TEST_F(SaveTest, SaveAsElsewhereCopiesAttachmentsAndLeavesTheOldFolder)
{
    attach(QStringLiteral("Fuse1_3_photo.jpg"), "fuse");
    named(QStringLiteral("Object2"))->setName(QStringLiteral("Object2"));
    document.tlTreeList.moveItem(named(QStringLiteral("Object2")), 0);  // Fuse1 becomes item 4
    const QString target = dir.filePath(QStringLiteral("new/Copy.TVX"));
    // The target already has an attachment folder with a file of no current item; the save must
    // replace that content, not add to it.
    QDir().mkpath(dir.filePath(QStringLiteral("new/.Copy.TVX_data")));
    writeFile(dir.filePath(QStringLiteral("new/.Copy.TVX_data/Stale_1_old.txt")), "stale");

    ASSERT_TRUE(DocumentSaver::save(document, target).ok);
    EXPECT_EQ(QDir(Attachments::folderFor(target)).entryList(QDir::Files), QStringList({"Fuse1_4_photo.jpg"}));
    // The source keeps number 3, which still matches the document stored at the old path.
    EXPECT_EQ(QDir(Attachments::folderFor(path)).entryList(QDir::Files), QStringList({"Fuse1_3_photo.jpg"}));
    // Only the attachment folder of the new document is left beside it.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("new"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({".Copy.TVX_data", "Copy.TVX"}));
}

TEST_F(SaveTest, FoldersAreComparedByTheirRealPath)
{
    const QString link = dir.filePath(QStringLiteral("link"));
    QFile::link(dir.path(), link);
    // The link leads to the same directory, so both paths mean one folder although their text
    // differs. Other.TVX lies in that directory too, but the folder depends on the document's file
    // name as well.
    EXPECT_TRUE(DocumentSaver::sameAttachmentFolder(path, link + QStringLiteral("/Hall.TVX")));
    EXPECT_FALSE(DocumentSaver::sameAttachmentFolder(path, link + QStringLiteral("/Other.TVX")));
}

TEST(AttachmentNames, NumbersAndNames)
{
    EXPECT_EQ(Attachments::itemId(QStringLiteral("Fuse 3_12_photo.jpg")), 12);
    // Zero means that no item number was found, either for lack of underscores or, as in a_b_c,
    // because the middle part is not a number.
    EXPECT_EQ(Attachments::itemId(QStringLiteral("nounderscore.jpg")), 0);
    EXPECT_EQ(Attachments::itemId(QStringLiteral("a_b_c")), 0);
    EXPECT_EQ(Attachments::nameWithId(QStringLiteral("Fuse 3_12_photo.jpg"), QStringLiteral("Fuse 3"), 5),
              QStringLiteral("Fuse 3_5_photo.jpg"));
    // Control characters and slashes are replaced by dashes in the item name and in the file's own
    // name alike.
    EXPECT_EQ(Attachments::nameWithId(QStringLiteral("x_1_a/b"), QString::fromUtf8("n\x01m"), 2), QStringLiteral("n-m_2_a-b"));
}

TEST(AttachmentNames, LongNamesAreShortenedToTheLimitKeepingTheId)
{
    struct Case
    {
        const char *label;
        QString file;
        QString item;
        int id;
        QString expected;
    };
    // One QChar but two bytes in UTF-8, which shows that the limit counts bytes and that a letter
    // is not cut in half.
    const QString eAcute = QString::fromUtf8("\xc3\xa9");
    const Case cases[] = {
        // 255 bytes less "_7_photo.jpg" (12) leave 243 of the item name.
        {"LongItemName", "x_1_photo.jpg", QString(300, u'a'), 7, QString(243, u'a') + "_7_photo.jpg"},
        // Two bytes each: 255 less "_12_a.jpg" (9) leave 246 bytes, 123 letters.
        {"TwoByteLetters", "x_1_a.jpg", eAcute.repeated(200), 12, eAcute.repeated(123) + "_12_a.jpg"},
        // The item name goes first, then the file's own name before its extension.
        {"LongOwnName", "x_1_" + QString(300, u'b') + ".pdf", "Fuse", 7, "_7_" + QString(248, u'b') + ".pdf"},
        {"FitsAsItIs", "Fuse 3_12_photo.jpg", "Fuse 3", 5, "Fuse 3_5_photo.jpg"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QString name = Attachments::nameWithId(c.file, c.item, c.id, 255);
        EXPECT_EQ(name, c.expected);
        // The number must survive any shortening, even when the item name is dropped completely as
        // in "_7_bbb….pdf", or the file would lose its item.
        EXPECT_EQ(Attachments::itemId(name), c.id);
    }
}

}
