// Instrument data opens with the caret at the start of the serial number and nothing
// selected, as the window manager shows it, and Receive leaves it so: a key typed into
// the serial number (it is editable in the calibration lab) never replaces the whole
// number at once.

#include "InstrumentDataDialogDriver.h"
#include "ShellTestSupport.h"

#include "common/UserMessages.h"
#include "link/SimulatorProcess.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

using namespace ShellTest;

namespace {

class InstrumentDataCaret : public WholeProgramFixture
{
};

// Waits, working the event loop, until the dialog is the active window and the serial
// number has the focus; false when that does not happen within a few seconds.
bool WaitForSerialFocus(TfrmInstrData &dialog)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        if (dialog.isActiveWindow() && dialog.edtSerialNum->hasFocus())
            break;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Whatever the focus brings with it has come.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return dialog.isActiveWindow() && dialog.edtSerialNum->hasFocus();
}

}

TEST_F(InstrumentDataCaret, OpensAtTheStartOfTheSerialNumberWithNothingSelected)
{
    UserMessages::Recorder messages(UserMessages::Answer::No);
    auto main = start();
    ASSERT_TRUE(waitUntilFramed(*main));
    main->commands().document->openFile(fixtureCopy(QStringLiteral("document/v3_basic.TVX")));

    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        bool focused = false;
        QString selected;
        int caret = -1;
        UseInstrumentDataDialog(*main, [&](TfrmInstrData &dialog) {
            focused = WaitForSerialFocus(dialog);
            selected = dialog.edtSerialNum->selectedText();
            caret = dialog.edtSerialNum->cursorPosition();
        });
        EXPECT_TRUE(focused);
        EXPECT_EQ(selected, QString());
        EXPECT_EQ(caret, 0);
    }
}

TEST_F(InstrumentDataCaret, ReceiveLeavesTheCaretAtTheStartOfTheSerialNumber)
{
    SimulatorProcess simulator(QStringLiteral("upload-dialogue.profile"));
    ASSERT_TRUE(simulator.started());
    UserMessages::Recorder messages(UserMessages::Answer::No);
    auto main = startOnPort(simulator.device(), "VQ2711");
    ASSERT_TRUE(waitUntilFramed(*main));

    bool focused = false;
    QString serial;
    QString selected;
    int caret = -1;
    UseInstrumentDataDialog(*main, [&](TfrmInstrData &dialog) {
        focused = WaitForSerialFocus(dialog);
        dialog.btnReceive->click();
        serial = dialog.edtSerialNum->text();
        selected = dialog.edtSerialNum->selectedText();
        caret = dialog.edtSerialNum->cursorPosition();
    });
    EXPECT_TRUE(focused);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(serial, QStringLiteral("09110022"));   // the simulated instrument's number
    EXPECT_EQ(selected, QString());
    EXPECT_EQ(caret, 0);
}
