// The instrument-data and PV module commands through the main window.

#include "InstrumentDataDialogDriver.h"
#include "ShellTestSupport.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "link/SimulatorProcess.h"
#include "link/instrdata/ServiceModes.h"
#include "link/instrdata/TfrmInstrData.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace ShellTest;

namespace {

// Drives the instrument commands of the whole program against a simulated instrument. A test
// starts the simulator, opens the main window on its port with startOn() and triggers menu
// actions. The simulator is declared before the main window, so it is still running when the
// window is destroyed.
class InstrumentDialogsTest : public WholeProgramFixture
{
protected:
    // The port settings and the extra port have to be in place before start(). The environment
    // variable is removed straight afterwards so that it does not carry over to later tests in the
    // same process.
    std::unique_ptr<TfrmMainForm> startOn(const SimulatorProcess &simulator, const QStringList &arguments = {})
    {
        qputenv("KALIVANT_EXTRA_PORTS", simulator.device().toLocal8Bit());
        writeSetting("COMPort", simulator.device());
        writeSetting("BaudRate", "0");
        std::unique_ptr<TfrmMainForm> main = start(arguments);
        qunsetenv("KALIVANT_EXTRA_PORTS");
        return main;
    }

    // The states of the menu entries are set as the menu opens, so the signal is emitted by hand
    // before the entry is read. No menu is shown for this.
    static bool pvModulesOffered(TfrmMainForm &main)
    {
        emit main.action("mmInstrument")->menu()->aboutToShow();
        return main.action("mmInstrPVModuls")->isEnabled();
    }
};

TEST_F(InstrumentDialogsTest, AutoFoundPvTesterOffersPvModulesAndShowsItsIdentity)
{
    SimulatorProcess simulator(QStringLiteral("pv-vq2718.profile"));
    ASSERT_TRUE(simulator.started());
    UserMessages::Recorder messages(UserMessages::Answer::No);
    auto main = startOn(simulator);
    EXPECT_FALSE(pvModulesOffered(*main));

    // Any exchange with Auto Find identifies the instrument and checks its model.
    main->action("tbnNew")->trigger();
    EXPECT_FALSE(pvModulesOffered(*main));  // the menu's states are set as it opens
    // The recorder answers No to the send question. The instrument has been identified by then,
    // which is enough for the PV entry to become available.
    main->action("mmInstrSendStruct")->trigger();
    EXPECT_EQ(messages.texts(), QStringList{LangText(QStringLiteral("msgSendStructure_35"))});
    EXPECT_TRUE(pvModulesOffered(*main));

    QString serial;
    QString user;
    QString instrument;
    // The texts are copied while the dialog is in use, because the helper closes it with Cancel
    // before the checks run.
    UseInstrumentDataDialog(*main, [&](TfrmInstrData &dialog) {
        dialog.btnReceive->click();
        serial = dialog.edtSerialNum->text();
        user = dialog.memUserData->toPlainText();
        instrument = dialog.memInstrument->toPlainText();
    });
    EXPECT_EQ(serial, QStringLiteral("18070042"));
    EXPECT_EQ(user, QStringLiteral("K. Bakker"));
    EXPECT_TRUE(instrument.contains(QStringLiteral("Model:     VQ 2718")));
}

// A document from an instrument whose firm text has two lines and whose user text ends
// in a line break, in the form the program saves it.
const QByteArray DocumentWithTextLines = QByteArrayLiteral(
    "Version: 3\r\nCodePage: 1252\r\n\r\n\r\n\r\n\r\n"
    "$InstrumentData%\r\n1: 50\r\n2: INSTALLATION TESTER\r\n3: VQ 2711\r\n4: 1.30\r\n7: 09110022\r\n"
    "8: Installatiebedrijf Smit\rKerkstraat 4\r\n9: P. Smit\rLab 2\r\r\n------\r\n\r\n"
    "$HeaderOperator%\r\n------\r\n\r\n"
    "$HeaderInstrData%\r\n1: INSTALLATION TESTER\r\n2: VQ 2711\r\n3: 09110022\r\n"
    "4: Installatiebedrijf Smit\rKerkstraat 4\r\n------\r\n\r\n"
    "$EndTableData%\r\n------\r\n\r\n$ReportComments%\r\n------\r\n\r\n"
    "$StructureItems%\r\nID: 1\r\nPID: -1\r\nBID: -1\r\nName: Object1\r\nType: 1\r\n----------1\r\n");

// The text of the last write `command` (its two check bytes, the text, a byte 0) among the bytes.
QByteArray WrittenText(const QByteArray &received, const QByteArray &command)
{
    // Searches from the end, so the newest write counts when a command was sent more than once. A
    // command that is absent, or whose text has no closing 0 byte yet, gives an empty result.
    const qsizetype at = received.lastIndexOf(command + '\r');
    if (at < 0)
        return {};
    // Skips the command, its \r and the two check bytes: for "MWF" the text starts 3 + 3 = 6 bytes
    // after the match. The search for the closing 0 begins there, so a check byte of 0 is not
    // taken for the end.
    const qsizetype start = at + command.size() + 3;
    const qsizetype end = received.indexOf('\0', start);
    return end < 0 ? QByteArray() : received.mid(start, end - start);
}

TEST_F(InstrumentDialogsTest, SendFromASavedAndReopenedDocumentWritesItsFirmAndUserLines)
{
    const ServiceSettings service = ServiceSettings::load();
    // The simulated instrument is given the same firm and user texts as the document, with an
    // underscore at each place where the document has a line break.
    SimulatorProcess simulator(QStringLiteral("upload-dialogue.profile"),
                               {QStringLiteral("firm=Installatiebedrijf Smit_Kerkstraat 4"),
                                QStringLiteral("user=P. Smit_Lab 2_"),
                                QStringLiteral("serial_guard=%1").arg(service.serialGuard)});
    ASSERT_TRUE(simulator.started());
    writeSetting("InstrModel", "VQ2711");
    UserMessages::Recorder messages(UserMessages::Answer::No);
    auto main = startOn(simulator, {service.calibrationLabWord});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lines.TVX"));
    writeFileContent(path, DocumentWithTextLines);

    main->commands().document->openFile(path);
    ASSERT_EQ(main->DocumentWindows().size(), 1);
    main->action("mmFileSave")->trigger();
    // Saving an unchanged document must reproduce it byte for byte, including the bare \r inside
    // the texts. The user line ends in \r\r\n: the first \r belongs to the text and the other two
    // characters end the line.
    EXPECT_EQ(fileContent(path), DocumentWithTextLines);
    // Reopening makes sure that the texts sent later come from the saved file and not from what
    // was still in memory.
    TfrmChildForm *reopened = closeAndReopen(*main, *main->DocumentWindows().first(), path);
    ASSERT_TRUE(reopened);

    QStringList memos;
    UseInstrumentDataDialog(*main, [&memos](TfrmInstrData &dialog) {
        // The boxes show each \r as \n, and the line break at the end of the user text has to
        // survive as an empty last line.
        memos = {dialog.memFirmData->toPlainText(), dialog.memUserData->toPlainText()};
        writeScreenshot(dialog, QStringLiteral("instrument_data_reopened_lines.png"));
        dialog.btnSend->click();
    });

    EXPECT_EQ(memos, QStringList({QStringLiteral("Installatiebedrijf Smit\nKerkstraat 4"),
                                  QStringLiteral("P. Smit\nLab 2\n")}));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
    // The received bytes are examined only after MEX has arrived, so that both writes are complete
    // by then.
    ASSERT_TRUE(simulator.waitForReceived("MEX\r"));
    EXPECT_EQ(WrittenText(simulator.received(), "MWF"), QByteArray("Installatiebedrijf Smit\rKerkstraat 4"));
    EXPECT_EQ(WrittenText(simulator.received(), "MWU"), QByteArray("P. Smit\rLab 2\r"));
}

TEST_F(InstrumentDialogsTest, ServiceWordOnTheCommandLineIsAModeNotADocument)
{
    const ServiceSettings service = ServiceSettings::load();
    UserMessages::Recorder messages;
    auto main = start({service.calibrationLabWord});
    EXPECT_TRUE(main->DocumentWindows().isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty());
    // The dialog already exists as a child of the main window, so its modes can be read without
    // opening it.
    auto *dialog = main->findChild<TfrmInstrData *>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->modes().calibrationLab);
    // The two service modes are separate: the word for the calibration lab must not switch on the
    // other one.
    EXPECT_FALSE(dialog->modes().calibrationDate);
}

}
