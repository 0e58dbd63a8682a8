#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QStringList>

class SimulatorProfile;

// Faults the simulated instrument injects, from the profile:
//   silent = 1          never answers anything
//   delay_ms = N        every answer starts N ms late
//   busy_lines = N      N busy lines "%" (text family) before an answer, busy_gap_ms apart (default 300)
//   ser_code = X        status lines read "SER" + X instead of "SER"
//   bad_crc = 1         checked lines carry a wrong check value
//   truncate = N        binary blocks and records are sent N bytes short
//   hangup_after = N    the line is hung up after N commands
//   silent_after = CMD  the instrument answers CMD, then nothing more
//   fault_commands = A,B  faults apply only to these commands (default all)
//   fault_limit = N     faults apply to the first N commands they fit only (default no limit)
//   numbered_faults = MR1:7:bad_crc,MR1:12:silent
//                       one-time faults of a command with a number (the first request of
//                       record 7 gets wrong check values, the first of record 12 no answer);
//                       kinds: silent, bad_crc, bad_line (the answer is "SER2"), busy (one
//                       busy line "%" at once, the answer busy_gap_ms later, however
//                       many requests are answered meanwhile)
class FaultPlan
{
public:
    explicit FaultPlan(const SimulatorProfile &profile);

    bool silent() const { return m_silent; }
    // The silent_after command has been answered: nothing more is.
    bool silenced() const { return m_silenced; }
    void noteAnswered(const QByteArray &command);
    // Counts a received command; true when the line is to be hung up now.
    bool commandReceived();
    // Whether the faults below apply to this command (counts it against the limit).
    bool appliesTo(const QByteArray &command);
    // The one-time fault planned for this command and number ("silent", "bad_crc",
    // "bad_line"), used up by this call; empty when none is planned.
    QByteArray takeNumberedFault(const QByteArray &command, int number);

    int delayMs() const { return m_delayMs; }
    int busyLines() const { return m_busyLines; }
    int busyGapMs() const { return m_busyGapMs; }
    const QByteArray &serCode() const { return m_serCode; }
    bool badCrc() const { return m_badCrc; }
    int truncate() const { return m_truncate; }

private:
    bool m_silent;
    int m_delayMs;
    int m_busyLines;
    int m_busyGapMs;
    QByteArray m_serCode;
    bool m_badCrc;
    int m_truncate;
    int m_hangupAfter;
    QByteArray m_silentAfter;
    bool m_silenced = false;
    QStringList m_commands;
    int m_limit;
    int m_applied = 0;
    int m_received = 0;
    QList<QByteArrayList> m_numbered;  // command, number, kind
};

// The faults that hold for one answer.
struct AnswerFaults
{
    int delayMs = 0;
    int busyLines = 0;
    int busyGapMs = 300;
    QByteArray serCode;
    bool badCrc = false;
    int truncate = 0;

    static AnswerFaults none() { return {}; }
    static AnswerFaults of(const FaultPlan &plan);
};
