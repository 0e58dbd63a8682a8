/*
 * Tests the three ways the link takes in a reply: lines ended by a carriage return, binary blocks
 * announced by a header, and text blocks closed by an end mark. Bytes are queued with a delay on
 * the virtual clock, so time limits can be measured without waiting. Binary commands and blocks
 * stop when the host requests a cancel, while the line reader carries on. Failures reach the user
 * as numbered messages, which the fixture records.
 */
#include "LinkTestSupport.h"

#include "link/LinkTiming.h"

class ReaderTest : public LinkFixture
{
protected:
    void SetUp() override { ASSERT_EQ(port.open(), SerialOpenError::None); }
};

TEST_F(ReaderTest, ReplyLinesEndAtCarriageReturn)
{
    port.arriveIn(10, "01.51\r\n03.VQ\r\r");
    QByteArray line;
    EXPECT_TRUE(link.ReadReplyLine(line, 1.5));
    EXPECT_EQ(line, QByteArray("01.51"));
    EXPECT_TRUE(link.ReadReplyLine(line, 1.5));
    EXPECT_EQ(line, QByteArray("\n03.VQ"));  // a line feed belongs to the next line
    EXPECT_TRUE(link.ReadReplyLine(line, 1.5));
    EXPECT_EQ(line, QByteArray());
}

TEST_F(ReaderTest, ReplyLineTimesOutWithWhatCame)
{
    port.arriveIn(100, "SE");
    QByteArray line;
    // The time-out returns false but still hands over the partial line. The factor 1.5 stands for
    // a limit of 1296 ms.
    EXPECT_FALSE(link.ReadReplyLine(line, 1.5));
    EXPECT_EQ(line, QByteArray("SE"));
    EXPECT_GT(clock.nowMs(), 1296);
    EXPECT_LT(clock.nowMs(), 1400);
    EXPECT_TRUE(messages.messages().empty());

    // In debug mode a line that timed out is also shown as a message; otherwise the reader stays
    // silent and leaves reporting to its caller.
    host.debug = true;
    port.arriveIn(0, "ab");
    EXPECT_FALSE(link.ReadReplyLine(line, 1.5));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Prejeti string: ab")});
}

TEST_F(ReaderTest, InsulationTesterLineRestartsItsLimitAtEveryCharacter)
{
    host.instrumentData().Model = QStringLiteral("VQ 2718");
    // 40 characters, one every 0.5 s: 20 s in all, never a gap of 1.296 s.
    for (int i = 1; i <= 40; ++i)
        port.arriveIn(i * 500, "x");
    port.arriveIn(40 * 500 + 100, "\r");
    QByteArray line;
    EXPECT_TRUE(link.ReadReplyLine(line, 1.5));
    EXPECT_EQ(line.size(), 40);

    // For this model one limit covers the whole line: the characters at 500 and 1000 ms fit into
    // 1296 ms, the one at 1500 ms does not.
    host.instrumentData().Model = QStringLiteral("VQ 2711");
    for (int i = 1; i <= 4; ++i)
        port.arriveIn(i * 500, "x");
    port.arriveIn(4 * 500 + 100, "\r");
    EXPECT_FALSE(link.ReadReplyLine(line, 1.5));
}

TEST_F(ReaderTest, GraphGaugeFollowsTheDiagnosticCurve)
{
    host.instrumentData().Model = QStringLiteral("VQ 2820");
    // r = 28 for "F;202;2;": fields 28 and 29 lead, field 29 holds N = 2,
    // then 3 x N values.
    QByteArray line = "F;202;2;";
    // The prefix holds fields 0 to 2 and this loop fills 3 to 28, so the "2;" added next is field
    // 29, the point count.
    for (int i = 3; i < 29; ++i)
        line += "0;";
    line += "2;";
    for (int i = 0; i < 6; ++i)
        line += "5;";
    port.arriveIn(10, line + "\r");
    QByteArray read;
    ASSERT_TRUE(link.ReadReplyLine(read, 1.5));
    EXPECT_EQ(read, line);
    ASSERT_FALSE(host.graphGaugeValues.isEmpty());
    EXPECT_EQ(host.graphGaugeValues.first(), 0);
    EXPECT_EQ(host.graphGaugeValues.last(), 100);
    EXPECT_FALSE(host.graphGaugeVisible);  // hidden at the end of the line
}

TEST_F(ReaderTest, GraphLineWithoutPointCountIsReadWhole)
{
    host.instrumentData().Model = QStringLiteral("VQ 2815");
    QByteArray line = "F;204;2;";
    // Fills fields 3 to 34, which makes the first 0 of the tail field 35, the point count for this
    // kind of line.
    for (int i = 3; i < 35; ++i)
        line += "0;";
    line += "0;1;2;3;";  // N = 0: no scale for the gauge
    port.arriveIn(10, line + "\r");
    QByteArray read;
    EXPECT_TRUE(link.ReadReplyLine(read, 1.5));
    EXPECT_EQ(read, line);
}

TEST_F(ReaderTest, BinaryHeadersGiveTheBlockLength)
{
    struct Case { QByteArray command; QByteArray expected; QByteArray reply; int length; };
    // SNU and SWH carry two length bytes, high byte first: 0x01 and 0x2C give 256 + 44 = 300. SRE
    // has a single one, 0x15 = 21. The "A" is the sixth byte the SWH header waits for; its literal
    // is split because A is a hex digit and would otherwise extend the escape \x40.
    const Case cases[] = {
        {"MNU", "SNU", QByteArray("SNU\x00\x01\x2C", 6), 300},
        {"MRE", "SRE", QByteArray("SRE\x15", 4), 21},
        {"MWH", "SWH", QByteArray("SWH\x00\x40" "A", 6), 64},
    };
    for (const Case &c : cases) {
        ScriptedInstrument instrument(port);
        instrument.answer(c.command, c.reply);
        int length = -1;
        EXPECT_TRUE(link.BinaryCommand(c.command, c.expected, 'A', length)) << c.command.constData();
        EXPECT_EQ(length, c.length);
        EXPECT_EQ(link.ReplyText, c.expected);
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ReaderTest, HeaderIsReadOnlyWhenItsThresholdIsReached)
{
    // "SWH" and its length are five bytes, but the header waits for six: the
    // first try passes unanswered, the second finds the first answer's five
    // bytes followed by the next answer.
    ScriptedInstrument instrument(port);
    instrument.answer("MWH", QByteArray("SWH\0\x01", 5));
    int length = -1;
    EXPECT_TRUE(link.BinaryCommand("MWH", "SWH", 'A', length));
    EXPECT_EQ(length, 1);
    EXPECT_EQ(instrument.commandCount.value("MWH"), 2);
}

TEST_F(ReaderTest, LineReaderIgnoresCancel)
{
    host.setCancelRequested(true);
    port.arriveIn(500, "SER\r");
    QByteArray line;
    EXPECT_TRUE(link.ReadReplyLine(line, 1.5));
    EXPECT_EQ(line, QByteArray("SER"));
}

TEST_F(ReaderTest, WrongHeaderIsDroppedAndTheCommandSentAgain)
{
    int sends = 0;
    // Runs once for each write, so it counts the tries. The first answer has a wrong name and must
    // be discarded whole, or its bytes would shift the second header.
    port.setResponder([&sends](FakeSerialPort &p, const QByteArray &) {
        p.arriveIn(20, ++sends == 1 ? QByteArray("XRE\x05", 4) : QByteArray("SRE\x05", 4));
    });
    int length = 0;
    EXPECT_TRUE(link.BinaryCommand("MRE", "SRE", 'A', length));
    EXPECT_EQ(length, 5);
    EXPECT_EQ(sends, 2);
}

TEST_F(ReaderTest, SilentBinaryCommandFailsAfterThreeTries)
{
    int length = 0;
    EXPECT_FALSE(link.BinaryCommand("MWH", "SWH", 'A', length));
    EXPECT_EQ(port.written(), QByteArray("MWH").repeated(3));
    EXPECT_EQ(messages.texts(), QStringList{text("msgCommunFail_35") + QStringLiteral("   Error #2C")});

    // Without a hardware-version block the instrument stays silent: length 0 in the second try.
    port.clearWrites();
    // Starts at -1 to prove that the command sets 0 itself. A caller must read success with length
    // 0 as "no block follows".
    length = -1;
    EXPECT_TRUE(link.BinaryCommand("MHW", "SHW", 'A', length));
    EXPECT_EQ(length, 0);
    EXPECT_EQ(port.written(), QByteArray("MHW").repeated(2));

    messages.clear();
    // A closed port also ends in a single message, not one for each try.
    port.close();
    EXPECT_FALSE(link.BinaryCommand("MWH", "SWH", 'A', length));
    EXPECT_EQ(messages.texts().size(), 1);
}

TEST_F(ReaderTest, CancelStopsBinaryCommandAfterItsSend)
{
    host.setCancelRequested(true);
    int length = 0;
    // The cancel takes effect after the first send, so the command is out once, is not repeated
    // and no error is shown.
    EXPECT_FALSE(link.BinaryCommand("MRE", "SRE", 'A', length));
    EXPECT_EQ(port.written(), QByteArray("MRE"));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ReaderTest, OldestFamilyCountHeader)
{
    ScriptedInstrument instrument(port);
    // The old family sends its count low byte first, the reverse of SNU: 0x2C + 256 * 0x01 = 300.
    instrument.answer(QByteArray("R\xFF", 2), QByteArray("\x02\x2C\x01", 3));
    int length = 0;
    EXPECT_TRUE(link.BinaryCommand(QByteArray("R\xFF", 2), QByteArray("\x02", 1), 'C', length));
    EXPECT_EQ(length, 300);
}

TEST_F(ReaderTest, BlockTimeLimitFollowsTheRate)
{
    struct Case { int n; qint32 baud; qint64 limit; };
    // The limit does not shrink in proportion to the size: 21 bytes still get 2592 ms, while 1000
    // get less than three times that.
    const Case cases[] = {
        {21, 4800, 2592},
        {1000, 4800, 7200},
        {1000, 0, 7200},  // an unset rate counts as 4800
    };
    for (const Case &c : cases) {
        messages.clear();
        link.PortBaudRate = c.baud;
        const qint64 start = clock.nowMs();
        EXPECT_FALSE(link.ReadReplyBlock(c.n));
        const qint64 waited = clock.nowMs() - start;
        EXPECT_GT(waited, c.limit);
        EXPECT_LT(waited, c.limit + 50);
        EXPECT_EQ(messages.texts(), QStringList{text("msgCommunFail_35") + QStringLiteral("   Error #3")});
    }
}

TEST_F(ReaderTest, BlocksArriveWholeOrCancelled)
{
    port.arriveIn(100, "0123456789ABC");
    // Thirteen bytes arrive, but the block takes exactly the ten asked for.
    EXPECT_TRUE(link.ReadReplyBlock(10));
    EXPECT_EQ(link.ReceiveBuffer, QByteArray("0123456789"));
    EXPECT_TRUE(link.ReplyReceived);

    host.setCancelRequested(true);
    // A cancelled read returns false like a time-out. BlockReadCancelled tells the two apart, and
    // the error message is left out.
    EXPECT_FALSE(link.ReadReplyBlock(10));
    EXPECT_TRUE(link.BlockReadCancelled);
    EXPECT_TRUE(messages.messages().empty());

    host.setCancelRequested(false);
    EXPECT_FALSE(link.ReadReplyBlock(70000));  // no instrument can announce that much
}

TEST_F(ReaderTest, EndMarkedBlockDropsItsCountLine)
{
    port.arriveIn(10, "#3;\n\rone\n\rtwo\n\rthree\n\r#EOF;");
    QByteArray text;
    ASSERT_TRUE(link.ReadEofBlock(text));
    EXPECT_EQ(text, QByteArray("one\n\rtwo\n\rthree\n\r#EOF;"));
    // The count line announces 3 lines, so the first gives 33 percent and the second 67, rounded.
    // No 100 is reported for the last.
    EXPECT_EQ(host.graphGaugeValues, (QList<int>{33, 67}));
}

TEST_F(ReaderTest, EndMarkedBlockFailsOnSilenceOrCancel)
{
    port.arriveIn(10, "#2;\n\rone\n\r");
    QByteArray block;
    // Two lines were announced and one came. The text read so far is handed over without its count
    // line, so the result alone tells that it is incomplete.
    EXPECT_FALSE(link.ReadEofBlock(block));
    EXPECT_EQ(block, QByteArray("one\n\r"));
    EXPECT_EQ(messages.texts(), QStringList{text("msgCommunFail_35") + QStringLiteral("   Error #4")});

    messages.clear();
    // The cancel comes from the message handling during the read, which then stops after the first
    // of the three characters.
    host.onMessages = [](RecordingHost &h) { h.setCancelRequested(true); };
    port.arriveIn(10, "abc");
    EXPECT_FALSE(link.ReadEofBlock(block));
    EXPECT_EQ(block, QByteArray("a"));
    EXPECT_TRUE(messages.messages().empty());
}
