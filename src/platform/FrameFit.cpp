#include "platform/FrameFit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The frame the platform reports for the window; none until the window manager
// has decorated it.
QMargins OwnFrame(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

QRect WorkAreaOf(const QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Fits its window on each show, and once more when the window manager's frame
// has become known.
class FrameKeeper : public QObject
{
public:
    FrameKeeper(QWidget &window, QSize wanted) : QObject(&window), m_window(window), m_wanted(wanted)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            m_awaitingFrame = true;
            fit();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            if (m_awaitingFrame && !OwnFrame(m_window).isNull())
                fit();
            break;
        case QEvent::Hide:
            m_awaitingFrame = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    void fit()
    {
        // Cleared first: the moves and resizes of this fit come back here.
        if (!OwnFrame(m_window).isNull())
            m_awaitingFrame = false;
        FrameFit::fitToWorkArea(m_window, WorkAreaOf(m_window), m_wanted);
    }

    QWidget &m_window;
    const QSize m_wanted;
    bool m_awaitingFrame = false;
};

}

namespace FrameFit {

QMargins frameMargins(const QWidget &window)
{
    if (window.windowFlags() & Qt::FramelessWindowHint)
        return QMargins();
    const QMargins own = OwnFrame(window);
    if (!own.isNull())
        return own;
    const QWidget *owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    for (const QWidget *decorated : {owner, static_cast<const QWidget *>(QApplication::activeWindow())}) {
        if (decorated && decorated != &window && decorated->isVisible())
            return OwnFrame(*decorated);
    }
    return QMargins();
}

void fitToWorkArea(QWidget &window, const QRect &workArea, QSize wanted)
{
    if (workArea.isEmpty())
        return;
    const QMargins frame = frameMargins(window);
    const QSize room = workArea.size().shrunkBy(frame);
    const QSize size = (wanted.isValid() ? wanted : window.size()).boundedTo(room).expandedTo(window.minimumSize());
    if (size != window.size())
        window.resize(size);
    if (!window.isVisible())
        return;
    // The frame's top left corner (where the window manager puts the frame of a
    // window it has not decorated yet), moved so that the whole frame lies inside.
    const QSize frameSize = window.size().grownBy(frame);
    const QPoint from = window.pos();
    const QPoint to(std::clamp(from.x(), workArea.left(), std::max(workArea.left(), workArea.right() + 1 - frameSize.width())),
                    std::clamp(from.y(), workArea.top(), std::max(workArea.top(), workArea.bottom() + 1 - frameSize.height())));
    if (to != from)
        window.move(to);
}

void keepOnScreen(QWidget &window, QSize wanted)
{
    new FrameKeeper(window, wanted);
    fitToWorkArea(window, WorkAreaOf(window), wanted);
}

}
