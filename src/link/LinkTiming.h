#pragma once

#include <QtGlobal>

// Time limits of the instrument link. The instruments' protocol states them
// in fractions of a day (1e-5 day = 864 ms); here they are milliseconds on a
// monotonic clock.
namespace LinkTiming {

inline constexpr qint64 DayFraction1e5Ms = 864;

inline constexpr qint64 ConnectTotalMs = 10 * DayFraction1e5Ms;       // 8.64 s
inline constexpr qint64 ConnectTryMs = DayFraction1e5Ms;              // 0.864 s
inline constexpr qint64 BinaryCommandTotalMs = 3 * DayFraction1e5Ms;  // 2.592 s
inline constexpr qint64 BinaryCommandTryMs = DayFraction1e5Ms;        // 0.864 s
inline constexpr qint64 BlockMinimumMs = 3 * DayFraction1e5Ms;        // 2.592 s
inline constexpr qint64 EofBlockGapMs = 1296;                         // 1.5e-5 day
inline constexpr qint64 AutoIdentifyTotalMs = 5 * DayFraction1e5Ms;   // 4.32 s
inline constexpr qint64 AutoFindWindowMs = 2160;                      // 2.5e-5 day
inline constexpr qint64 AutoFindTryMs = 605;                          // 7e-6 day (604.8 ms)
// How long a reply's optional last byte is awaited once the bytes before it came.
inline constexpr qint64 TrailingByteMs = 100;

// Line time-out factors that callers pass to ReadReplyLine.
inline constexpr double LineShort = 1.5;  // 1.296 s
inline constexpr double LineLong = 5;     // 4.32 s
inline constexpr double LineVeryLong = 10; // 8.64 s

// Fixed pauses.
inline constexpr int ConnectShowPauseMs = 200;
inline constexpr int ConnectEndPauseMs = 1000;
inline constexpr int GraphFullPauseMs = 400;

// How long one poll waits for more input before the loop looks again.
inline constexpr int PollWaitMs = 10;

// Time limit of a line read with the factor x.
inline qint64 lineLimitMs(double factor)
{
    return qRound64(factor * DayFraction1e5Ms);
}

// Time limit of a block of n bytes at the given rate: 4 * n / baud / 10,000
// day, at least 3e-5 day. An unset rate counts as 4800 baud.
inline qint64 blockLimitMs(qint64 n, qint32 baud)
{
    const qint64 rate = baud > 0 ? baud : 4800;
    return qMax<qint64>(BlockMinimumMs, (n * 34560) / rate);
}

// Longest reply line and end-marked block the link accepts.
inline constexpr qsizetype MaxLineBytes = 65535;
inline constexpr qsizetype MaxEofBlockBytes = 4 * 1024 * 1024;
// Longest block an instrument can announce.
inline constexpr int MaxBlockBytes = 65535;
// Busy lines "%" in a row that one reply may take before it counts as not coming.
inline constexpr int MaxBusyLines = 1000;

}
