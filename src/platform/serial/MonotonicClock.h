#pragma once

#include <QtGlobal>

// A clock that only moves forward (never with the wall clock, so a limit that
// spans midnight or a clock change lasts as long as any other), and the fixed
// pauses between protocol steps. The serial link takes it from outside so that
// unit tests can run every loop on virtual time.
class MonotonicClock
{
public:
    virtual ~MonotonicClock() = default;

    // Milliseconds since an arbitrary fixed start.
    virtual qint64 nowMs() const = 0;

    // Blocks for the given time (a fixed protocol pause).
    virtual void sleepMs(int ms) = 0;
};
