#pragma once

class QRect;
class QWidget;

// Makes a top-level window fit the work area of its screen: a window whose frame is
// larger than the area shrinks to it (down to its minimum size), and the frame is moved
// inside the area. A window that fits keeps its size and place.
void FitWindowToWorkArea(QWidget &window, const QRect &workArea);
