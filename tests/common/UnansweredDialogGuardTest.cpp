// The test runner's guard against modal dialogs that wait for a person: such a dialog
// fails the running test and closes, so the test ends instead of hanging.

#include "support/UnansweredDialogGuard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr int IdleLimitMs = 100;

struct WaitingDialog
{
    const char *name;
    std::function<std::unique_ptr<QDialog>()> make;
    const char *reported;  // what the failure names
};

void PrintTo(const WaitingDialog &c, std::ostream *os)
{
    *os << c.name;
}

const WaitingDialog WaitingDialogs[] = {
    {"SaveAs",
     [] {
         auto dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Save As"));
         dialog->setAcceptMode(QFileDialog::AcceptSave);
         return std::unique_ptr<QDialog>(std::move(dialog));
     },
     "QFileDialog \"Save As\""},
    {"Question",
     [] {
         return std::unique_ptr<QDialog>(std::make_unique<QMessageBox>(
             QMessageBox::NoIcon, QStringLiteral("Confirm"), QStringLiteral("Save the changes?"),
             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
     },
     "QMessageBox \"Confirm\" waited for an answer that no test gives: Save the changes?"},
};

class UnansweredDialog : public ::testing::TestWithParam<WaitingDialog>
{
};

}

TEST_P(UnansweredDialog, FailsTheTestAndCloses)
{
    UnansweredDialogGuard guard(IdleLimitMs);
    const std::unique_ptr<QDialog> dialog = GetParam().make();
    int result = -1;
    EXPECT_NONFATAL_FAILURE(result = dialog->exec(), GetParam().reported);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, UnansweredDialog, ::testing::ValuesIn(WaitingDialogs),
                         [](const ::testing::TestParamInfo<WaitingDialog> &info) { return std::string(info.param.name); });

// The program may work far longer than the limit while its modal window is open: the
// loop is busy then, not waiting, and the answer that comes afterwards still counts.
TEST(UnansweredDialogGuard, LeavesADialogOpenWhileTheProgramWorks)
{
    UnansweredDialogGuard guard(IdleLimitMs);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Transfer"), QStringLiteral("Working"), QMessageBox::Ok);
    QTimer::singleShot(0, &box, [&box] {
        QElapsedTimer working;
        working.start();
        while (working.elapsed() < 4 * IdleLimitMs) {
            QApplication::processEvents();
            QThread::msleep(5);
        }
        box.done(QMessageBox::Ok);
    });
    EXPECT_EQ(box.exec(), QMessageBox::Ok);
}
