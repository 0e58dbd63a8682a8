#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Every message box of the program goes through here, so that tests can
// answer them instead of a person: a test installs a responder, which sees
// each message and returns the answer.
namespace UserMessages {

enum class Answer { Ok, Yes, No, Cancel };
enum class Kind { Information, Question, QuestionWithCancel, Warning };

struct Message
{
    Kind kind = Kind::Information;
    QString text;
    QString caption; // window title as shown (empty for an information box)
};

using Responder = std::function<Answer(const Message &)>;

// An information box with OK and no icon; returns when it is closed.
void information(const QString &text);

// A warning box with OK, the warning icon and the caption LangText("mbcWarning_20").
void warning(const QString &text);

// A question without icon, buttons Yes and No (and Cancel when withCancel);
// the caption is LangText(captionKey), e.g. "mbcConfirmation_20" or "mbcWarning_20".
// Closing the box without a button counts as No (Cancel when offered).
Answer question(const QString &text, const QString &captionKey, bool withCancel = false);

// Tests: answer messages with this function instead of showing them; an
// empty function shows real boxes again. Returns the responder it replaces.
Responder setResponder(Responder responder);

// Tests: installs a responder for its own lifetime that records every message
// and answers questions from a queue (then with defaultAnswer).
class Recorder
{
public:
    explicit Recorder(Answer defaultAnswer = Answer::Yes);
    ~Recorder();
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;

    void queueAnswer(Answer answer) { m_queued.push_back(answer); }
    const std::vector<Message> &messages() const { return m_messages; }
    QStringList texts() const;
    void clear() { m_messages.clear(); }

private:
    Answer respond(const Message &message);

    Answer m_defaultAnswer;
    Responder m_previous;
    std::vector<Answer> m_queued;
    std::vector<Message> m_messages;
};

}
