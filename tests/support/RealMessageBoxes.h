#pragma once

#include "common/UserMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// Shows the program's real message boxes instead of answering them through the test
// responder, and answers each box that opens with the next press, as a person would:
// a click on a button or a key on the box.
class RealMessageBoxes
{
public:
    enum class Press { Yes, No, Cancel, Ok, Escape, Enter };

    struct SeenBox
    {
        QString title;
        QString text;
        QStringList buttonTexts; // in the box's order, "&" marks removed
    };

    explicit RealMessageBoxes(std::initializer_list<Press> presses)
        : m_presses(presses)
        , m_previous(UserMessages::setResponder({}))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { answerOpenBox(); });
        m_poll.start(5);
    }

    ~RealMessageBoxes()
    {
        m_poll.stop();
        UserMessages::setResponder(std::move(m_previous));
        EXPECT_TRUE(m_presses.empty()) << m_presses.size() << " expected message box(es) never opened";
    }

    RealMessageBoxes(const RealMessageBoxes &) = delete;
    RealMessageBoxes &operator=(const RealMessageBoxes &) = delete;

    // Runs on each box before it is answered (to look at it or take its picture).
    void onEachBox(std::function<void(QMessageBox &)> look) { m_look = std::move(look); }

    const std::vector<SeenBox> &seen() const { return m_seen; }

    static QString plainText(const QAbstractButton *button)
    {
        return button ? QString(button->text()).remove(QLatin1Char('&')) : QString();
    }

private:
    void answerOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answeredByTest").toBool())
            return;
        box->setProperty("answeredByTest", true);

        SeenBox seen{box->windowTitle(), box->text(), {}};
        for (const QAbstractButton *button : box->buttons())
            seen.buttonTexts << plainText(button);
        m_seen.push_back(seen);
        if (m_look)
            m_look(*box);

        if (m_presses.empty()) {
            ADD_FAILURE() << "Unexpected message box: " << box->text().toStdString();
            pressKey(*box, Qt::Key_Escape);
            return;
        }
        const Press press = m_presses.front();
        m_presses.pop_front();
        switch (press) {
        case Press::Escape:
            pressKey(*box, Qt::Key_Escape);
            return;
        case Press::Enter:
            pressKey(*box, Qt::Key_Return);
            return;
        case Press::Yes:
            return click(*box, QMessageBox::Yes);
        case Press::No:
            return click(*box, QMessageBox::No);
        case Press::Cancel:
            return click(*box, QMessageBox::Cancel);
        case Press::Ok:
            return click(*box, QMessageBox::Ok);
        }
    }

    static void click(QMessageBox &box, QMessageBox::StandardButton which)
    {
        if (QAbstractButton *button = box.button(which)) {
            button->click();
            return;
        }
        ADD_FAILURE() << "The box has no such button: " << box.text().toStdString();
        pressKey(box, Qt::Key_Escape);
    }

    static void pressKey(QMessageBox &box, Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&box, &press);
        if (box.isVisible()) { // a box that ignores the key must not hold the test
            ADD_FAILURE() << "The box stayed open after a key: " << box.text().toStdString();
            box.done(QDialog::Rejected);
        }
    }

    std::deque<Press> m_presses;
    UserMessages::Responder m_previous;
    std::function<void(QMessageBox &)> m_look;
    std::vector<SeenBox> m_seen;
    QTimer m_poll;
};
