/*
 * Builds a Message for each kind of box and passes it to show(), which hands it to the installed
 * responder or, without one, runs a modal QMessageBox. The responder is a single program-wide
 * value that setResponder swaps. Recorder uses that swap to put itself in place and to restore the
 * earlier responder when it ends.
 */
#include "common/UserMessages.h"

#include "common/LangText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace UserMessages {

namespace {

// Returned by reference so that setResponder can replace it in place. It starts empty, which means
// real boxes.
Responder &currentResponder()
{
    static Responder responder;
    return responder;
}

QMessageBox::StandardButtons buttonsOf(Kind kind)
{
    switch (kind) {
    case Kind::Information:
    case Kind::Warning:
        return QMessageBox::Ok;
    case Kind::Question:
        return QMessageBox::Yes | QMessageBox::No;
    case Kind::QuestionWithCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Escape, and closing the box without a button, give this answer.
QMessageBox::StandardButton escapeButtonOf(Kind kind)
{
    switch (kind) {
    case Kind::Information:
    case Kind::Warning:
        return QMessageBox::Ok;
    case Kind::Question:
        return QMessageBox::No;
    case Kind::QuestionWithCancel:
        return QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

Answer answerOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

Answer show(const Message &message)
{
    // Asked before any widget is created, so a responder needs no window.
    if (currentResponder())
        return currentResponder()(message);

    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(message.caption.isEmpty() ? QApplication::applicationDisplayName()
                                                 : message.caption);
    box.setText(message.text);
    if (message.kind == Kind::Warning)
        box.setIcon(QMessageBox::Warning);
    box.setStandardButtons(buttonsOf(message.kind));
    // The escape and default buttons are looked up among the box's buttons, so both calls must
    // come after setStandardButtons.
    box.setEscapeButton(escapeButtonOf(message.kind));
    if (message.kind == Kind::Question || message.kind == Kind::QuestionWithCancel)
        box.setDefaultButton(QMessageBox::Yes);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    // Without a clicked button the answer is the one Escape gives: Ok, No or Cancel by kind.
    return answerOf(clicked ? box.standardButton(clicked) : escapeButtonOf(message.kind));
}

}

void information(const QString &text)
{
    show(Message{Kind::Information, text, QString()});
}

void warning(const QString &text)
{
    show(Message{Kind::Warning, text, LangText(QStringLiteral("mbcWarning_20"))});
}

Answer question(const QString &text, const QString &captionKey, bool withCancel)
{
    const Kind kind = withCancel ? Kind::QuestionWithCancel : Kind::Question;
    return show(Message{kind, text, LangText(captionKey)});
}

Responder setResponder(Responder responder)
{
    return std::exchange(currentResponder(), std::move(responder));
}

Recorder::Recorder(Answer defaultAnswer)
    : m_defaultAnswer(defaultAnswer)
{
    // The lambda holds this, so the Recorder must stay at its address while installed; copying is
    // deleted for that reason.
    m_previous = setResponder([this](const Message &message) { return respond(message); });
}

Recorder::~Recorder()
{
    // Nested recorders must end in reverse order of creation, or a responder of an already
    // destroyed one is put back.
    setResponder(std::move(m_previous));
}

QStringList Recorder::texts() const
{
    QStringList result;
    for (const Message &message : m_messages)
        result << message.text;
    return result;
}

Answer Recorder::respond(const Message &message)
{
    m_messages.push_back(message);
    // These kinds take nothing from the queue. With No queued, a warning and then a question, the
    // warning returns Ok and the question gets the No.
    if (message.kind == Kind::Information || message.kind == Kind::Warning)
        return Answer::Ok;
    if (m_queued.empty())
        return m_defaultAnswer;
    const Answer answer = m_queued.front();
    m_queued.erase(m_queued.begin());
    return answer;
}

}
