#pragma once

class QAbstractSpinBox;

// Date and number boxes that change their value under the mouse wheel only
// while they have the keyboard focus. Without it a wheel turned to scroll a
// dialog would change whatever box passes under the pointer, unseen. An
// unfocused box passes the wheel on to its parent (a scroll area scrolls).
namespace WheelNeedsFocus {

void guard(QAbstractSpinBox *box);

}
