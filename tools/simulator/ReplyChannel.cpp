/*
 * Gives each queued answer an absolute due time and writes it to the line once that time is
 * reached. send() and the single-shot timer both end in flushDue(), which sends and logs what is
 * due, then rearms the timer for the new head.
 */
#include "ReplyChannel.h"

#include "PseudoTerminal.h"
#include "Transcript.h"

ReplyChannel::ReplyChannel(PseudoTerminal &line, Transcript &transcript)
    : m_line(line)
    , m_transcript(transcript)
{
    m_clock.start();
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { flushDue(); });
}

void ReplyChannel::send(const QByteArray &bytes, int delayMs)
{
    // With the last entry due at 500, the clock at 450 and a delay of 30, the new entry is due at
    // 530, not 480.
    const qint64 after = m_queue.isEmpty() ? m_clock.elapsed() : qMax(m_clock.elapsed(), m_queue.last().dueMs);
    m_queue.enqueue(Pending{after + qMax(0, delayMs), bytes});
    flushDue();
}

void ReplyChannel::sendApart(const QByteArray &bytes, int delayMs)
{
    QTimer::singleShot(qMax(0, delayMs), this, [this, bytes] {
        m_line.write(bytes);
        m_transcript.sent(bytes);
    });
}

void ReplyChannel::clear()
{
    m_queue.clear();
    m_timer.stop();
}

void ReplyChannel::flushDue()
{
    while (!m_queue.isEmpty() && m_queue.head().dueMs <= m_clock.elapsed()) {
        const Pending next = m_queue.dequeue();
        m_line.write(next.bytes);
        m_transcript.sent(next.bytes);
    }
    if (!m_queue.isEmpty())
        m_timer.start(int(qMax<qint64>(0, m_queue.head().dueMs - m_clock.elapsed())));
}
