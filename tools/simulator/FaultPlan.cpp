/*
 * Takes the fault settings from the profile once and afterwards only counts and uses them up. Some
 * calls change state: commandReceived() and appliesTo() count, takeNumberedFault() removes what it
 * returns, and noteAnswered() can silence the instrument for good. Each is therefore meant to be
 * called once per command or answer.
 */
#include "FaultPlan.h"

#include "SimulatorProfile.h"

FaultPlan::FaultPlan(const SimulatorProfile &profile)
    : m_silent(profile.flag(QStringLiteral("silent")))
    , m_delayMs(profile.number(QStringLiteral("delay_ms")))
    , m_busyLines(profile.number(QStringLiteral("busy_lines")))
    , m_busyGapMs(profile.number(QStringLiteral("busy_gap_ms"), 300))
    , m_serCode(profile.text(QStringLiteral("ser_code")).toLatin1())
    , m_badCrc(profile.flag(QStringLiteral("bad_crc")))
    , m_truncate(profile.number(QStringLiteral("truncate")))
    , m_hangupAfter(profile.number(QStringLiteral("hangup_after")))
    , m_silentAfter(profile.text(QStringLiteral("silent_after")).toLatin1())
    , m_commands(profile.list(QStringLiteral("fault_commands")))
    , m_limit(profile.number(QStringLiteral("fault_limit")))
{
    // Entries that don't have exactly three parts are dropped without a message.
    for (const QString &entry : profile.list(QStringLiteral("numbered_faults"))) {
        const QByteArrayList parts = entry.trimmed().toLatin1().split(':');
        if (parts.size() == 3)
            m_numbered.append(parts);
    }
}

// Takes the first match only, so an entry listed twice strikes on the first two requests, in list
// order.
QByteArray FaultPlan::takeNumberedFault(const QByteArray &command, int number)
{
    for (qsizetype i = 0; i < m_numbered.size(); ++i) {
        const QByteArrayList &fault = m_numbered.at(i);
        if (fault.at(0) == command && fault.at(1).toInt() == number) {
            const QByteArray kind = fault.at(2);
            m_numbered.removeAt(i);
            return kind;
        }
    }
    return {};
}

void FaultPlan::noteAnswered(const QByteArray &command)
{
    if (!m_silentAfter.isEmpty() && command == m_silentAfter)
        m_silenced = true;
}

bool FaultPlan::commandReceived()
{
    ++m_received;
    // Stays true once reached: with hangup_after = 3 the third command and every later one report
    // it.
    return m_hangupAfter > 0 && m_received >= m_hangupAfter;
}

bool FaultPlan::appliesTo(const QByteArray &command)
{
    // Tested before the limit, so commands outside the list don't use it up.
    if (!m_commands.isEmpty() && !m_commands.contains(QString::fromLatin1(command)))
        return false;
    if (m_limit > 0 && m_applied >= m_limit)
        return false;
    ++m_applied;
    return true;
}

// Copies the settings without asking appliesTo(); whether they hold for a command has to be
// decided before.
AnswerFaults AnswerFaults::of(const FaultPlan &plan)
{
    AnswerFaults faults;
    faults.delayMs = plan.delayMs();
    faults.busyLines = plan.busyLines();
    faults.busyGapMs = plan.busyGapMs();
    faults.serCode = plan.serCode();
    faults.badCrc = plan.badCrc();
    faults.truncate = plan.truncate();
    return faults;
}
