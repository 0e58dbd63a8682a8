/*
 * Shrinks a window and then shifts it so that its whole frame, not just its content, lies in the
 * given area; an empty area changes nothing.
 */
#include "platform/WorkAreaFit.h"

#include <QRect>
#include <QWidget>

#include <algorithm>

void FitWindowToWorkArea(QWidget &window, const QRect &workArea)
{
    if (workArea.isEmpty())
        return;
    // Title bar and borders, where the window system has put them already.
    const QSize frameExtra = window.frameGeometry().size() - window.geometry().size();
    const QSize room = workArea.size() - frameExtra;
    if (window.width() > room.width() || window.height() > room.height())
        window.resize(window.size().boundedTo(room));

    // Measured again, because a minimum size can keep resize() from reaching room.
    const QSize frame = window.size() + frameExtra;
    QPoint at = window.frameGeometry().topLeft();
    // QRect::right() is left + width - 1, hence the + 1: with an area from 0 to 1919, a frame 800
    // wide stops at x = 1120. The inner max keeps clamp's bounds in order and pins a wider frame
    // to the left edge.
    at.setX(std::clamp(at.x(), workArea.left(), std::max(workArea.left(), workArea.right() + 1 - frame.width())));
    at.setY(std::clamp(at.y(), workArea.top(), std::max(workArea.top(), workArea.bottom() + 1 - frame.height())));
    if (at != window.frameGeometry().topLeft())
        window.move(at);
}
