#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <QWindow>

namespace TestWindows {

// Events processed until the window is on the screen with the window manager's frame
// around it (at once on the offscreen platform; under X11 the frame arrives after the
// show). False when that has not happened within five seconds.
inline bool waitUntilFramed(const QWidget &window)
{
    const QDeadlineTimer deadline(5000);
    const auto framed = [&] {
        return window.windowHandle() && window.windowHandle()->isExposed() && window.frameGeometry() != window.geometry();
    };
    while (!framed() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::processEvents();
    return framed();
}

}
