/*
 * Connects and disconnects an instrument over a fake port and checks what is sent, what counts as
 * a ready answer and how a failure is reported. Most tests install a responder that schedules
 * answers on a virtual clock, so time-outs of many seconds can be measured without waiting. A
 * successful connect leaves the port open for the transfer, while a failed or cancelled one leaves
 * it closed. The family letter selects the request and the form of the answer.
 */
#include "LinkTestSupport.h"

#include "link/LinkTiming.h"

using Answer = UserMessages::Answer;

class ConnectTest : public LinkFixture {};

TEST_F(ConnectTest, BusyLinesKeepTheConnectionAliveBeyondItsLimit)
{
    // Busy lines every 0.8 s for 12 s, then the status line.
    port.setResponder([](FakeSerialPort &p, const QByteArray &written) {
        // Only the first request is answered, so a connect that gave up and asked again would not
        // be covered up by fresh answers.
        if (written != "MRD\r" || p.writes().size() > 1)
            return;
        for (int i = 1; i <= 15; ++i)
            p.arriveIn(i * 800, "%\r");
        // The status line comes 12.3 s after the request, 0.3 s after the last busy line.
        p.arriveIn(15 * 800 + 300, "SER\r");
    });
    EXPECT_TRUE(link.ConnectInstrument('A'));
    EXPECT_TRUE(link.ReplyReceived);
    EXPECT_EQ(link.ReplyText, QByteArray("SER"));
    EXPECT_EQ(port.written(), QByteArray("MRD\r"));  // one try
    EXPECT_GT(clock.nowMs(), LinkTiming::ConnectTotalMs);
    EXPECT_TRUE(port.isOpen());
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_FALSE(host.visible);
    EXPECT_EQ(host.caption, text("ConnectInstr_35"));
}

TEST_F(ConnectTest, FamiliesRecogniseTheirReadyAnswer)
{
    // The pieces arrive one by one, so a family has to collect its answer across several reads.
    struct Case { char family; QByteArray request; QList<QByteArray> pieces; bool answers; };
    const Case cases[] = {
        {'A', "MRD\r", {"\nXYZ\r", "SER0\r"}, true},   // other lines are ignored
        {'E', "MRD", {"SER", "\x01", "\x02"}, true},   // four bytes are not enough: waits for the fifth
        {'E', "MRD", {"SEX00"}, false},
        {'C', "P", {"E"}, true},
        {'C', "P", {"X"}, false},
    };
    for (const Case &c : cases) {
        // Each case gets its own clock, port and host, so neither elapsed time nor earlier writes
        // carry over.
        VirtualClock caseClock;
        FakeSerialPort casePort(caseClock);
        RecordingHost caseHost;
        InstrumentLink caseLink(casePort, caseClock, caseHost);
        casePort.setPortName(QStringLiteral("/dev/ttyFAKE0"));
        casePort.setResponder([&c](FakeSerialPort &p, const QByteArray &written) {
            if (written != c.request || p.writes().size() != 1)
                return;
            // The pieces come 100, 300 and 500 ms after the request.
            for (int i = 0; i < c.pieces.size(); ++i)
                p.arriveIn(100 + 200 * i, c.pieces.at(i));
        });
        EXPECT_EQ(caseLink.ConnectInstrument(c.family), c.answers) << c.family << c.pieces.first().constData();
        if (c.answers && c.family == 'E') {
            EXPECT_EQ(caseLink.ReplyText, QByteArray("SER\x01\x02"));
        }
        // Only the beginning is compared, because a case without a valid answer may repeat its
        // request.
        EXPECT_TRUE(casePort.written().startsWith(c.request));
    }
}

TEST_F(ConnectTest, SilentInstrumentFailsAfterTheLimitWithMessage)
{
    EXPECT_FALSE(link.ConnectInstrument('A'));
    ASSERT_EQ(messages.texts(), QStringList{text("msgConnectError_35")});
    EXPECT_FALSE(port.isOpen());
    // Each text try ends with a 1.296 s line time-out: seven tries in 8.64 s.
    EXPECT_EQ(port.written(), QByteArray("MRD\r").repeated(7));
    EXPECT_GE(clock.nowMs(), LinkTiming::ConnectTotalMs + 1000);

    messages.clear();
    EXPECT_FALSE(link.ConnectInstrument('E'));
    // The port keeps the writes of the first connect, so its seven requests are subtracted, which
    // leaves ten for family E.
    EXPECT_EQ(port.written().count("MRD") - 7, 10);
}

TEST_F(ConnectTest, PortThatCannotBeOpenedIsReportedWithoutTransferWindow)
{
    port.setOpenError(port.portName(), SerialOpenError::NotFound);
    EXPECT_FALSE(link.ConnectInstrument('A'));
    EXPECT_EQ(messages.texts(), QStringList{text("msgNotAvailPort_35")});
    // The port is opened before the transfer window appears, so this failure must not show the
    // window at all.
    EXPECT_EQ(host.shown, 0);

    messages.clear();
    port.setOpenError(port.portName(), SerialOpenError::PermissionDenied);
    EXPECT_FALSE(link.ConnectInstrument('E'));
    ASSERT_EQ(messages.texts().size(), 1);
    // On Linux the serial devices commonly belong to the group dialout, and the message has to
    // name it so that the user can act on it.
    EXPECT_TRUE(messages.texts().first().contains(QLatin1String("dialout"))) << messages.texts().first().toStdString();
}

TEST_F(ConnectTest, CancelWhileProbingEndsSilently)
{
    // The request to cancel comes while the host handles messages, once 2 s have passed without an
    // answer.
    host.onMessages = [this](RecordingHost &h) {
        if (clock.nowMs() > 2000)
            h.setCancelRequested(true);
    };
    EXPECT_FALSE(link.ConnectInstrument('A'));
    EXPECT_TRUE(messages.messages().empty());
    // The request is cleared on the way out, or the next connect would be cancelled at once.
    EXPECT_FALSE(host.cancelRequested());
    EXPECT_FALSE(port.isOpen());
    EXPECT_LT(clock.nowMs(), 6000);
}

TEST_F(ConnectTest, DisconnectEndsRemoteModeAndClearsCancel)
{
    struct Case { char family; QByteArray sent; };
    // The port is opened again for each family because the disconnect closes it. Family C has no
    // closing command, so nothing is written for it.
    for (const Case &c : {Case{'A', "MEX\r"}, Case{'E', "MEX"}, Case{'C', ""}}) {
        port.clearWrites();
        ASSERT_EQ(port.open(), SerialOpenError::None);
        host.setCancelRequested(true);
        link.DisconnectInstrument(c.family);
        EXPECT_EQ(port.written(), c.sent);
        EXPECT_FALSE(port.isOpen());
        EXPECT_FALSE(host.cancelRequested());
    }
    ASSERT_EQ(port.open(), SerialOpenError::None);
    // An unknown family letter leaves the port as it was.
    link.DisconnectInstrument('X');
    EXPECT_TRUE(port.isOpen());
}
