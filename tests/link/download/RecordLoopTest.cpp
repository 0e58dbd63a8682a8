// The record loop of the record-by-record download over the fake port:
// commands, line counts, repeats, give-ups, reconnects and Cancel.

#include "DownloadTestSupport.h"

#include "link/download/RecordReader.h"
#include "support/QtPrinters.h"

namespace {

class RecordLoop : public DownloadFixture
{
protected:
    // The reader is given a link whose port is already open, so a test that counts openings has to
    // start from the count after this one.
    RecordLoop() { port.open(); }

    // Records are appended, so a second call adds to the first. The lines are the same for each
    // record; tests that must tell records apart set their own.
    void fill(int count, const QByteArrayList &lines = {"P;001;001;001;01;03;05", "D;14;05;2025;10;12", "V;2",
                                                         "F;6;0;1;-.--;0.12;"})
    {
        for (int i = 0; i < count; ++i)
            instrument.records.append(lines);
    }

    // Each call builds a new reader from the current generation, so a test changes that member
    // before calling. The list holds only the records of the latest read: several tests read twice
    // without clearing it.
    bool read(int count, const char *family = "51")
    {
        RecordReader::Settings settings;
        settings.generation = generation;
        settings.familyCode = QString::fromLatin1(family);
        settings.typeColumnsRead = true;
        RecordReader reader(link, settings);
        return reader.read(count, records);
    }

    // Times of the requests of one record.
    QList<qint64> requestTimes(const QByteArray &request) const
    {
        QList<qint64> times;
        for (const FakeSerialPort::Write &write : port.writes()) {
            // The whole request is compared, closing CR included, so the request for record 1 does
            // not match that for record 12.
            if (write.bytes == request)
                times.append(write.atMs);
        }
        return times;
    }

    int generation = 3;
    FakeTextInstrument instrument{port, 3};
    QList<TItem_PELOV> records;
};

}

TEST_F(RecordLoop, CommandsOfEachGeneration)
{
    {
        FakeTextInstrument gen2(port, 2);
        gen2.records = {{"P;001;001;001;01;03;05", "X#PD", "F;6;0;1;0.12;"}};
        // Twelve records give the last one a two-digit number. Generation 2 sends command and
        // number as two lines, MR1 and 12, where generation 3 joins them with a semicolon.
        for (int i = 0; i < 11; ++i)
            gen2.records.append(gen2.records.first());
        generation = 2;
        EXPECT_TRUE(read(12));
        EXPECT_TRUE(port.written().endsWith("MR1\r12\r"));
        ASSERT_EQ(records.size(), 12);
        EXPECT_EQ(records[11].ResLine, QStringLiteral("X#PD"));
    }
    FakeTextInstrument gen3(port, 3);
    fill(0);
    // V comes before D here, the reverse of fill(), and both must still be found.
    gen3.records = {{"P;001;001;001;01;03;05", "V;2", "D;14;05;2025;10;12", "F;6;0;1;-.--;0.12;"}};
    generation = 3;
    // The generation 2 requests are still in the log and would spoil the exact comparison below.
    port.clearWrites();
    EXPECT_TRUE(read(1));
    EXPECT_EQ(port.written(), QByteArray("MR1;1\r"));
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].ProtVer, 2);
    EXPECT_EQ(records[0].ResLine, QStringLiteral("D;14;05;2025;10;12"));
    // Function 6 is stored as 56, and the line gains one empty field at its end.
    EXPECT_EQ(records[0].RecordLines, QStringList{QStringLiteral("F;56;0;1;-.--;0.12;;")});
    EXPECT_EQ(records[0].ItemName, text("Funct_CONT"));
}

TEST_F(RecordLoop, AutomaticSequenceWaitsForItsLinesAndTakesItsTitle)
{
    // The "A" line announces two more lines; family 73 names sequences "AUTO SEQUENCE".
    const QByteArrayList sequence = {"P;001;001;001;01;03;05", "V;1", "A;2;0;3;", "D;14;05;2025;10;12",
                                     "F;3;1;1;gG;16;0.4;1.00;0.52;1.2k;0.50;0.21;", "F;4;1;1;30m;AC;x1;50;25.3m;12.1;12.4;"};
    // Each sequence has six lines, not the four that fill() sends. The second record is there
    // because lines left unread from the first would run into it.
    instrument.records = {sequence, sequence};
    EXPECT_TRUE(read(2, "73"));
    ASSERT_EQ(records.size(), 2);
    for (const TItem_PELOV &record : records) {
        EXPECT_EQ(record.RecordLines.size(), 2);
        EXPECT_EQ(record.ItemName, QStringLiteral("AUTO SEQUENCE"));
        EXPECT_EQ(record.AutoLine, QStringLiteral("A;2;0;3;"));
    }
    // Families 80 to 86 take the title of the automatic test ("A" field 3).
    records.clear();
    EXPECT_TRUE(read(1, "81"));
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].ItemName, QStringLiteral("AUTO TN"));
}

TEST_F(RecordLoop, FaultsAreRepeatedAndTheSixthOnOneRecordGivesItUp)
{
    struct Case
    {
        const char *name;
        QByteArrayList faultyReply;  // what a faulty attempt receives
        int faultsOnRecord3;
        int faultsOnEarlierRecords;  // spread over records 1 and 2
        bool givenUp;
    };
    // Three kinds of reply count as a fault here: SER2 in place of a record, a line with a wrong
    // CRC, and xx in a type column.
    const Case cases[] = {
        {"five bad lines", {"SER2"}, 5, 0, false},
        {"six bad lines", {"SER2"}, 6, 0, true},
        {"six CRC faults", {"P;001;001;001;01;03;05", "F;6;0;1;0.12;!0000"}, 6, 0, true},
        {"faults spread over records", {"SER2"}, 1, 5, false},
        {"a type column that is no number", {"P;001;001;001;01;xx;05"}, 6, 0, true},
    };
    for (const Case &c : cases) {
        // Attempts are counted by the instrument, so each case gets a new one.
        FakeTextInstrument faulty(port, 3);
        faulty.records = QList<QByteArrayList>(4, {"P;001;001;001;01;03;05", "D;14;05;2025;10;12", "F;6;0;1;0.12;"});
        faulty.answer = [&c](const QByteArray &, int number, int attempt) -> std::optional<QByteArrayList> {
            const int faults = number == 3 ? c.faultsOnRecord3 : number <= 2 ? (c.faultsOnEarlierRecords + 1 - number) / 2 : 0;
            // Attempts count from 1, so the first faulty ones are followed by good answers. With
            // five faults the sixth attempt succeeds; with six it fails and there is no seventh.
            if (attempt <= faults)
                return c.faultyReply;
            return QByteArrayList{"P;001;001;001;01;03;05", "D;14;05;2025;10;12", "F;6;0;1;0.12;"};
        };
        messages.clear();
        // Giving up one record does not fail the reading: record 4 is still fetched and the result
        // stays true.
        EXPECT_TRUE(read(4)) << c.name;
        EXPECT_EQ(records.size(), c.givenUp ? 3 : 4) << c.name;
        // Five and six faults both end at six attempts, so it is the record count and the message
        // that tell them apart.
        EXPECT_EQ(faulty.attempts("MR1 3"), c.givenUp ? 6 : c.faultsOnRecord3 + 1) << c.name;
        EXPECT_EQ(messages.texts(), c.givenUp ? QStringList{QStringLiteral("Recognised   1  corrupted measurements !")}
                                              : QStringList{})
            << c.name;
    }
}

TEST_F(RecordLoop, BusyLineRestartsTheRecordsWaitAndTheLateAnswerIsThatRecord)
{
    // The third address field carries the record number, so an answer credited to the wrong record
    // would show in the list of addresses below.
    for (int r = 1; r <= 4; ++r)
        instrument.records.append({"P;001;001;00" + QByteArray::number(r) + ";01;03;05", "D;14;05;2025;10;12",
                                   "F;6;0;1;-.--;0." + QByteArray::number(r) + ";"});
    instrument.answer = [this](const QByteArray &, int number, int attempt) -> std::optional<QByteArrayList> {
        if (number == 2 && attempt == 1) {
            // The answer comes 4 s after the busy line: 4.02 s after the request
            // and the busy line, more than one wait from the request.
            QByteArray late;
            for (const QByteArray &line : instrument.records.at(1))
                late += line + '\r';
            // The late answer is queued as raw bytes, hence the CR added to each line, while the
            // busy line is returned at once as the reply to this attempt.
            port.arriveIn(4020, late);
            return QByteArrayList{"%"};
        }
        return instrument.records.at(number - 1);
    };
    EXPECT_TRUE(read(4));
    // A second request for record 2 would mean that the busy line had not prolonged the wait.
    EXPECT_EQ(instrument.attempts("MR1 2"), 1);
    QStringList addresses;
    for (const TItem_PELOV &record : std::as_const(records))
        addresses.append(record.AddressLine);
    EXPECT_EQ(addresses, QStringList({"P;001;001;001;01;03;05", "P;001;001;002;01;03;05", "P;001;001;003;01;03;05",
                                      "P;001;001;004;01;03;05"}));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(RecordLoop, SilentRecordIsAskedAgainAfterAReconnect)
{
    fill(20);
    instrument.answer = [this](const QByteArray &, int number, int attempt) -> std::optional<QByteArrayList> {
        // No value means that the instrument stays silent; only the first attempt is lost, so the
        // repeat after the reconnect succeeds.
        if (number == 12 && attempt == 1)
            return std::nullopt;
        return instrument.records.at(number - 1);
    };
    const int opensBefore = port.openCount();
    EXPECT_TRUE(read(20));
    EXPECT_EQ(records.size(), 20);
    EXPECT_EQ(port.openCount(), opensBefore + 1);
    const QList<qint64> times = requestTimes("MR1;12\r");
    ASSERT_EQ(times.size(), 2);
    // 4.32 s without reply, then 500 ms closed and 500 ms after opening.
    EXPECT_GE(times[1] - times[0], 4320 + 1000);
    // The repeat must fall between 5320 and 5420 ms after the first request; the upper bound rules
    // out a further wait or a second reconnect.
    EXPECT_LE(times[1] - times[0], 4320 + 1000 + 100);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(RecordLoop, ThirdSilentAttemptEndsTheReading)
{
    fill(20);
    instrument.answer = [this](const QByteArray &, int number, int) -> std::optional<QByteArrayList> {
        if (number == 7)
            return std::nullopt;
        return instrument.records.at(number - 1);
    };
    // Silence is treated more strictly than a faulty answer: after three attempts the reading
    // fails and record 8 is never requested, but the six records already read stay in the list.
    EXPECT_FALSE(read(20));
    EXPECT_EQ(records.size(), 6);
    EXPECT_EQ(instrument.attempts("MR1 7"), 3);
    EXPECT_EQ(instrument.attempts("MR1 8"), 0);
}

TEST_F(RecordLoop, CancelAfterAnAnsweredRecordKeepsWhatWasRead)
{
    fill(20);
    host.onMessages = [this](DownloadTestHost &h) {
        // 5 of 20 records is 25 percent, so the gauge reaches this value only once record 5 has
        // been answered.
        if (instrument.attempts("MR1 5") == 1 && h.gauge == 25)
            h.setCancelRequested(true);
    };
    // A Cancel between answered records counts as success with a warning. The "-" follows the
    // request for record 5 directly, so record 6 was not started.
    EXPECT_TRUE(read(20));
    EXPECT_EQ(records.size(), 5);
    EXPECT_TRUE(port.written().endsWith("MR1;5\r-\r"));
    EXPECT_EQ(messages.texts(), QStringList{text("msgDLoadNotCompl_50")});
    EXPECT_EQ(messages.messages().front().kind, UserMessages::Kind::Warning);
}

TEST_F(RecordLoop, CancelAfterASilentAttemptFails)
{
    fill(3);
    instrument.answer = [this](const QByteArray &, int number, int) -> std::optional<QByteArrayList> {
        if (number == 2)
            return std::nullopt;
        return instrument.records.at(number - 1);
    };
    host.onMessages = [this](DownloadTestHost &h) {
        // The time condition holds the Cancel back until record 2 has been silent for most of its
        // 4.32 s wait.
        if (instrument.attempts("MR1 2") == 1 && clock.nowMs() > 4000)
            h.setCancelRequested(true);
    };
    // The last request went unanswered, so this Cancel fails the reading although record 1 is
    // kept, and "-" goes out instead of a repeat.
    EXPECT_FALSE(read(3));
    EXPECT_EQ(records.size(), 1);
    EXPECT_TRUE(port.written().endsWith("MR1;2\r-\r"));
}
