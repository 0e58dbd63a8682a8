// Instrument data shows the identity of a download as soon as the download is done,
// whether or not the window manager activates the main window or the new document
// window once more afterwards, and it follows the document window brought to the front.

#include "InstrumentDataDialogDriver.h"
#include "ShellTestSupport.h"

#include "common/UserMessages.h"
#include "link/SimulatorProcess.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

using namespace ShellTest;

namespace {

// What Instrument data shows; by hand from the simulator profile's identity texts.
struct ShownIdentity
{
    QString instrument;
    QString serial;
    QString firm;
    QString user;
    bool operator==(const ShownIdentity &) const = default;
};

void PrintTo(const ShownIdentity &shown, std::ostream *os)
{
    *os << '[' << shown.instrument.toStdString() << "] serial [" << shown.serial.toStdString() << "] firm ["
        << shown.firm.toStdString() << "] user [" << shown.user.toStdString() << ']';
}

struct DownloadRoad
{
    const char *name;
    const char *profile;
    const char *model;
    ShownIdentity shown;
};

void PrintTo(const DownloadRoad &c, std::ostream *os)
{
    *os << c.name;
}

// The oldest header carries the firm text (its leading blanks go), the name, the firmware
// version and the serial number, and the road reads nothing else. In a text-family firm
// or user text "_" starts a new line.
const ShownIdentity OldestIdentity = {
    "Name:      MACHINE TESTER\nModel:     \nFW ver.:   1.05\nHW ver.:   \nDoc. ver.: \nCal. date: ", "0042",
    "Morvat Elektro", ""};
const DownloadRoad Roads[] = {
    {"OldestRoad", "download-oldest.profile", "PO8343", OldestIdentity},
    {"RecordRoad", "download-gen3.profile", "VQ2735",
     {"Name:      INSTALLATION TESTER\nModel:     VQ 2735\nFW ver.:   2.14\nHW ver.:   1.02-QL\nDoc. ver.: 3\n"
      "Cal. date: 12.03.2025",
      "15230417", "Elektro Vermeulen\nDorpsstraat 12", "J. de Boer"}},
};

// What Instrument data shows, opened from the menu; its picture goes to the test output
// folder under `screenshot` when a name is given.
ShownIdentity InstrumentDataShown(TfrmMainForm &main, const QString &screenshot = QString())
{
    ShownIdentity shown;
    UseInstrumentDataDialog(main, [&](TfrmInstrData &dialog) {
        shown = {dialog.memInstrument->toPlainText(), dialog.edtSerialNum->text(), dialog.memFirmData->toPlainText(),
                 dialog.memUserData->toPlainText()};
        if (!screenshot.isEmpty())
            writeScreenshot(dialog, screenshot);
    });
    return shown;
}

// Brings a document window to the front from the Window menu, as a person does; the
// menu lists the windows in the order they were made.
void ChooseFromWindowMenu(TfrmMainForm &main, int position)
{
    emit main.action("mmWindow")->menu()->aboutToShow();
    main.action(QStringLiteral("File_%1").arg(position + 2).toLatin1().constData())->trigger();
    QApplication::processEvents();
}

class DownloadedIdentity : public WholeProgramFixture, public ::testing::WithParamInterface<DownloadRoad>
{
};

}

// No activation by hand: the download itself must leave its identity on show.
TEST_P(DownloadedIdentity, InstrumentDataShowsItRightAfterTheDownload)
{
    const DownloadRoad &c = GetParam();
    SimulatorProcess simulator(QString::fromLatin1(c.profile));
    ASSERT_TRUE(simulator.started());
    UserMessages::Recorder messages(UserMessages::Answer::No);
    auto main = startOnPort(simulator.device(), c.model);
    ASSERT_TRUE(waitUntilFramed(*main));

    main->action("tbnDownLoad")->trigger();
    QApplication::processEvents();

    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
    ASSERT_EQ(main->DocumentWindows().size(), 1);
    EXPECT_EQ(InstrumentDataShown(*main, QStringLiteral("instrument_data_after_%1.png").arg(c.name)), c.shown);
}

// The identity of the document in tests/fixtures/document/v3_basic.TVX, read by hand.
const ShownIdentity OpenedIdentity = {
    "Name:      Tessa XA\nModel:     VQ 2731\nFW ver.:   1.2.3\nHW ver.:   2.0-ORN\nDoc. ver.: 1.0\n"
    "Cal. date: 01.02.2020",
    "12345678", "Firma B.V.", QStringLiteral("Meting \u00dcmit")};

TEST_F(DownloadedIdentity, BesideAnOpenDocumentFollowsTheWindowInFront)
{
    SimulatorProcess simulator(QStringLiteral("download-oldest.profile"));
    ASSERT_TRUE(simulator.started());
    UserMessages::Recorder messages(UserMessages::Answer::No);
    auto main = startOnPort(simulator.device(), "PO8343");
    ASSERT_TRUE(waitUntilFramed(*main));
    main->commands().document->openFile(fixtureCopy(QStringLiteral("document/v3_basic.TVX")));

    main->action("tbnDownLoad")->trigger();
    QApplication::processEvents();

    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
    ASSERT_EQ(main->DocumentWindows().size(), 2);
    EXPECT_EQ(InstrumentDataShown(*main), OldestIdentity);
    ChooseFromWindowMenu(*main, 0);
    EXPECT_EQ(InstrumentDataShown(*main), OpenedIdentity);
    ChooseFromWindowMenu(*main, 1);
    EXPECT_EQ(InstrumentDataShown(*main), OldestIdentity);
}

INSTANTIATE_TEST_SUITE_P(Roads, DownloadedIdentity, ::testing::ValuesIn(Roads),
                         [](const ::testing::TestParamInfo<DownloadRoad> &info) {
                             return std::string(info.param.name);
                         });
