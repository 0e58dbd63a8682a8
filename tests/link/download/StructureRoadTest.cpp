// The structure read ("MST") and the block download ("MRA") over the fake port.

#include "DownloadTestSupport.h"

#include "link/download/DownloadFile.h"
#include "link/download/CheckListSplit.h"
#include "link/download/StructureDownload.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Answers "MST" / "MRA" and every "+" with the next part of a stream; "-" stops it.
class StreamInstrument
{
public:
    // The responder keeps a pointer to this object, so the instrument has to stay alive as long as
    // the port may still be written to. Installing another responder, as a second instrument in
    // the same test does, ends its part in the exchange.
    StreamInstrument(FakeSerialPort &port, QList<QByteArrayList> structure, QList<QByteArrayList> blocks)
        : m_structure(std::move(structure))
        , m_blocks(std::move(blocks))
    {
        port.setResponder([this](FakeSerialPort &p, const QByteArray &written) {
            answers.append(written);
            if (written == "MST\r") {
                m_current = &m_structure;
                m_index = 0;
            } else if (written == "MRA\r") {
                m_current = &m_blocks;
                m_index = 0;
            } else if (written == "+\r" && m_current) {
                // Each "+" asks for the next part, so the index runs one past the last part when
                // the final one has been acknowledged. A "+" before "MST" or "MRA" takes the
                // branch below and gets no answer.
                ++m_index;
            } else {
                // Without a current stream nothing is sent back, also for a "+" that follows a
                // "-", until a new "MST" or "MRA" starts again at part 0.
                m_current = nullptr;
                return;
            }
            QByteArray bytes;
            if (m_index < m_current->size()) {
                for (const QByteArray &line : m_current->at(m_index))
                    bytes += line + '\r';
            } else {
                // Past the last part each stream closes in its own way: the structure with the
                // status line "SER", the blocks with "#---".
                bytes = m_current == &m_structure ? QByteArray("SER\r") : QByteArray("#---\r");
            }
            p.arriveIn(20, bytes);
        });
    }

    QByteArrayList answers;

private:
    QList<QByteArrayList> m_structure;
    QList<QByteArrayList> m_blocks;
    // Points at one of the two lists above, or is null while no stream runs.
    QList<QByteArrayList> *m_current = nullptr;
    qsizetype m_index = 0;
};

class StructureRoad : public DownloadFixture
{
protected:
    StructureRoad()
    {
        port.open();
        file.create(folder.filePath(QStringLiteral("doc")));
        file.openForAppend();
        host.setProtocolGeneration(2);
        // Only rows that begin with "X#PN" carry a name, and the four characters are cut off:
        // "X#PNSocket 3" gives "Socket 3". Other rows give an empty string, meaning no name.
        host.nameRow = [](const QString &row) {
            return row.startsWith(QLatin1String("X#PN")) ? row.mid(4) : QString();
        };
    }

    // The written lines after the head.
    QStringList written()
    {
        // The file is closed before a second handle reads it, so a test that downloads again
        // afterwards must create and open a file first. The last line ends with CR LF, which is
        // why the expected lists end with an empty string.
        file.close();
        QFile f(file.path());
        f.open(QIODevice::ReadOnly);
        QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        // Without the marker, as in a file that holds only results, all lines are returned.
        const qsizetype items = lines.indexOf(QStringLiteral("$StructureItems%"));
        return items < 0 ? lines : lines.mid(items + 1);
    }

    QTemporaryDir folder;
    DownloadFile file;
    // Declared after the file because it takes a reference to it while the fixture is being built.
    StructureDownload download{link, file, [this](const QString &row) { return host.nameRowText(row); }};
};

}

TEST_F(StructureRoad, StructureItemsAreWrittenWithDecimalLinks)
{
    // An item is five lines, with its numbers in hexadecimal: 1A becomes 26, FFFF becomes -1 and
    // 10000 becomes 65536, while an empty third line gives -1. Items without an ID of their own
    // are numbered from 10000, so the last one makes 10001 the highest. Types 2B and 00 are both
    // written as 22.
    StreamInstrument instrument(port, {{"1A", "FFFF", "", "Main", "01"}, {"", "1A", "", "Board", "2B"},
                                       {"", "1A", "10000", "Other", "00"}},
                                {});
    EXPECT_TRUE(download.DownloadStructure(3));
    EXPECT_EQ(written(), QStringList({"ID: 26", "PID: -1", "BID: -1", "Name: Main", "Type: 1", "----------0",
                                      "ID: 10000", "PID: 26", "BID: -1", "Name: Board", "Type: 22", "----------1",
                                      "ID: 10001", "PID: 26", "BID: 65536", "Name: Other", "Type: 22",
                                      "----------2", ""}));
    // The third "+" acknowledges the last item and brings the closing "SER".
    EXPECT_EQ(instrument.answers, QByteArrayList({"MST\r", "+\r", "+\r", "+\r"}));
    EXPECT_EQ(host.gauge, 100);
    EXPECT_EQ(download.highestStructureId(), 10001);
}

TEST_F(StructureRoad, StructureStatusCodeWarnsAndCancelStops)
{
    {
        StreamInstrument instrument(port, {{"1", "FFFF", "", "Main", "01"}}, {});
        // This replaces the responder of the instrument above: after the one item, "SER5" closes
        // the stream. A status code after "SER" gives a warning, but the download still counts as
        // done.
        port.setResponder([](FakeSerialPort &p, const QByteArray &w) {
            p.arriveIn(20, w == "MST\r" ? QByteArray("1\rFFFF\r\rMain\r01\r") : QByteArray("SER5\r"));
        });
        EXPECT_TRUE(download.DownloadStructure(1));
        EXPECT_EQ(messages.texts(), QStringList{text("msgDLoadNotCompl_50")});
        EXPECT_EQ(messages.messages().front().kind, UserMessages::Kind::Warning);
    }
    StreamInstrument instrument(port, {{"1", "FFFF", "", "Main", "01"}, {"2", "1", "", "B", "02"}}, {});
    // Cancel is requested whenever the host handles messages, so it is already set when the first
    // item has come in. The item is then answered with "-" instead of "+", and the method returns
    // false.
    host.onMessages = [](DownloadTestHost &h) { h.setCancelRequested(true); };
    EXPECT_FALSE(download.DownloadStructure(2));
    EXPECT_EQ(instrument.answers, QByteArrayList({"MST\r", "-\r"}));
}

TEST_F(StructureRoad, ResultBlocksTakeTheirNameRowsAndTheMarkupOfTheGeneration)
{
    // The head "R1C" carries the parent in hexadecimal, hence PID 28. The second block has no
    // "X#PN" row and takes the default name. In generation 2 ResText comes from the "X#" row and
    // the "D" row is left out, and the closing "-" is not written.
    StreamInstrument instrument(port, {},
                                {{"R1C", "X#PNSocket 3", "%", "D;14;05;2025;10;12", "F;56;0;1;-.--;0.12;", "-"},
                                 {"R1D", "X#PD14.05.2025", "F;24;1;0;37;x", "-"}});
    EXPECT_TRUE(download.DownloadAllResults(2));
    EXPECT_EQ(written(), QStringList({"ID: 5000", "PID: 28", "Name: Socket 3", "Type: 23", "ResText: X#PNSocket 3",
                                 "FP_String: F;56;0;1;-.--;0.12;", "----------5000", "ID: 5001", "PID: 29",
                                 "Name: " + text("Result_10"), "Type: 23", "ResText: X#PD14.05.2025",
                                 "FP_String: F;24;1;0;37;1;", "----------5001", ""}));
    EXPECT_EQ(instrument.answers, QByteArrayList({"MRA\r", "+\r", "+\r"}));

    // Generation 3 writes the date rows, not the mark-up rows.
    file.create(folder.filePath(QStringLiteral("doc3")));
    file.openForAppend();
    host.setProtocolGeneration(3);
    // Here the "F" row itself ends with the "-", which stays in the written string. The name still
    // comes from the "X#PN" row although that row is not written.
    StreamInstrument generation3(port, {}, {{"R1", "X#PNSocket 3", "D;14;05;2025;10;12", "F;56;0;1;-.--;0.12;-"}});
    EXPECT_TRUE(download.DownloadAllResults(1));
    EXPECT_EQ(written(), QStringList({"ID: 5000", "PID: 1", "Name: Socket 3", "Type: 23",
                                      "ResText: D;14;05;2025;10;12", "FP_String: F;56;0;1;-.--;0.12;-",
                                      "----------5000", ""}));
}

TEST_F(StructureRoad, ResultIdsStartAboveTheStructure)
{
    // Hexadecimal 2000 is 8192, which lies above the usual first result ID 5000, so the results go
    // on at 8193 and cannot clash with a structure item.
    StreamInstrument instrument(port, {{"2000", "FFFF", "", "Main", "01"}}, {{"R2000", "F;56;0;1;0.12;", "-"}});
    EXPECT_TRUE(download.DownloadStructure(1));
    EXPECT_TRUE(download.DownloadAllResults(1));
    EXPECT_TRUE(written().contains(QStringLiteral("ID: 8193")));
}

TEST_F(StructureRoad, SilentBlockEndsWithoutWritingIt)
{
    // The block never gets its closing "-", so its rows are dropped. Splitting the empty file
    // still gives one empty string.
    port.setResponder([](FakeSerialPort &p, const QByteArray &w) {
        if (w == "MRA\r")
            p.arriveIn(20, "R1\rF;56;0;1;0.12;\r");
    });
    EXPECT_FALSE(download.DownloadAllResults(1));
    EXPECT_EQ(written(), QStringList({""}));
}

TEST(InspectionSplit, GroupsOfTheInspectionCodes)
{
    EXPECT_EQ(SplitInspectionLine(QStringLiteral("F;24;1;0;37;x")), QStringList{QStringLiteral("F;24;1;0;37;1;")});
    // Each group repeats the head "F;23;1;0;", then carries its share of the 60 characters and its
    // own number from 1 to 5. The first share has 7 characters and the last 13, and the text
    // behind the block does not get into the last group.
    const QStringList groups = SplitInspectionLine(QStringLiteral("F;23;1;0;") + QString(60, QLatin1Char('1')) + QStringLiteral(";tail;"));
    ASSERT_EQ(groups.size(), 5);
    EXPECT_EQ(groups[0], QStringLiteral("F;23;1;0;1111111;1;"));
    EXPECT_EQ(groups[4], QStringLiteral("F;23;1;0;") + QString(13, QLatin1Char('1')) + QStringLiteral(";5;"));
    // A short block gives short and empty groups; other codes and incomplete lines stay whole.
    EXPECT_EQ(SplitInspectionLine(QStringLiteral("F;37;1;0;abc;")),
              QStringList({"F;37;1;0;abc;1;", "F;37;1;0;;2;", "F;37;1;0;;3;"}));
    // Code 230 begins with 23 but must not be split like it, so the whole field has to match.
    EXPECT_EQ(SplitInspectionLine(QStringLiteral("F;230;1;0;abc;")), QStringList{QStringLiteral("F;230;1;0;abc;")});
    EXPECT_EQ(SplitInspectionLine(QStringLiteral("F;24;1;0")), QStringList{QStringLiteral("F;24;1;0")});
}
