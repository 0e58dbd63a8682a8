#include "platform/FrameFit.h"

#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"
#include "support/WindowFrames.h"

namespace {

QRect workArea(const QWidget &window)
{
    return window.screen()->availableGeometry();
}

// A window alone on the screen: no other window's frame tells how large the window
// manager's frame will be, so the fit must wait for the window's own.
TEST(FrameFitTest, AWindowTooLargeForTheScreenFitsWithItsWholeFrame)
{
    QWidget window;
    window.setWindowTitle("Too large");
    FrameFit::keepOnScreen(window, QSize(4000, 3000));
    window.show();
    ASSERT_TRUE(TestWindows::waitUntilFramed(window));
    EXPECT_TRUE(workArea(window).contains(window.frameGeometry()))
        << "frame " << testing::PrintToString(window.frameGeometry()) << " on "
        << testing::PrintToString(workArea(window));
    // It takes the room there is, not less.
    EXPECT_EQ(window.frameGeometry().width(), workArea(window).width());
    EXPECT_EQ(window.frameGeometry().height(), workArea(window).height());
}

TEST(FrameFitTest, AWindowThatFitsKeepsItsSize)
{
    QWidget window;
    window.resize(400, 300);
    FrameFit::keepOnScreen(window);
    window.show();
    ASSERT_TRUE(TestWindows::waitUntilFramed(window));
    EXPECT_EQ(window.size(), QSize(400, 300));
    EXPECT_TRUE(workArea(window).contains(window.frameGeometry()));
}

// Shrinking stops at the window's minimum size.
TEST(FrameFitTest, AWindowShrinksToTheWorkAreaButNotBelowItsMinimum)
{
    QWidget window;  // not shown, and no other window: no frame to allow for
    ASSERT_TRUE(FrameFit::frameMargins(window).isNull());
    window.setMinimumSize(300, 200);
    FrameFit::fitToWorkArea(window, QRect(0, 0, 250, 400), QSize(600, 600));
    EXPECT_EQ(window.size(), QSize(300, 400));
}

}
