/*
 * Runs the port search against a fake port that answers at one device and rate, then checks the
 * resulting choice, messages and probe log. The finder works on the same ComPortChoice the tests
 * inspect, so a find shows up there, and a failed or cancelled search must put the earlier
 * selection back. The remaining tests cover how that choice is filled, stored, loaded and applied
 * to the link, and how port names are ordered.
 */
#include "LinkTestSupport.h"

#include "link/ComPortChoice.h"
#include "link/PortAutoFinder.h"
#include "link/PortList.h"
#include "platform/SettingsKey.h"

namespace {

const QStringList kPorts = {QStringLiteral("/dev/fake1"), QStringLiteral("/dev/fake2"), QStringLiteral("/dev/fake3"),
                            QStringLiteral("/dev/fake4")};

}

class PortSearchTest : public LinkFixture
{
protected:
    PortSearchTest()
    {
        // The choice is filled from the same list the finder gets through its callback, so an
        // index here means the same device in both.
        choice.FillComPortList(kPorts);
        choice.setBaudIndex(0);
        finder = std::make_unique<PortAutoFinder>(link, choice, [] { return kPorts; });
    }

    // An instrument that answers its ready request only at one port and rate.
    void placeInstrument(const QString &device, qint32 baud, const QByteArray &ready, const QByteArray &answer)
    {
        // Captured by copy, because the responder runs long after the arguments of this call are
        // gone. At another port or rate it stays silent, as a real line would.
        port.setResponder([=](FakeSerialPort &p, const QByteArray &written) {
            if (p.portName() != device || p.baudRate() != baud)
                return;
            if (written == ready)
                p.arriveIn(30, answer);
            else if (written == "MWH\r")
                p.arriveIn(30, "01.50\r03.VQ 2711\rSER\r");
        });
    }

    ComPortChoice choice;
    // Declared after the choice it works on, so it is destroyed first.
    std::unique_ptr<PortAutoFinder> finder;
};

TEST_F(PortSearchTest, FindsTheInstrumentAtItsPortAndRate)
{
    host.checkModel(QStringLiteral("VQ2711"));
    // Drops what the preparation recorded, so that the list shows just what the search itself
    // checks.
    host.checkedModels.clear();
    placeInstrument(kPorts.at(3), 57600, "MRD\r", "SER\r");
    EXPECT_TRUE(finder->AutoFindPort());
    EXPECT_EQ(choice.selectedPort(), kPorts.at(3));
    // Index 0 is 4800, 4 is 57600 and 6 is 256000. The search goes down from the highest rate.
    EXPECT_EQ(choice.baudIndex(), 4);
    EXPECT_EQ(finder->foundGroup(), 'A');
    EXPECT_EQ(host.checkedModels, QStringList{QStringLiteral("VQ2711")});
    EXPECT_EQ(host.protocolGeneration(), 2);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().first(), text("rgComPort_10") + QStringLiteral(":  /dev/fake4\n\r\n\r")
                                            + text("rgBaudRate_15") + QStringLiteral(":  57600\n\r"));
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.portName(), kPorts.at(3));

    // Only the text group probed; in the second pass every rate of the first
    // three ports, then 256000, 115200 and 57600 at the fourth.
    const QStringList log = finder->probeLog();
    // The text request is logged as "MRD #13" and the binary one as "  MRD". contains() compares
    // whole entries, so the two are not confused.
    EXPECT_FALSE(log.contains(QStringLiteral("  MRD")));
    QStringList rates;
    for (const QString &line : log) {
        if (line.contains(QLatin1String("SUCCESS_2")))
            rates.append(line);
    }
    // Seven rates at three silent ports and three at the fourth make 24. The SUCCESS_2 entry thus
    // stands for a port that was opened, not for an instrument that answered.
    ASSERT_EQ(rates.size(), 3 * 7 + 3);
    EXPECT_EQ(rates.first(), QStringLiteral("COM:/dev/fake1 / BR:256000   SUCCESS_2A"));
    EXPECT_EQ(rates.last(), QStringLiteral("COM:/dev/fake4 / BR:57600   SUCCESS_2A"));
    EXPECT_TRUE(log.contains(QStringLiteral("   SER")));
}

TEST_F(PortSearchTest, NoInstrumentRestoresTheChoice)
{
    // A selection other than the first entries, so that a restored choice differs from a mere
    // reset.
    choice.select(1);
    choice.setBaudIndex(2);
    EXPECT_FALSE(finder->AutoFindPort());
    EXPECT_EQ(messages.texts(), QStringList{text("msgConnectError_35")});
    EXPECT_EQ(choice.selectedPort(), kPorts.at(1));
    EXPECT_EQ(choice.baudIndex(), 2);
    EXPECT_EQ(port.portName(), kPorts.at(1));
    // The link has to return to the rate of index 2 as well, not just the choice.
    EXPECT_EQ(link.PortBaudRate, 19200);
    // Auto Find: every group probes in both passes.
    EXPECT_TRUE(finder->probeLog().contains(QStringLiteral("MRD #13")));
    EXPECT_TRUE(finder->probeLog().contains(QStringLiteral("  MRD")));
    EXPECT_TRUE(finder->probeLog().contains(QStringLiteral("  P")));
}

TEST_F(PortSearchTest, OldestFamilyIsGreetedAndLeftUnidentified)
{
    host.checkModel(QStringLiteral("PO8343"));
    host.checkedModels.clear();
    // The lowest rate is the last one tried at a port, so the higher ones pass unanswered first.
    placeInstrument(kPorts.at(0), 4800, "P", "E");
    EXPECT_TRUE(finder->AutoFindPort());
    EXPECT_EQ(finder->foundGroup(), 'C');
    // The answer "E" to "P" is followed by a single "u", the last byte sent before the port
    // closes.
    EXPECT_TRUE(port.written().endsWith("Pu"));
    EXPECT_TRUE(host.checkedModels.isEmpty());
    EXPECT_FALSE(port.isOpen());
}

TEST_F(PortSearchTest, CancelEndsTheSearchSilently)
{
    choice.select(2);
    host.onMessages = [this](RecordingHost &) {
        // The flag is raised from the message handling during the search, after 20 virtual
        // seconds. The search must then stop within another 10 and without the message that a
        // fruitless one shows.
        if (clock.nowMs() > 20000)
            finder->CancelAutoFind = true;
    };
    EXPECT_FALSE(finder->AutoFindPort());
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(choice.selectedPort(), kPorts.at(2));
    EXPECT_LT(clock.nowMs(), 30000);
}

TEST_F(PortSearchTest, PortsThatCannotBeOpenedAreSkipped)
{
    host.checkModel(QStringLiteral("VQ2711"));
    // The first three ports refuse to open; the search has to log that and go on to the next port.
    for (int i = 0; i < 3; ++i)
        port.setOpenError(kPorts.at(i), SerialOpenError::PermissionDenied);
    placeInstrument(kPorts.at(3), 256000, "MRD\r", "SER\r");
    EXPECT_TRUE(finder->AutoFindPort());
    EXPECT_EQ(choice.selectedPort(), kPorts.at(3));
    EXPECT_EQ(choice.baudIndex(), 6);
    EXPECT_TRUE(finder->probeLog().first().contains(QLatin1String("EXCEPT_1A")));
}

class PortChoiceTest : public LinkFixture {};

TEST_F(PortChoiceTest, StoredChoiceIsLoadedSavedAndApplied)
{
    ComPortChoice choice;
    choice.FillComPortList(kPorts);
    {
        // The scope destroys the key, and with it the write access, before the choice loads the
        // same settings.
        SettingsKey key;
        ASSERT_TRUE(key.open(SettingsKey::rootPath(), true));
        key.writeString(QStringLiteral("COMPort"), kPorts.at(2));
        key.writeInteger(QStringLiteral("BaudRate"), 9);  // outside the list: the first rate
    }
    choice.LoadPortSettings();
    EXPECT_EQ(choice.selectedPort(), kPorts.at(2));
    EXPECT_EQ(choice.baudIndex(), 0);
    choice.ApplyPortSettings(link);
    EXPECT_EQ(port.portName(), kPorts.at(2));
    EXPECT_EQ(link.PortBaudRate, 4800);

    choice.select(3);
    choice.setBaudIndex(4);
    // Saving also applies the choice: the link and the port have the new rate without a separate
    // ApplyPortSettings.
    choice.SavePortSettings(link);
    SettingsKey key;
    ASSERT_TRUE(key.open(SettingsKey::rootPath(), false));
    EXPECT_EQ(key.readString(QStringLiteral("COMPort")), kPorts.at(3));
    EXPECT_EQ(key.readInteger(QStringLiteral("BaudRate")), 4);
    EXPECT_EQ(link.PortBaudRate, 57600);
    EXPECT_EQ(port.baudRate(), 57600);

    // A stored port that is gone selects the first entry.
    ComPortChoice other;
    // The port stored last is /dev/fake4, which this shorter list lacks.
    other.FillComPortList(kPorts.mid(0, 2));
    other.LoadPortSettings();
    EXPECT_EQ(other.selectedPort(), kPorts.at(0));
}

TEST_F(PortChoiceTest, ListKeepsTheSelectionAndOrdersNaturally)
{
    ComPortChoice choice;
    choice.FillComPortList(kPorts);
    choice.select(2);
    // The selection follows the name: /dev/fake3 moves from index 2 to 1, where keeping the index
    // would select /dev/fake9.
    choice.FillComPortList(QStringList{kPorts.at(3), kPorts.at(2), QStringLiteral("/dev/fake9")});
    EXPECT_EQ(choice.selectedPort(), kPorts.at(2));
    choice.FillComPortList({});
    EXPECT_EQ(choice.selected(), -1);
    port.setPortName(QStringLiteral("/dev/kept"));
    choice.ApplyPortSettings(link);
    EXPECT_EQ(port.portName(), QStringLiteral("/dev/kept"));  // an empty list leaves the port

    // Numbers in the names compare by value, so 10 comes after 3, and the repeated name is listed
    // once.
    EXPECT_EQ(PortList::ordered({QStringLiteral("/dev/ttyS10"), QStringLiteral("/dev/ttyS3"), QStringLiteral("/dev/ttyS3"),
                                 QStringLiteral("/dev/ttyS1")}),
              (QStringList{QStringLiteral("/dev/ttyS1"), QStringLiteral("/dev/ttyS3"), QStringLiteral("/dev/ttyS10")}));
    // The variable holds several names separated by colons. It is unset at the end because the
    // environment is shared by the whole test process.
    qputenv("KALIVANT_EXTRA_PORTS", "/dev/pts/7:/dev/pts/9");
    EXPECT_TRUE(PortList::availablePorts().endsWith(QStringLiteral("/dev/pts/9")));
    EXPECT_TRUE(PortList::availablePorts().contains(QStringLiteral("/dev/pts/7")));
    qunsetenv("KALIVANT_EXTRA_PORTS");
}
