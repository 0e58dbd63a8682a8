#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Top-level windows whose frame (title bar and borders, drawn by the window
// manager) must lie on the work area of the screen: limiting only the client
// size lets the frame reach past the screen's edge.
namespace FrameFit {

// The room the window manager's frame takes around the window: its own once
// the platform reports it, before that the frame of the window it belongs to or
// of the active window (the window manager decorates them alike); none without
// either.
QMargins frameMargins(const QWidget &window);

// Resizes the window to `wanted` at most (an invalid size: its present size),
// down to its minimum size, so that its frame fits `workArea`; when shown,
// moves it so that the frame lies inside. A window that fits keeps its size and
// place.
void fitToWorkArea(QWidget &window, const QRect &workArea, QSize wanted = QSize());

// Fits the window to its screen's work area now, each time it is shown, and
// once more when the window manager's frame becomes known after a show (on X11
// the frame arrives with the first move or resize after the window is
// reparented). Afterwards the window keeps the size and place it is given.
// `wanted` as above.
void keepOnScreen(QWidget &window, QSize wanted = QSize());

}
