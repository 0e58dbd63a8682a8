// The binary and oldest roads of the Download command over the fake port:
// how many blocks are kept when a request fails, what is reported, and whose
// identity the new document carries.

#include "DownloadTestSupport.h"

#include "link/download/DownloadCommand.h"
#include "platform/AppPaths.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace {

// A first-generation binary instrument: "MRD", "MWH", "MNU" and "MRE" from
// its memory. `record` may replace the block at a position (from 1) or keep
// the instrument silent there (none); the next position follows only an answer.
class FakeBinaryInstrument
{
public:
    explicit FakeBinaryInstrument(FakeSerialPort &port)
    {
        // Commands have no terminator, so a write is cut into pieces of three bytes: "MWHMEX" is
        // two commands. One or two bytes left at the end are ignored.
        port.setResponder([this](FakeSerialPort &p, const QByteArray &written) {
            for (qsizetype i = 0; i + 3 <= written.size(); i += 3)
                answer(p, written.mid(i, 3));
        });
    }

    int familyCode = 24;
    QByteArrayList identityLines{"INSTALLATION TESTER", "VQ 2712"};
    QList<QByteArray> blocks;
    std::function<std::optional<QByteArray>(int position)> record;

private:
    // Puts the length between code and block, as two bytes with the high one first or as the low
    // byte alone. A block of six bytes after "SRE" is sent as SRE, 06 and the block. The one-byte
    // form can only describe blocks of up to 255 bytes.
    static QByteArray withLength(const QByteArray &code, const QByteArray &block, bool oneByte)
    {
        QByteArray header = code;
        if (!oneByte)
            header += char(block.size() >> 8);
        return header + char(block.size() & 0xFF) + block;
    }

    void answer(FakeSerialPort &port, const QByteArray &command)
    {
        if (command == "MRD") {
            // The length is given because the answer ends in zero bytes, at which a plain string
            // literal would be cut off.
            port.arriveIn(20, QByteArray("SER\0\0", 5));
        } else if (command == "MWH") {
            // The family code and a zero byte come first, then the identity lines, each closed by
            // a zero byte.
            QByteArray block = QByteArray(1, char(familyCode)) + '\0';
            for (const QByteArray &line : std::as_const(identityLines))
                block += line + '\0';
            port.arriveIn(20, withLength("SWH", block, false));
        } else if (command == "MNU") {
            // The count follows with its high byte first: three blocks are sent as 00 03.
            port.arriveIn(20, QByteArray("SNU\0", 4) + char(blocks.size() >> 8) + char(blocks.size() & 0xFF));
        } else if (command == "MRE") {
            const int position = m_answered + 1;
            // A request past the last block is answered with six zero bytes, not with silence.
            std::optional<QByteArray> block = position <= blocks.size() ? blocks.at(position - 1) : QByteArray(6, '\0');
            if (record)
                block = record(position);
            if (!block)
                return;
            // Reached only when an answer goes out, so a repeated request after silence gets the
            // same position again.
            ++m_answered;
            port.arriveIn(20, withLength("SRE", *block, true));
        }
    }

    int m_answered = 0;
};

// Object, block and fuse take two bytes each with the high one first. The fuse number also becomes
// the last digit of the value, so fuse 2 reads 0.12 and the blocks can be told apart; it must stay
// within 1 to 9. The literal is split after \x05 because the following 0 would otherwise be read
// as part of the escape.
QByteArray Block(int fuse)
{
    // Object 1, block 1, fuse n: continuity 0.1n Ohm, passed.
    return QByteArray("\x00\x01\x00\x01\x00", 5) + char(fuse) + QByteArray("\x02R\x00\x00Pass\0R\x01\x05" "0.1", 15)
        + char('0' + fuse) + '\0';
}

// Sets up a generation 1 instrument with three good blocks, which the tests then alter before they
// call download().
class BinaryRoadCommand : public DownloadFixture
{
protected:
    BinaryRoadCommand()
    {
        for (const QString &name : QDir(AppPaths::resultsFolder()).entryList({QStringLiteral("#DownLoad*")}, QDir::Files))
            QFile::remove(AppPaths::resultsFolder() + QLatin1Char('/') + name);
        host.checkModel(QStringLiteral("VQ2712"));
        host.setProtocolGeneration(1);
        instrument.blocks = {Block(1), Block(2), Block(3)};
    }

    ~BinaryRoadCommand() override { delete host.downloadDocument(); }

    TfrmChildForm *download()
    {
        DownloadCommand(link, host).DownLoadNewINSTRExecute();
        return host.downloadDocument();
    }

    // Gives -1 when no window was opened, to keep that apart from a window without results.
    int resultCount() const
    {
        return host.downloadDocument() ? int(ResultsInIdOrder(host.downloadDocument()->document()).size()) : -1;
    }

    FakeBinaryInstrument instrument{port};
};

struct FailureCase
{
    const char *name;
    // Positions count from 1, so 0 matches no request and leaves the instrument without a fault.
    int position;           // the block request that fails
    QByteArray answer;      // empty: no answer at all; otherwise this short block
    int results;            // -1: no window
    QStringList messages;   // keys, "#2C" for the link's failure
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.name;
}

class BinaryRoadFailure : public BinaryRoadCommand, public ::testing::WithParamInterface<FailureCase>
{
};

// Three blocks are in memory, yet a fourth request follows them. Silence there costs no result and
// reports only the link's failure, while silence at the third leaves two results and adds the
// message about an incomplete download. With nothing read there is no window. The short block has
// three bytes where the address alone takes six, so reading stops after block 1 without a link
// failure.
const FailureCase FailureCases[] = {
    {"ExtraRequestAnswered", 0, {}, 3, {}},
    {"ExtraRequestSilent", 4, {}, 3, {"#2C"}},
    {"ThirdRequestSilent", 3, {}, 2, {"#2C", "msgDLoadNotCompl_50"}},
    {"FirstRequestSilent", 1, {}, -1, {"#2C", "msgDLoadNotCompl_50"}},
    {"BlockShorterThanItsAddress", 2, QByteArray("\x00\x01\x00", 3), 1, {"msgDLoadNotCompl_50"}},
};

}

TEST_P(BinaryRoadFailure, KeepsEveryBlockReadBeforeIt)
{
    const FailureCase &c = GetParam();
    // Takes over the block answers entirely, so it must also serve the good blocks and the six
    // zero bytes after them.
    instrument.record = [&](int position) -> std::optional<QByteArray> {
        // An empty answer in the table turns into no answer on the line; a block of length zero
        // cannot be expressed here.
        if (position == c.position)
            return c.answer.isEmpty() ? std::nullopt : std::optional<QByteArray>(c.answer);
        return position <= 3 ? instrument.blocks.at(position - 1) : QByteArray(6, '\0');
    };
    download();
    EXPECT_EQ(resultCount(), c.results);
    QStringList expected;
    // Built when the test runs and not in the table, which is initialised before the language
    // texts are available to it.
    for (const QString &key : c.messages)
        expected.append(key == QLatin1String("#2C") ? text("msgCommunFail_35") + QStringLiteral("   Error #2C")
                                                    : LangText(key));
    EXPECT_EQ(messages.texts(), expected);
    EXPECT_FALSE(port.isOpen());
    // The end command is the last thing written after a failure too, and the port is closed.
    EXPECT_TRUE(port.written().endsWith("MEX"));
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Requests, BinaryRoadFailure, ::testing::ValuesIn(FailureCases),
                         [](const ::testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

TEST_F(BinaryRoadCommand, IdentityStartsEmptyForEachInstrument)
{
    // What an earlier instrument reported does not reach this instrument's document.
    TInstrumentData &earlier = host.instrumentData();
    // Three fields this instrument does not report are filled beforehand. They must come out
    // empty, while model and family code come from its own answer to MWH.
    earlier.SerialNumber = QStringLiteral("OLD-123");
    earlier.UserData = QStringLiteral("earlier user");
    earlier.CalDate = QStringLiteral("01.01.2020");
    TfrmChildForm *window = download();
    ASSERT_NE(window, nullptr);
    const TInstrumentData &identity = window->document().InstrumentData;
    EXPECT_EQ(identity.Model, QStringLiteral("VQ 2712"));
    EXPECT_EQ(identity.FamilyCode, QStringLiteral("24"));
    EXPECT_TRUE(identity.SerialNumber.isEmpty());
    EXPECT_TRUE(identity.UserData.isEmpty());
    EXPECT_TRUE(identity.CalDate.isEmpty());
}

TEST_F(BinaryRoadCommand, AnotherModelOrAnEmptyMemoryOpensNoWindow)
{
    // The identity answer is well formed but names another tester. The command then ends the
    // session at once: MEX directly follows MWH, and no count or block is asked.
    instrument.identityLines = {"INSULATION TESTER", "VQ 2810"};
    EXPECT_EQ(download(), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{text("msgConnectError_35")});
    EXPECT_TRUE(port.written().endsWith("MWHMEX"));

    // Messages and written bytes pile up over a test, so both are cleared to let the second half
    // see only its own.
    messages.clear();
    port.clearWrites();
    instrument.identityLines = {"INSTALLATION TESTER", "VQ 2712"};
    instrument.blocks.clear();
    EXPECT_EQ(download(), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{text("msgNoDataToDownL_35")});
    // A count of zero is enough to stop; no block is requested to confirm it.
    EXPECT_FALSE(port.written().contains("MRE"));
    EXPECT_FALSE(port.isOpen());
}

namespace {

// The machine tester of the oldest family: "P", "R" FF, "t", "R" 00 / 01.
class FakeOldestInstrument
{
public:
    explicit FakeOldestInstrument(FakeSerialPort &port)
    {
        port.setResponder([this](FakeSerialPort &p, const QByteArray &written) { answer(p, written); });
    }

    // Set apart from the records to let the instrument promise more than it delivers.
    int announced = -1;  // -1: the number of records
    QList<QByteArray> records;

private:
    // Each write is compared as a whole command, unlike in the binary instrument, because the
    // commands here differ in length.
    void answer(FakeSerialPort &port, const QByteArray &command)
    {
        if (command == "P") {
            port.arriveIn(10, "E");
        } else if (command == "t") {
            // Texts are laid over a field of FF bytes at fixed places. Each replacement has the
            // length of what it replaces, so the header keeps its 362 bytes.
            QByteArray header(362, '\xFF');
            header.replace(2, 15, QByteArray("  Morvat\0", 9).leftJustified(15, '\xFF'));
            header.replace(42, 8, QByteArray("TESTER\0\0", 8));
            port.arriveIn(10, header);
        } else if (command == QByteArray("R\xFF", 2)) {
            // This test stands before the general one for "R", which would otherwise take R FF as
            // a request for the next record. The count goes out with its low byte first, the
            // reverse of the binary instrument: one record is 02 01 00.
            const int count = announced < 0 ? int(records.size()) : announced;
            port.arriveIn(10, QByteArray(1, '\x02') + char(count & 0xFF) + char(count >> 8));
        } else if (command.startsWith('R')) {
            // R 00 starts again at the first record and any other second byte moves on by one.
            // Past the end come 21 zero bytes, the length of a real record.
            m_next = command.at(1) == '\0' ? 0 : m_next + 1;
            port.arriveIn(10, m_next < records.size() ? records.at(m_next) : QByteArray(21, '\0'));
        }
    }

    int m_next = 0;
};

// The machine number is the second byte and ends up in the name of the machine item. The bytes 02
// and 50 are read by their hex digits, which gives 02.50.
QByteArray MachineRecord(int machine)
{
    // Insulation test at 500 V, 02.50 MOhm.
    return QByteArray(1, '\x01') + char(machine) + QByteArray("\x00\x00\x04\x00\x05\x09\x35\x14\x05\x25\x3A\x02\x50", 13)
        + QByteArray("\x00\xFF\xFF\x00\xFF\xFF", 6);
}

class OldestRoadCommand : public DownloadFixture
{
protected:
    OldestRoadCommand()
    {
        for (const QString &name : QDir(AppPaths::resultsFolder()).entryList({QStringLiteral("#DownLoad*")}, QDir::Files))
            QFile::remove(AppPaths::resultsFolder() + QLatin1Char('/') + name);
        host.checkModel(QStringLiteral("PO8343"));
    }

    ~OldestRoadCommand() override { delete host.downloadDocument(); }

    TfrmChildForm *download()
    {
        DownloadCommand(link, host).DownLoadNewINSTRExecute();
        return host.downloadDocument();
    }

    FakeOldestInstrument instrument{port};
};

}

// Here an empty memory still opens a window, while on the binary road it gives a message and no
// window.
TEST_F(OldestRoadCommand, NoStoredRecordOpensAnEmptyDocument)
{
    TfrmChildForm *window = download();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(TreeOutline(window->document()).isEmpty());
    // The length 2 matters: cut at the zero byte the search would be for "R" alone, which the
    // count request R FF already contains.
    EXPECT_FALSE(port.written().contains(QByteArray("R\x00", 2)));
    // The header's bytes FF count as ends of text; the leading blanks of the firm go.
    EXPECT_EQ(window->document().InstrumentData.FirmData, QStringLiteral("Morvat"));
    EXPECT_EQ(window->document().InstrumentData.InstrName, QStringLiteral("TESTER"));
}

TEST_F(OldestRoadCommand, EmptyRecordBeforeTheCountKeepsWhatCame)
{
    instrument.records = {MachineRecord(4)};
    // Two records are promised and one exists, so the second request gets the zero-filled record.
    // The first is kept, and the user is told by an information message.
    instrument.announced = 2;
    TfrmChildForm *window = download();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(messages.texts(), QStringList{text("msgDLoadNotCompl_50")});
    EXPECT_EQ(messages.messages().front().kind, UserMessages::Kind::Information);
    EXPECT_EQ(TreeOutline(window->document()),
              QStringList({text("labMachine_15") + "4 [1]", "  " + text("MOhm_16") + " [23]"}));
    EXPECT_EQ(ResultsInIdOrder(window->document()),
              QStringList{text("MOhm_16") + ": F;304;02.50MOhm;;;0.6MOhm;500V;;"});
}

TEST_F(OldestRoadCommand, CancelAfterARecordLeavesNoWindow)
{
    instrument.records = {MachineRecord(1), MachineRecord(2)};
    bool pressed = false;
    host.onMessages = [&pressed](DownloadTestHost &h) {
        // With two records the gauge stands at 50 after the first, so Cancel falls between them.
        // The flag makes it a single press, however often messages are processed at that value.
        if (!pressed && h.gauge == 50) {
            pressed = true;
            h.setCancelRequested(true);
        }
    };
    EXPECT_EQ(download(), nullptr);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    // The second record was not asked for any more.
    EXPECT_FALSE(port.written().contains(QByteArray("R\x01", 2)));
    EXPECT_FALSE(port.isOpen());
    // The request is cleared again, so it does not carry over to the next download.
    EXPECT_FALSE(host.cancelRequested());
}
