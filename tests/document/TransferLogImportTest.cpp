/*
 * Checks the conversion of an instrument's transfer log into document text. TransferLog::convert
 * takes the log's bytes and a function that finds a result's name in a row, and hands back the
 * document, the counts of items and results, and the identity read from the log's head. The tests
 * compare whole documents, cut logs off at chosen places and feed single lines to
 * SplitTransferLogLine. The last one goes through importFile, which reads a path and writes to a
 * device.
 */
#include "DocumentTestSupport.h"

#include "document/DocumentReader.h"
#include "document/TransferLogImport.h"
#include "document/TransferLogSplit.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

QString importFixture(const QString &name)
{
    return TestEnvironment::fixturesFolder() + QStringLiteral("/import/") + name;
}

// Stands in for the result mark-up: a row "X#PN<text>" names its result, other rows do not.
QString NameRow(const QString &row)
{
    // "X#PNMain" gives "Main", as the first four characters are cut off. A row with "#PM" anywhere
    // in it names nothing, even when it starts with "X#PN".
    return row.startsWith(QLatin1String("X#PN")) && !row.contains(QLatin1String("#PM")) ? row.mid(4) : QString();
}

QByteArray Log(const QStringList &lines)
{
    // The last line gets no line break, so a log made here ends right after its last text. Latin-1
    // keeps control characters such as \x01 as single bytes.
    return lines.join(QLatin1Char('\n')).toLatin1();
}

class TransferLogImportTest : public ::testing::Test
{
protected:
    void SetUp() override { DocumentTest::useEnglish(); }
};

// The whole conversion against the document it must write: identity lines skipped,
// empty and "FFFF" numbers, types out of range, X/D/F lines kept and other lines
// dropped, the six inspection codes split (301 not), names from name rows, result
// IDs above the highest structure ID, and the record cut off at the end left out.
TEST_F(TransferLogImportTest, HandMadeLogGivesItsDocument)
{
    const TransferLog::Conversion conversion =
        TransferLog::convert(DocumentTest::fileBytes(importFixture(QStringLiteral("site.QKV"))), NameRow);
    EXPECT_EQ(conversion.document.toStdString(),
              DocumentTest::fileBytes(importFixture(QStringLiteral("site.expected.TVX"))).toStdString());
    EXPECT_EQ(conversion.structureItems, 4);
    EXPECT_EQ(conversion.results, 3);
}

// Records of empty lines write several times the log's size: numbers handed out from
// 10000, no parent or sibling, no name, and the undefined type.
TEST_F(TransferLogImportTest, DocumentManyTimesTheLogsSizeIsWrittenWhole)
{
    constexpr int Records = 300;
    QStringList lines = {">>MWH<<", ">>>SER", ">>MST<<"};
    QByteArray expected = "Version: 3\r\n\r\n";
    for (const char *section :
         {"$InstrumentData%", "$HeaderOperator%", "$HeaderInstrData%", "$EndTableData%", "$ReportComments%"})
        expected += QByteArray(section) + "\r\n------\r\n\r\n";
    expected += "$StructureItems%\r\n";
    for (int i = 0; i < Records; ++i) {
        // Five empty lines and the end mark take 9 bytes of log and become at least 60 bytes of
        // document. The number after the dashes counts records from 0 and is not the ID: the first
        // record has ID 10000 and ends in 0.
        lines += QStringList{"", "", "", "", "", ">+<"};
        expected += "ID: " + QByteArray::number(10000 + i) + "\r\nPID: -1\r\nBID: -1\r\nName: \r\nType: 22\r\n----------"
                    + QByteArray::number(i) + "\r\n";
    }
    const QByteArray log = Log(lines);
    // Guards the test itself: without this growth it would not show that an output far larger than
    // the log is written whole.
    ASSERT_GT(expected.size(), 4 * log.size());

    const TransferLog::Conversion conversion = TransferLog::convert(log, NameRow);
    EXPECT_EQ(conversion.document.toStdString(), expected.toStdString());
    EXPECT_EQ(conversion.structureItems, Records);
}

TEST_F(TransferLogImportTest, IdentityOfTheLogAloneAndUpdateOfTheLastInstrument)
{
    // The two digits before the dot choose the field: 01 fills FamilyCode, 03 Model and 08
    // FirmData. The pair \x01 and "_" stands for a line break and becomes a CR. "3.short" has a
    // single digit and must not fill the serial number.
    const TransferLog::Conversion conversion =
        TransferLog::convert(Log({">>MWH<<", "01.22", "03.MI3000", "08.Firm\x01_Street 1", "3.short", ">>>SER"}), NameRow);
    const TInstrumentData fresh = conversion.identity.identity();
    EXPECT_EQ(fresh.FamilyCode, QStringLiteral("22"));
    EXPECT_EQ(fresh.Model, QStringLiteral("MI3000"));
    EXPECT_EQ(fresh.FirmData, QStringLiteral("Firm\rStreet 1"));
    EXPECT_TRUE(fresh.SerialNumber.isEmpty());

    // Only fields the log gave a value for are overwritten, so an instrument already known keeps
    // its serial number when the log brings none.
    TInstrumentData connected;
    connected.SerialNumber = QStringLiteral("OLD-SERIAL");
    connected.Model = QStringLiteral("OLD");
    conversion.identity.applyTo(connected);
    EXPECT_EQ(connected.Model, QStringLiteral("MI3000"));
    EXPECT_EQ(connected.SerialNumber, QStringLiteral("OLD-SERIAL"));
}

// A log given as lines, with the counts expected from it. The name becomes the last part of the
// test's name, so it may hold only letters, digits and underscores.
struct CutCase
{
    const char *name;
    QStringList lines;
    int items;
    int results;
    qint64 firstResultId;  // 0: no result expected
};

class TransferLogCutTest : public TransferLogImportTest, public ::testing::WithParamInterface<CutCase>
{
};

TEST_P(TransferLogCutTest, KeepsTheBlocksCompletedBeforeTheCut)
{
    const CutCase &c = GetParam();
    const TransferLog::Conversion conversion = TransferLog::convert(Log(c.lines), NameRow);
    EXPECT_TRUE(conversion.document.startsWith("Version: 3\r\n\r\n$InstrumentData%\r\n"));
    EXPECT_TRUE(conversion.document.contains("$StructureItems%\r\n"));
    EXPECT_EQ(conversion.structureItems, c.items);
    EXPECT_EQ(conversion.results, c.results);
    // The following "PID: " ties the match to an item's own ID line, since a "PID: 5000" line
    // would be followed by "BID: ".
    if (c.firstResultId > 0) {
        EXPECT_TRUE(conversion.document.contains("ID: " + QByteArray::number(c.firstResultId) + "\r\nPID: "));
    }

    // Whatever was cut, the reader takes the document.
    StructureDocument document;
    const DocumentReadResult read = DocumentReader::readBytes(document, conversion.document);
    EXPECT_FALSE(read.refused());
}

// An identity block and one complete structure record: ID 1, "FFFF" for no parent and no sibling,
// name, type and the end mark ">+<". Each case that starts with it therefore has at least one
// item.
const QStringList Head = {">>MWH<<", "01.22", ">>>SER", ">>MST<<", "1", "FFFF", "FFFF", "Object", "01", ">+<"};

// A record counts only once its end mark is reached, and nothing counts without the ">>MWH<<"
// line. IDs in the log are hexadecimal: 1F40 is 8000, so the first result gets 8001, while a
// highest ID of 1 leaves the start at 5000. In that case the second result block is cut before its
// ">+<", so one result remains.
INSTANTIATE_TEST_SUITE_P(
    Logs, TransferLogCutTest,
    ::testing::Values(
        CutCase{"NoIdentityMarker", {">>MST<<", "1", "FFFF", "FFFF", "Object", "01", ">+<"}, 0, 0, 0},
        CutCase{"EndsInIdentity", {">>MWH<<", "01.22"}, 0, 0, 0},
        CutCase{"EndsInStructureRecord", Head + QStringList{"2", "1", "FFFF", "Fuse"}, 1, 0, 0},
        CutCase{"EndsBeforeResultLinesEnd", Head + QStringList{">>>SER", ">>MRA<<", "#1", "F;24;1;2;AB;"}, 1, 0, 0},
        CutCase{"SmallIdsStartResultsAt5000",
                Head + QStringList{">>>SER", ">>MRA<<", "", "#1", "F;24;1;2;AB;", ">-<", ">+<", ">P---<", "#1", ">-<"},
                1, 1, 5000},
        CutCase{"HighIdsStartResultsAboveThem",
                Head + QStringList{"1F40", "1", "FFFF", "Fuse", "05", ">+<", ">>>SER", ">>MRA<<", "#1F40", ">-<", ">+<"},
                2, 1, 8001}),
    [](const ::testing::TestParamInfo<CutCase> &info) { return std::string(info.param.name); });

struct SplitCase
{
    const char *name;
    const char *line;
    QList<QByteArray> expected;
};

class TransferLogSplitTest : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(TransferLogSplitTest, SplitsOnlyTheSixCodesAsWholeCodes)
{
    EXPECT_EQ(SplitTransferLogLine(GetParam().line), GetParam().expected);
}

// A split line keeps its first three fields, then gets one piece of the fourth and the piece's
// number; later fields such as "x" are dropped. Code 24 keeps just the first two characters, so
// "ABCD" becomes "AB". Codes 31 and 32 give seven pieces of fixed widths, and a short field still
// gives seven lines, the last ones empty. Lines that do not qualify come back as they are.
INSTANTIATE_TEST_SUITE_P(
    Lines, TransferLogSplitTest,
    ::testing::Values(
        SplitCase{"Code24", "F;24;1;2;AB;", {"F;24;1;2;AB;1;"}},
        SplitCase{"Code24FieldToLineEnd", "F;24;1;2;ABCD", {"F;24;1;2;AB;1;"}},
        SplitCase{"Code31",
                  "F;31;0;0;aaaaaaabbbbbccdddddddddddeeeeefffffgg;x;",
                  {"F;31;0;0;aaaaaaa;1;", "F;31;0;0;bbbbb;2;", "F;31;0;0;cc;3;", "F;31;0;0;ddddddddddd;4;",
                   "F;31;0;0;eeeee;5;", "F;31;0;0;fffff;6;", "F;31;0;0;gg;7;"}},
        SplitCase{"Code32ShortField",
                  "F;32;0;0;aaaaaaab;",
                  {"F;32;0;0;aaaaaaa;1;", "F;32;0;0;b;2;", "F;32;0;0;;3;", "F;32;0;0;;4;", "F;32;0;0;;5;",
                   "F;32;0;0;;6;", "F;32;0;0;;7;"}},
        SplitCase{"ThreeDigitCode", "F;301;1;2;3;4;", {"F;301;1;2;3;4;"}},
        SplitCase{"CodeStartingWith24", "F;240;1;2;AB;", {"F;240;1;2;AB;"}},
        SplitCase{"OtherCode", "F;5;1;2;AB;", {"F;5;1;2;AB;"}},
        SplitCase{"FewerThanFourFields", "F;24;1;2", {"F;24;1;2"}},
        SplitCase{"NotAStoredLine", "X24;1;2;AB;", {"X24;1;2;AB;"}}),
    [](const ::testing::TestParamInfo<SplitCase> &info) { return std::string(info.param.name); });

TEST_F(TransferLogImportTest, UnreadableLogWritesOnlyTheHeader)
{
    QTemporaryDir folder;
    // Missing, a folder, and a device that never ends.
    for (const QString &path : {QStringLiteral("/nonexistent/site.QKV"), folder.path(), QStringLiteral("/dev/zero")}) {
        // Even without a readable log the header is written and ends at the structure section,
        // with no items after it. The device that never ends shows that the import must not wait
        // for an end of file.
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        const TransferLog::ImportResult result = TransferLog::importFile(path, out, NameRow);
        EXPECT_FALSE(result.logRead) << path.toStdString();
        EXPECT_TRUE(result.documentWritten);
        EXPECT_TRUE(result.identity.isEmpty());
        EXPECT_TRUE(out.data().endsWith("$StructureItems%\r\n"));
    }
}

}
