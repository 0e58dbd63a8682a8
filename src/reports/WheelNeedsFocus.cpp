#include "reports/WheelNeedsFocus.h"

#include <QAbstractSpinBox>
#include <QEvent>

namespace {

class WheelFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget *>(watched)->hasFocus())
            return false;
        // Unaccepted, the event goes on to the parent widgets.
        event->ignore();
        return true;
    }
};

}

namespace WheelNeedsFocus {

void guard(QAbstractSpinBox *box)
{
    // Clicking or tabbing gives the focus; the wheel does not.
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(new WheelFilter(box));
}

}
