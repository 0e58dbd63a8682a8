// End-to-end: the link over a real pseudo-terminal against the instrument
// simulator, checking what reached the instrument byte for byte.

#include "LinkTestSupport.h"
#include "SimulatorProcess.h"

#include "link/InstrumentIdentity.h"
#include "link/LinkHost.h"
#include "link/RefreshingComboBox.h"
#include "link/TextQueries.h"
#include "link/TfrmCOM_Port.h"
#include "platform/serial/QtSerialPort.h"
#include "platform/serial/SteadyClock.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

class SimulatorTest : public ::testing::Test
{
protected:
    // The members are already built when this body runs, but no test body has started yet, so
    // texts a test reads with LangText come from English.ini.
    SimulatorTest() { SetLanguageFile(QStringLiteral(KALIVANT_LANGUAGE_FOLDER "/English.ini")); }

    // Points the link's port at the simulator's device.
    void use(const SimulatorProcess &simulator, qint32 baud = 4800)
    {
        // ASSERT_TRUE leaves the function it stands in, so a failure here ends use() and not the
        // test that called it.
        ASSERT_TRUE(simulator.started());
        port.setPortName(simulator.device());
        port.setBaudRate(baud);
        // The rate is held by the port and by the link; both get the same value so that they
        // cannot disagree.
        link.PortBaudRate = baud;
    }

    // The order of these members matters: link keeps company with port, clock and host, and
    // identity and queries are built on link, so each must be declared after what it is given.
    SteadyClock clock;
    QtSerialPort port;
    RecordingHost host;
    InstrumentLink link{port, clock, host};
    InstrumentIdentity identity{link};
    TextQueries queries{link};
    UserMessages::Recorder messages;
};

TEST_F(SimulatorTest, TextFamilyGenerationThree)
{
    SimulatorProcess simulator(QStringLiteral("vq2735.profile"));
    use(simulator);
    host.setProtocolGeneration(3);
    ASSERT_TRUE(link.ConnectInstrument('A'));
    ASSERT_TRUE(identity.ReadTextHeader());
    const TInstrumentData &data = host.instrumentData();
    EXPECT_EQ(data.FamilyCode, QStringLiteral("51"));
    EXPECT_EQ(data.Model, QStringLiteral("VQ 2735"));
    EXPECT_EQ(data.FirmData, QStringLiteral("Elektro Vermeulen\rDorpsstraat 12"));
    EXPECT_TRUE(identity.InstrumentFitsModel(QStringLiteral("VQ2735")));
    int count = 0;
    EXPECT_TRUE(queries.ReadRecordCountText(count));
    EXPECT_EQ(count, 3);
    QString name;
    EXPECT_TRUE(queries.ReadStructRecord(2, name));
    EXPECT_TRUE(name.startsWith(QLatin1String("S;001;001;000;03;Meterkast;;!")));
    EXPECT_TRUE(queries.ReadPvModuleCount(count));
    EXPECT_EQ(count, 1);
    link.DisconnectInstrument('A');
    EXPECT_FALSE(port.isOpen());
    // The simulator is a process of its own, so the last bytes may still be under way when
    // DisconnectInstrument returns; the comparison waits for the closing MEX.
    ASSERT_TRUE(simulator.waitForReceived("MEX\r"));
    // Connecting and reading the header account for MRD and MWH, the record count for MNU, record
    // 2 for "MN1;2", the module count for MNM and disconnecting for MEX.
    EXPECT_EQ(simulator.received(), QByteArray("MRD\rMWH\rMNU\rMN1;2\rMNM\rMEX\r"));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(SimulatorTest, TextFamilyGenerationTwo)
{
    // The simulator sends two busy lines and then an error reply to MRD. The header must still be
    // read, and MRD stands only once in the received bytes, so the command is not repeated.
    SimulatorProcess simulator(QStringLiteral("vq2711.profile"), {QStringLiteral("busy_lines=2"), QStringLiteral("fault_commands=MRD")});
    use(simulator);
    host.setProtocolGeneration(2);
    ASSERT_TRUE(link.ConnectInstrument('A'));
    ASSERT_TRUE(identity.ReadTextHeader());
    EXPECT_EQ(host.instrumentData().FamilyCode, QStringLiteral("50"));
    EXPECT_EQ(host.instrumentData().VariantName, QStringLiteral("HOLVEBRANT"));
    int count = 0;
    EXPECT_TRUE(queries.ReadStructureCount(count));
    EXPECT_EQ(count, 2);
    queries.SendCommandMPR(1);
    link.DisconnectInstrument('A');
    ASSERT_TRUE(simulator.waitForReceived("MEX\r"));
    // In this generation the argument of MPR follows on a line of its own, where generation three
    // joins it with a semicolon, as in "MN1;2".
    EXPECT_EQ(simulator.received(), QByteArray("MRD\rMWH\rMNS\rMPR\r1\rMEX\r"));
    EXPECT_TRUE(simulator.sent().startsWith("%\r%\rSER\r"));
}

TEST_F(SimulatorTest, BinaryFamily)
{
    SimulatorProcess simulator(QStringLiteral("ke3060.profile"));
    use(simulator, 9600);
    ASSERT_TRUE(link.ConnectInstrument('E'));
    ASSERT_TRUE(identity.ReadBinaryHeader(false));
    EXPECT_EQ(host.instrumentData().FamilyCode, QStringLiteral("60"));
    EXPECT_EQ(host.instrumentData().Model, QStringLiteral("KE/3060"));
    int count = -1;
    ASSERT_TRUE(link.BinaryCommand("MNU", "SNU", 'A', count));
    EXPECT_EQ(count, 2);
    int length = 0;
    // The number that comes back with SRE is the length of the block behind it, so this call has
    // to come before ReadReplyBlock.
    ASSERT_TRUE(link.BinaryCommand("MRE", "SRE", 'A', length));
    ASSERT_TRUE(link.ReadReplyBlock(length));
    EXPECT_EQ(link.ReceiveBuffer.size(), 15);
    link.DisconnectInstrument('E');
    ASSERT_TRUE(simulator.waitForReceived("MEX"));
    // Binary commands go out without a carriage return, so they stand directly behind one another.
    EXPECT_EQ(simulator.received(), QByteArray("MRDMWHMNUMREMEX"));
}

TEST_F(SimulatorTest, OldestFamily)
{
    SimulatorProcess simulator(QStringLiteral("po8343.profile"));
    use(simulator);
    ASSERT_TRUE(link.ConnectInstrument('C'));
    int count = -1;
    ASSERT_TRUE(link.BinaryCommand(QByteArray("R\xFF", 2), QByteArray("\x02", 1), 'C', count));
    EXPECT_EQ(count, 2);
    link.writeText(QByteArrayLiteral("t"));
    ASSERT_TRUE(link.ReadReplyBlock(362));
    EXPECT_EQ(link.ReceiveBuffer.mid(2 + 40, 14), QByteArray("MACHINE TESTER"));
    link.DisconnectInstrument('C');
    ASSERT_TRUE(simulator.waitForReceived("t"));
    // The leading P comes from connecting, as it stands before the R command, and disconnecting
    // adds nothing after the "t".
    EXPECT_EQ(simulator.received(), QByteArray("PR\xFFt", 4));
}

TEST_F(SimulatorTest, SilentInstrumentFailsAndCancelIsQuiet)
{
    SimulatorProcess simulator(QStringLiteral("vq2735.profile"), {QStringLiteral("silent=1")});
    use(simulator);
    QString id;
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(identity.AutoIdentifyInstrument(id));
    // The lower bound shows that the link really waited for an answer before it gave up, and the
    // single message that it complained once.
    EXPECT_GE(timer.elapsed(), 4320);
    EXPECT_EQ(messages.texts(), QStringList{LangText(QStringLiteral("msgConnectError_35"))});
    EXPECT_FALSE(port.isOpen());

    messages.clear();
    timer.restart();
    // Runs inside ConnectInstrument, which blocks this thread, so it is the only place where the
    // test can cancel. The request comes after 800 ms, so the attempt is well under way by then.
    host.onMessages = [&timer](RecordingHost &h) {
        if (timer.elapsed() > 800)
            h.setCancelRequested(true);
    };
    EXPECT_FALSE(link.ConnectInstrument('A'));
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_TRUE(messages.messages().empty());
    // The request is used up by the cancelled attempt; left standing, it would still be there for
    // the next one.
    EXPECT_FALSE(host.cancelRequested());
}

class DialogHost : public RecordingHost
{
public:
    QString checkedModelCaption() const override { return QStringLiteral("VQ 2735"); }
};

TEST(SimulatorDialogTest, DialogListsTheDeviceAndAutoFindFindsIt)
{
    SetLanguageFile(QStringLiteral(KALIVANT_LANGUAGE_FOLDER "/English.ini"));
    SimulatorProcess simulator(QStringLiteral("vq2735.profile"), {QStringLiteral("baud=256000")});
    ASSERT_TRUE(simulator.started());
    SteadyClock clock;
    QtSerialPort port;
    DialogHost host;
    host.checkModel(QStringLiteral("VQ2735"));
    InstrumentLink link(port, clock, host);
    UserMessages::Recorder messages;

    // The variable must be set before the dialog is built and shown, and is removed afterwards
    // because the environment belongs to the whole process and would reach later tests.
    qputenv("KALIVANT_EXTRA_PORTS", simulator.device().toLocal8Bit());
    TfrmCOM_Port listing(link);
    listing.show();
    EXPECT_GE(listing.cbCOMPort->findText(simulator.device()), 0);
    listing.hide();
    qunsetenv("KALIVANT_EXTRA_PORTS");

    // Only the simulator's device, so that the search stays short.
    TfrmCOM_Port dialog(link, nullptr, [&simulator] { return QStringList{simulator.device()}; });
    dialog.show();
    // The search starts with the first rate chosen, so that button 6 at the end can only come from
    // the search having found 256000 baud.
    dialog.baudButtons->button(0)->setChecked(true);
    // The search runs to its end inside click(), so the results can be checked on the next line.
    dialog.btnAutoFind->click();
    EXPECT_EQ(dialog.choice().selectedPort(), simulator.device());
    EXPECT_EQ(dialog.choice().baudIndex(), 6);
    EXPECT_TRUE(dialog.baudButtons->button(6)->isChecked());
    EXPECT_EQ(host.checkedModelId(), QStringLiteral("VQ2735"));
    EXPECT_EQ(host.protocolGeneration(), 3);
    EXPECT_EQ(dialog.lbInstrModel->text(), QStringLiteral("VQ 2735"));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().contains(QLatin1String("256000")));
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(dialog.btnOK->isEnabled());
    ASSERT_TRUE(simulator.waitForReceived("MEX\r"));
    // Only the end is compared, since tries at other rates may have left bytes before it.
    EXPECT_TRUE(simulator.received().endsWith("MRD\rMWH\rMEX\r"));
}
