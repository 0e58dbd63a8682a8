#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

// Top-level windows whose frame (title bar and borders, drawn by the window
// manager) must lie on the screen: limiting only the client size lets the
// frame reach past the screen's edge.
namespace FrameFit {

// The room the window manager's frame takes around the window: its own once it
// is shown, before that the frame of the window it belongs to or of the active
// window (the window manager decorates them alike); none without either.
QMargins frameMargins(const QWidget &window);

// Resizes the window to `wanted` at most, so that its frame fits the available
// area of its screen, and, when shown, moves it so that the frame lies inside.
void fitToScreen(QWidget &window, QSize wanted);

}
