#include "platform/FrameFit.h"

#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QMargins OwnFrame(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

}

namespace FrameFit {

QMargins frameMargins(const QWidget &window)
{
    if (window.isVisible())
        return OwnFrame(window);
    const QWidget *decorated = window.parentWidget() ? window.parentWidget()->window() : QApplication::activeWindow();
    if (decorated && decorated != &window && decorated->isVisible())
        return OwnFrame(*decorated);
    return QMargins();
}

void fitToScreen(QWidget &window, QSize wanted)
{
    const QScreen *screen = window.screen() ? window.screen() : QApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameMargins(window);
    const QSize room(available.width() - frame.left() - frame.right(), available.height() - frame.top() - frame.bottom());
    window.resize(wanted.boundedTo(room));
    if (!window.isVisible())
        return;
    // The frame's top left corner, moved so that the whole frame lies inside.
    const QSize frameSize = window.size().grownBy(frame);
    const int x = std::clamp(window.frameGeometry().left(), available.left(),
                             std::max(available.left(), available.right() + 1 - frameSize.width()));
    const int y = std::clamp(window.frameGeometry().top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - frameSize.height()));
    window.move(x, y);
}

}
