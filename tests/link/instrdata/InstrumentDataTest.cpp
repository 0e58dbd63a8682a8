// The instrument-data dialog against the simulator, its serial-number rules,
// the bytes of its writes and the service modes chosen by the command line.

#include "link/upload/UploadTestSupport.h"

#include "link/instrdata/InstrumentDataTexts.h"
#include "link/instrdata/InstrumentSettings.h"
#include "link/instrdata/ServiceModes.h"
#include "link/instrdata/TfrmInstrData.h"
#include "platform/SettingsKey.h"

#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// The words and the guard are fixed here, so the dialog tests depend neither on the build values
// nor on stored settings.
const ServiceSettings TestService{QStringLiteral("labwoordtest1"), QStringLiteral("datumwrd"), 0x1234};

using InstrumentDataSimulator = SimulatorLinkFixture;

TEST_F(InstrumentDataSimulator, ReceiveShowsTheIdentityAndSendWritesClockAndUserText)
{
    SimulatorProcess simulator(QStringLiteral("upload-dialogue.profile"));
    connectTo(simulator, "VQ2711", 2);
    TfrmInstrData dialog(link, {}, TestService);

    dialog.btnReceiveClick();
    // Values the instrument does not supply leave their label standing with nothing behind it.
    EXPECT_EQ(dialog.memInstrument->toPlainText(),
              QStringLiteral("Name:      INSTALLATION TESTER\nModel:     VQ 2711\nFW ver.:   1.30\nHW ver.:   \nDoc. ver.: \nCal. date: "));
    EXPECT_EQ(dialog.edtSerialNum->text(), QStringLiteral("09110022"));
    EXPECT_EQ(dialog.memFirmData->toPlainText(), QStringLiteral("Installatiebedrijf Smit"));
    EXPECT_EQ(dialog.memUserData->toPlainText(), QStringLiteral("P. Smit"));
    EXPECT_TRUE(dialog.btnReceive->isEnabled());

    // The line break also checks the way there and back: it travels as CR and has to return as a
    // line feed in the memo.
    dialog.memUserData->setPlainText(QStringLiteral("J. Jansen\nAfdeling 2"));
    dialog.btnSendClick();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    // The clock: "MDT" and six hexadecimal lines (year first); the simulator read them as a date.
    const QByteArray year = QByteArray::number(QDate::currentDate().year(), 16).toUpper();
    EXPECT_TRUE(simulator.received().contains("MDT\r" + year + "\r"));
    // The transcript shows the year in decimal, so the simulator must have decoded the hexadecimal
    // line, for example 7E9 for 2025.
    EXPECT_TRUE(simulator.transcript().contains(QStringLiteral("clock set to %1-").arg(QDate::currentDate().year())));
    // Without a service mode neither the serial number nor the firm text is written.
    EXPECT_FALSE(simulator.received().contains("MWN\r"));
    EXPECT_FALSE(simulator.received().contains("MWF\r"));

    dialog.btnReceiveClick();
    EXPECT_EQ(dialog.memUserData->toPlainText(), QStringLiteral("J. Jansen\nAfdeling 2"));
}

TEST_F(InstrumentDataSimulator, CalibrationLabWritesSerialNumberAndFirmTextWithTheGuard)
{
    // An empty message list stands for an accepted write and also decides whether the values are
    // read back.
    struct Case
    {
        const char *name;
        const char *simulatorGuard;
        QStringList expectedMessages;
    };
    // The dialog writes with guard 0x1234 in both cases and only the simulator's guard changes.
    // With 0x4321 the write is refused, which gives the error number first and the general send
    // error after it.
    const Case cases[] = {
        {"matching guard", "0x1234", {}},
        {"other guard", "0x4321", {QStringLiteral("Error: #5"), LangText(QStringLiteral("msgSendError_35"))}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        SimulatorProcess simulator(QStringLiteral("upload-dialogue.profile"),
                                   {QStringLiteral("serial_guard=") + QLatin1String(c.simulatorGuard)});
        connectTo(simulator, "VQ2711", 2);
        TfrmInstrData dialog(link, {TestService.calibrationLabWord}, TestService);
        // Without this mode the dialog would not write the serial number or the firm text at all,
        // and the checks below would say nothing about the guard.
        ASSERT_TRUE(dialog.modes().calibrationLab);
        dialog.edtSerialNum->setText(QStringLiteral("00012345"));
        dialog.memFirmData->setPlainText(QStringLiteral("Kalibratielab Noord"));
        dialog.btnSendClick();
        EXPECT_EQ(messages.texts(), c.expectedMessages);
        // After a refused write there are no new values to read back.
        if (!c.expectedMessages.isEmpty())
            continue;
        // Receiving again shows that the simulator stored the values, not merely that the fields
        // still hold what was typed.
        dialog.btnReceiveClick();
        EXPECT_EQ(dialog.edtSerialNum->text(), QStringLiteral("00012345"));
        EXPECT_EQ(dialog.memFirmData->toPlainText(), QStringLiteral("Kalibratielab Noord"));
    }
}

TEST_F(InstrumentDataSimulator, LongUserTextIsShownWholeSentBackUnchangedAndALongerOneRefused)
{
    const QString user = QStringLiteral("Meetdienst Noord, afdeling installaties, J. de Boer, 2025 !!");
    // The text has to be exactly as long as the limit of 60, because the last part of the test
    // adds one character to go over it.
    ASSERT_EQ(user.size(), 60);
    SimulatorProcess simulator(QStringLiteral("upload-dialogue.profile"), {QStringLiteral("user=") + user});
    connectTo(simulator, "VQ2711", 2);
    TfrmInstrData dialog(link, {}, TestService);
    dialog.btnReceiveClick();
    EXPECT_EQ(dialog.memUserData->toPlainText(), user);

    dialog.btnSendClick();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(simulator.waitForReceived("MEX\r"));
    // The zero directly behind the last character shows that the text was neither cut nor padded.
    EXPECT_TRUE(simulator.received().contains(user.toLatin1() + '\0'));
    dialog.btnReceiveClick();
    EXPECT_EQ(dialog.memUserData->toPlainText(), user);

    // One character more than the instrument holds: refused, nothing written.
    const qsizetype writes = simulator.received().count("MWU\r");
    dialog.memUserData->setPlainText(user + QLatin1Char('x'));
    // The memo takes the longer text without cutting it. The limit is applied on sending, where
    // the user gets a message instead of losing a character.
    EXPECT_EQ(dialog.memUserData->toPlainText(), user + QLatin1Char('x'));
    dialog.btnSendClick();
    EXPECT_EQ(messages.texts(), QStringList{text("msgTextTooLong_25").arg(60)});
    EXPECT_EQ(simulator.received().count("MWU\r"), writes);
}

TEST_F(InstrumentDataSimulator, SendToAnotherModelWritesNothing)
{
    SimulatorProcess simulator(QStringLiteral("upload-dialogue.profile"));
    // The profile answers as a VQ 2711, while the link is told to expect a VQ2735. The mismatch
    // has to be found before the clock or any text is written.
    connectTo(simulator, "VQ2735", 3);
    TfrmInstrData dialog(link, {}, TestService);
    dialog.btnSendClick();
    EXPECT_EQ(messages.texts(), QStringList{text("msgConnectError_35")});
    // The simulator is a process of its own, so the test waits for the end of the session before
    // it looks for commands that must be absent.
    simulator.waitForReceived("MEX\r");
    EXPECT_FALSE(simulator.received().contains("MDT"));
    EXPECT_FALSE(simulator.received().contains("MWU"));
}

TEST_F(InstrumentDataSimulator, ClockAndCalibrationDateSendYearMonthDayHourMinuteSecondInHex)
{
    // Day, month, hour, minute and second all differ, so any two swapped lines show.
    const QDateTime moment(QDate(2026, 12, 3), QTime(14, 5, 9));
    SimulatorProcess simulator(QStringLiteral("upload-dialogue.profile"));
    connectTo(simulator, "VQ2711", 2);
    // The two writes are called directly and not through the dialog, so the test opens and closes
    // the session itself.
    ASSERT_TRUE(link.ConnectInstrument('A'));
    // The time source is passed in, so both writes send the fixed moment instead of the running
    // clock.
    InstrumentSettings writes(link, [&] { return moment; });
    EXPECT_TRUE(writes.SetInstrumentClock());
    EXPECT_TRUE(writes.WriteCalibrationDate());
    link.DisconnectInstrument('A');
    const QByteArray received = simulator.received();
    // The year 2026 is 7EA, and the other values are filled up to two digits: 12 is 0C, 3 is 03,
    // 14 is 0E, 5 is 05 and 9 is 09. The calibration date has the same form and differs only in
    // its command.
    EXPECT_TRUE(received.contains("MDT\r7EA\r0C\r03\r0E\r05\r09\r")) << received.toStdString();
    EXPECT_TRUE(received.contains("MCD\r7EA\r0C\r03\r0E\r05\r09\r")) << received.toStdString();
}

TEST(InstrumentSettingsBytes, TextWritesCarryTheirSumAndEndWithZero)
{
    // An empty text still carries its two sum bytes, both zero, and the closing zero. The length 7
    // is given because the literal would otherwise end at its first zero.
    EXPECT_EQ(InstrumentSettings::TextWrite("MWU", InstrumentSettings::WireText(QString())),
              QByteArray("MWU\r\0\0\0", 7));
    // Memo lines are separated by CR alone; the sum covers exactly the text bytes.
    const QByteArray text = InstrumentSettings::WireText(QStringLiteral("AB\nC"));
    EXPECT_EQ(text, QByteArray("AB\rC"));
    // The sum is 65 + 66 + 13 + 67 = 211, or 0x00D3, and travels low byte first as D3 00. Neither
    // the command nor the closing zero is counted.
    const quint16 sum = 'A' + 'B' + '\r' + 'C';
    EXPECT_EQ(InstrumentSettings::TextWrite("MWF", text),
              QByteArray("MWF\r") + char(sum & 0xFF) + char(sum >> 8) + QByteArray("AB\rC") + '\0');
    // The guard is combined with the sum by exclusive or: "1" is 0x31, and 0x1234 with 0x0031
    // gives 0x1205, sent as 05 12. The first four bytes skipped here are "MWN" and CR.
    EXPECT_EQ(InstrumentSettings::TextWrite("MWN", "1", 0x1234).mid(4, 2), QByteArray("\x05\x12", 2));
}

TEST(SerialNumberIncrement, KeepsLeadingZerosAndEightDigits)
{
    // A number that is all nines at eight digits has no successor of that length and stays as it
    // is, and an empty field stays empty. A carry uses up leading zeros, so 00000099 becomes
    // 00000100 without growing.
    const QList<std::pair<QString, QString>> cases = {
        {"00000099", "00000100"}, {"00012345", "00012346"}, {"4711", "4712"},   {"99999999", "99999999"},
        {"", ""},                 {"0000", "00001"},         {"00000000", "00000001"}, {"0", "1"},
    };
    for (const auto &[before, after] : cases)
        EXPECT_EQ(IncrementedSerialNumber(before), after) << before.toStdString();
}

TEST(ServiceModesTest, WordsChooseTheModesAndAnEmptyWordDisablesItsMode)
{
    struct Case
    {
        QStringList arguments;
        bool lab;
        bool date;
    };
    // The last case puts a file name before the service word, and then the word no longer switches
    // its mode on.
    const QList<Case> cases = {
        {{}, false, false},
        {{TestService.calibrationLabWord}, true, false},
        {{TestService.calibrationDateWord}, false, true},
        {{TestService.calibrationLabWord, TestService.calibrationDateWord}, true, true},
        {{QStringLiteral("plan.kal"), TestService.calibrationLabWord}, false, false},
    };
    for (const Case &c : cases) {
        const ServiceModes modes = ServiceModes::of(c.arguments, TestService);
        EXPECT_EQ(modes.calibrationLab, c.lab) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(modes.calibrationDate, c.date) << c.arguments.join(QLatin1Char(' ')).toStdString();
    }
    ServiceSettings disabled = TestService;
    disabled.calibrationLabWord.clear();
    // The empty argument equals the cleared word, yet it must not match, or an empty argument
    // would open a mode that was turned off.
    EXPECT_FALSE(ServiceModes::of({QString()}, disabled).calibrationLab);
    EXPECT_FALSE(IsServiceWord(QString(), disabled));
    EXPECT_TRUE(IsServiceWord(TestService.calibrationDateWord, TestService));
}

TEST(ServiceModesTest, SettingsReplaceTheBuildValues)
{
    const ServiceSettings build = ServiceSettings::buildDefaults();
    EXPECT_EQ(build.calibrationLabWord.size(), 13);
    EXPECT_EQ(build.calibrationDateWord.size(), 8);
    {
        // The key is closed at the end of this block, before the settings are loaded from the same
        // place.
        SettingsKey key;
        ASSERT_TRUE(key.open(SettingsKey::rootPath() + QStringLiteral("\\Service"), true));
        key.writeString(QStringLiteral("CalibrationLabWord"), QString());
        key.writeString(QStringLiteral("SerialGuard"), QStringLiteral("0x00FF"));
    }
    const ServiceSettings stored = ServiceSettings::load();
    // A stored empty word counts as a value and replaces the built-in one, which disables the
    // mode, whereas a word that is not stored keeps its built-in value. The guard text is read as
    // hexadecimal.
    EXPECT_TRUE(stored.calibrationLabWord.isEmpty());
    EXPECT_EQ(stored.calibrationDateWord, build.calibrationDateWord);
    EXPECT_EQ(stored.serialGuard, 0x00FF);
    // The stored values are removed again, since later loads would otherwise take them instead of
    // the built-in ones.
    SettingsKey key;
    ASSERT_TRUE(key.open(SettingsKey::rootPath(), true));
    key.deleteKey(QStringLiteral("Service"));
}

TEST(InstrumentDataDialogModes, ServiceControlsAppearOnlyWithTheirWords)
{
    // No fixture is used here, so the test sets the language and builds the link itself. It never
    // connects, because only the state of the controls after construction matters.
    SetLanguageFile(QStringLiteral(KALIVANT_LANGUAGE_FOLDER "/English.ini"));
    SteadyClock clock;
    QtSerialPort port;
    LinkHost host;
    InstrumentLink link(port, clock, host);
    const TfrmInstrData plain(link, {QStringLiteral("plan.kal")}, TestService);
    // The dialog is not shown, so isVisible would be false for each control. isVisibleTo tells
    // whether the control would appear together with the dialog.
    EXPECT_FALSE(plain.btnIncrement->isVisibleTo(&plain));
    EXPECT_FALSE(plain.edtCalDate->isVisibleTo(&plain));
    EXPECT_TRUE(plain.edtSerialNum->isReadOnly());
    const TfrmInstrData service(link, {TestService.calibrationLabWord, TestService.calibrationDateWord}, TestService);
    EXPECT_TRUE(service.btnIncrement->isVisibleTo(&service));
    EXPECT_TRUE(service.edtCalDate->isVisibleTo(&service));
    EXPECT_FALSE(service.edtSerialNum->isReadOnly());
    EXPECT_FALSE(service.memFirmData->isReadOnly());
}

}
