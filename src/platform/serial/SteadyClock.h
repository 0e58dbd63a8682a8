#pragma once

#include "platform/serial/MonotonicClock.h"

#include <QElapsedTimer>

// The real monotonic clock of the machine.
class SteadyClock final : public MonotonicClock
{
public:
    SteadyClock();

    qint64 nowMs() const override;
    void sleepMs(int ms) override;

private:
    QElapsedTimer m_timer;
};
