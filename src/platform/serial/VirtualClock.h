#pragma once

#include "platform/serial/MonotonicClock.h"

// A clock for tests: time moves only when someone sleeps or advances it, so a
// loop with an 8.64 s limit runs in microseconds.
class VirtualClock final : public MonotonicClock
{
public:
    qint64 nowMs() const override { return m_now; }
    void sleepMs(int ms) override { advance(ms); }

    void advance(qint64 ms)
    {
        if (ms > 0)
            m_now += ms;
    }

    void advanceTo(qint64 ms)
    {
        if (ms > m_now)
            m_now = ms;
    }

private:
    qint64 m_now = 0;
};
