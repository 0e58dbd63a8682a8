/*
 * Measures milliseconds since its construction and blocks the calling thread for pauses above
 * zero.
 */
#include "platform/serial/SteadyClock.h"

#include <QThread>

SteadyClock::SteadyClock()
{
    m_timer.start();
}

qint64 SteadyClock::nowMs() const
{
    return m_timer.elapsed();
}

void SteadyClock::sleepMs(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}
