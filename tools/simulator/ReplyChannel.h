#pragma once

#include <QByteArray>
#include <QObject>
#include <QQueue>
#include <QTimer>
#include <QElapsedTimer>

class PseudoTerminal;
class Transcript;

// The instrument's sending side: answers leave in order, each no earlier
// than its delay, and every byte sent goes into the transcript.
class ReplyChannel : public QObject
{
public:
    ReplyChannel(PseudoTerminal &line, Transcript &transcript);

    // Queues bytes to leave delayMs after the bytes queued before them.
    void send(const QByteArray &bytes, int delayMs = 0);
    // Sends bytes delayMs from now, outside the order of the queue: answers
    // queued meanwhile may leave before them.
    void sendApart(const QByteArray &bytes, int delayMs);
    // Drops what has not left yet.
    void clear();

private:
    void flushDue();

    struct Pending
    {
        qint64 dueMs;
        QByteArray bytes;
    };
    PseudoTerminal &m_line;
    Transcript &m_transcript;
    QQueue<Pending> m_queue;
    QTimer m_timer;
    QElapsedTimer m_clock;
};
