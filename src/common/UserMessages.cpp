#include "common/UserMessages.h"

#include "common/LangText.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace UserMessages {

namespace {

Responder &currentResponder()
{
    static Responder responder;
    return responder;
}

Answer show(const Message &message)
{
    if (currentResponder())
        return currentResponder()(message);

    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(message.caption.isEmpty() ? QApplication::applicationDisplayName()
                                                 : message.caption);
    box.setText(message.text);
    switch (message.kind) {
    case Kind::Information:
    case Kind::Warning:
        if (message.kind == Kind::Warning)
            box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return Answer::Ok;
    case Kind::Question:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    case Kind::QuestionWithCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return message.kind == Kind::QuestionWithCancel ? Answer::Cancel : Answer::No;
    }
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
    m_previous = setResponder([this](const Message &message) { return respond(message); });
}

Recorder::~Recorder()
{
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
    if (message.kind == Kind::Information || message.kind == Kind::Warning)
        return Answer::Ok;
    if (m_queued.empty())
        return m_defaultAnswer;
    const Answer answer = m_queued.front();
    m_queued.erase(m_queued.begin());
    return answer;
}

}
