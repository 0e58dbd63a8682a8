/*
 * Opens damaged, foreign and oversized files through the normal open command and checks what the
 * user gets: a window with whatever could be read, or a refusal, and a message with the reason,
 * the line number and the start of that line. Most inputs are cut or converted from one good
 * fixture document, or built in memory. A window from a failed read is then saved to the original
 * path with the answer No, and the original must keep its size. A last test follows a very long
 * item name through reading, display and writing.
 */
#include "DocumentTestSupport.h"

#include "common/UserMessages.h"
#include "document/ChildForm.h"
#include "document/DocumentCommands.h"
#include "document/DocumentReader.h"
#include "document/DocumentWriter.h"

#include <QApplication>
#include <QStringEncoder>

#include <functional>

using namespace DocumentTest;
using UserMessages::Answer;

namespace {

constexpr qsizetype FiftyMegabytes = 50 * 1024 * 1024;

// The fixture document up to and including the first `marker` (a cut file).
QByteArray CutAfter(const QByteArray &marker)
{
    const QByteArray whole = fileBytes(fixture(QStringLiteral("v3_basic.TVX")));
    const qsizetype at = whole.indexOf(marker);
    // The marker itself is kept, so "Name: Fu" leaves a file ending in the middle of a name. A
    // marker that the fixture does not contain gives an empty file, not the uncut one.
    return at < 0 ? QByteArray() : whole.left(at + marker.size());
}

// Bytes that look like no text at all.
QByteArray BinaryBytes()
{
    QByteArray bytes;
    // The fixed seed gives the same bytes in each run, and the unsigned arithmetic wraps at 2^32
    // by definition. The top byte is taken because the low bits of such a generator repeat after
    // short periods.
    std::uint32_t state = 12345;
    for (int i = 0; i < 4096; ++i) {
        state = state * 1103515245u + 12345u;
        bytes.append(char(state >> 24));
    }
    return bytes;
}

// Latin-1 turns each byte into one character, so the result is a byte order mark and then each old
// byte followed by a zero. Read back byte by byte, the mark shows as "ÿþ" and each zero as U+FFFD.
// The first line therefore ends in three of them: the zero after the 3, the carriage return and
// its zero.
QByteArray Utf16Document()
{
    const QString text = QString::fromLatin1(fileBytes(fixture(QStringLiteral("v3_basic.TVX"))));
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

// A version 3 document with empty sections and the given item lines.
QByteArray DocumentWithItems(const QStringList &itemLines)
{
    const QStringList sections{"Version: 3", "CodePage: 1252", "$InstrumentData%", "------", "", "$HeaderOperator%",
                               "------", "", "$HeaderInstrData%", "------", "", "$EndTableData%", "------", "",
                               "$ReportComments%", "------", "", "$StructureItems%"};
    return documentText(sections + itemLines);
}

// The PID of -1 places the item directly below the root, where the long name test picks it up as
// the first child.
QByteArray OneItemNamed(const QString &name)
{
    return DocumentWithItems({"ID: 1", "PID: -1", "BID: -1", QStringLiteral("Name: ") + name, "Type: 1", "----------1"});
}

struct BadDocument
{
    const char *what;
    // A function and not the finished bytes, so the 50 MB inputs are built only while their own
    // case runs.
    std::function<void(const QString &path)> write;
    bool opens;
    QStringList reasonKeys;  // the language texts the message holds; none: no message
    // -1 means that a line must be named, but its number is not checked.
    int line;                // the line the message names; 0: none
    QString excerpt;         // the start of that line as quoted
};

// GoogleTest finds this function by its name and prints the case title instead of the raw bytes of
// the struct.
void PrintTo(const BadDocument &c, std::ostream *out) { *out << c.what; }

void Write(const QString &path, const QByteArray &bytes)
{
    writeFile(path, bytes);
}

// The table is built before SetUp selects the language, so it holds message keys, and the test
// looks up their texts later.
const BadDocument Cases[] = {
    {"cut inside the header lines", [](const QString &p) { Write(p, CutAfter("Version: 3\r\nCode")); },
     false, {"msgNotADocument_35"}, 1, "Version: 3"},
    {"cut inside a section", [](const QString &p) { Write(p, CutAfter("2: Te")); },
     true, {"msgReadError_35", "msgReadEndsEarly_35"}, 7, "$InstrumentData%"},
    {"cut between the sections and the items", [](const QString &p) { Write(p, CutAfter("$EndTableData%\r\n------\r\n\r\n")); },
     true, {"msgReadError_35", "msgReadNoItems_35"}, 40, ""},
    {"cut inside an item block", [](const QString &p) { Write(p, CutAfter("Name: Fu")); },
     true, {"msgReadError_35", "msgReadEndsEarly_35"}, 72, "ID: 3"},
    {"cut inside a number", [](const QString &p) { Write(p, CutAfter("Name: Fuse1\r\nType: ")); },
     true, {"msgReadError_35", "msgReadNotNumber_35"}, 76, "Type: "},
    {"binary file", [](const QString &p) { Write(p, BinaryBytes()); },
     false, {"msgNotADocument_35"}, -1, ""},
    {"UTF-16 file", [](const QString &p) { Write(p, Utf16Document()); },
     false, {"msgNotADocument_35"}, 1, QString::fromUtf8("ÿþV\uFFFDe\uFFFDr\uFFFDs\uFFFDi\uFFFDo\uFFFDn\uFFFD:\uFFFD \uFFFD3\uFFFD\uFFFD\uFFFD")},
    {"50 MB item name", [](const QString &p) { Write(p, OneItemNamed(QString(FiftyMegabytes, u'n'))); },
     true, {}, 0, ""},
    {"50 MB line without line ends", [](const QString &p) { Write(p, QByteArray(FiftyMegabytes, 'x')); },
     false, {"msgNotADocument_35"}, 1, QString(DocumentReader::MaxQuotedLength - 1, u'x') + QChar(0x2026)},
    {"1 GB sparse file",
     [](const QString &p) {
         QFile file(p);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         // Setting the size writes no data, so on file systems with sparse files the gigabyte
         // takes up almost no space.
         ASSERT_TRUE(file.resize(qint64(1) << 30));
     },
     false, {"msgFileTooLarge_35"}, 0, ""},
};

class BadDocumentsTest : public ::testing::TestWithParam<BadDocument>
{
protected:
    void SetUp() override { useEnglish(); }

    QTemporaryDir dir;
    RecordingHost host;
};

// Each document opens with what was read, or is refused; the message names the
// problem and its line, and the original file is never replaced without a question.
TEST_P(BadDocumentsTest, OpensOrIsRefusedWithItsMessage)
{
    const BadDocument &c = GetParam();
    const QString path = dir.filePath(QStringLiteral("Bad.TVX"));
    c.write(path);
    const qint64 sizeBefore = QFileInfo(path).size();

    // No is the answer to each question that has none queued, so the save attempt below must leave
    // the original alone.
    UserMessages::Recorder messages(Answer::No);
    TfrmChildForm *window = DocumentCommands::FileOpenAccept(path);
    EXPECT_EQ(window != nullptr, c.opens);
    EXPECT_EQ(host.recentFiles().contains(path), c.opens);

    if (c.reasonKeys.isEmpty()) {
        EXPECT_TRUE(messages.messages().empty()) << messages.texts().join("|").left(300).toStdString();
    } else {
        ASSERT_EQ(messages.messages().size(), 1u) << messages.texts().join("|").left(300).toStdString();
        const QString text = messages.texts().first();
        for (const QString &key : c.reasonKeys)
            EXPECT_TRUE(text.contains(LangText(key))) << key.toStdString() << " in " << text.toStdString();
        const qsizetype lineAt = text.indexOf(LangText(QStringLiteral("msgReadErrorLine_35")) + QLatin1Char(' '));
        if (c.line == 0) {
            EXPECT_EQ(lineAt, -1) << text.toStdString();
        } else if (c.line > 0) {
            // The excerpt is filled in last, so a percent sign in it, as in "$InstrumentData%",
            // cannot be taken for a placeholder.
            EXPECT_TRUE(text.endsWith(QStringLiteral("Line %1: ''%2''").arg(c.line).arg(c.excerpt))) << text.toStdString();
        } else {
            EXPECT_NE(lineAt, -1) << text.toStdString();  // the first line of random bytes
            // The 4 stands for the two quote characters on each side; what remains is the length
            // of the quoted text.
            EXPECT_LE(text.size() - text.indexOf(QLatin1String("''")) - 4, DocumentReader::MaxQuotedLength);
        }
    }

    if (window) {
        StructureDocument &document = window->document();
        EXPECT_EQ(document.ReadFailed, !c.reasonKeys.isEmpty());
        if (document.ReadFailed) {
            // Save asks first; No keeps the original.
            host.saveAnswer = path;
            // Drops the message from opening, so the next check sees only the question asked by
            // Save.
            messages.clear();
            EXPECT_FALSE(DocumentCommands::FileSaveExecute(window));
            EXPECT_EQ(messages.texts(), QStringList({LangText(QStringLiteral("msgSaveDamagedDoc_50"))}));
        }
        // A document with a file and no changes closes without a question, so this close does not
        // depend on the recorder.
        window->document().Modified = false;
        window->document().HasFile = true;
        EXPECT_TRUE(window->close());
        // Deferred deletes wait for an event loop, which the test does not run, so they are sent
        // by hand; otherwise the closed window would live on into the next case.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Only the size is compared, as comparing the content would mean reading the whole gigabyte of
    // the sparse case.
    EXPECT_EQ(QFileInfo(path).size(), sizeBefore);
}

INSTANTIATE_TEST_SUITE_P(Files, BadDocumentsTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<BadDocument> &info) {
                             std::string name;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "50 MB item name" becomes "50_MB_item_name". The cast is
                             // needed because isalnum is undefined for negative characters.
                             for (const char *c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// A long name is kept whole in the item (and so in the saved file); the tree shows its start.
TEST(LongItemNames, AreShownShortAndSavedWhole)
{
    useEnglish();
    const QString name = QStringLiteral("Hall\t") + QString(1000000, u'n');
    StructureDocument document;
    ASSERT_TRUE(DocumentReader::readBytes(document, OneItemNamed(name)).ok);
    const StructTreeItem *item = document.tlTreeList.root()->childItem(0);
    EXPECT_EQ(item->itemData().Name, name);
    // "Hall" and the tab, shown as U+FFFD, take 5 characters and the ellipsis 1, so with
    // MaxShownNameLength - 6 letters between them the text has exactly the maximum length.
    EXPECT_EQ(item->text(0), QStringLiteral("Hall\uFFFD") + QString(StructTreeItem::MaxShownNameLength - 6, u'n') + QChar(0x2026));

    StructureDocument again;
    ASSERT_TRUE(DocumentReader::readBytes(again, DocumentWriter::write(document).bytes).ok);
    EXPECT_EQ(again.tlTreeList.root()->childItem(0)->itemData().Name, name);
}

}
