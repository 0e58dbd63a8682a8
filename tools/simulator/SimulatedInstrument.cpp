/*
 * Holds what the protocol families share: the gate each command passes before it is answered, and
 * short ways to the reply channel, transcript and profile. A subclass calls begin() first and
 * answers only when it returns true, handing the faults it got on to send().
 */
#include "SimulatedInstrument.h"

#include "ByteEscapes.h"
#include "ReplyChannel.h"
#include "SimulatorProfile.h"
#include "Transcript.h"

SimulatedInstrument::SimulatedInstrument(const SimulatorProfile &profile, const InstrumentMemory &memory,
                                         FaultPlan &faults, ReplyChannel &channel, Transcript &transcript)
    : m_profile(profile)
    , m_memory(memory)
    , m_faults(faults)
    , m_channel(channel)
    , m_transcript(transcript)
{
}

bool SimulatedInstrument::begin(const QByteArray &command, AnswerFaults &faults)
{
    // Hang-up is tested before silence, so it also strikes a command that would have gone
    // unanswered. When begin() returns false, the caller's faults are left as they were.
    if (m_faults.commandReceived()) {
        note(QStringLiteral("hang-up after ") + QString::fromLatin1(command));
        if (onHangUp)
            onHangUp();
        return false;
    }
    if (m_faults.silenced()) {
        note(QStringLiteral("not answered (silent_after): ") + QString::fromLatin1(command));
        return false;
    }
    m_faults.noteAnswered(command);
    faults = m_faults.appliesTo(command) ? AnswerFaults::of(m_faults) : AnswerFaults::none();
    return true;
}

void SimulatedInstrument::send(const QByteArray &bytes, const AnswerFaults &faults)
{
    m_channel.send(bytes, faults.delayMs);
}

void SimulatedInstrument::note(const QString &text)
{
    m_transcript.note(text);
}

QByteArray SimulatedInstrument::identity(const char *key) const
{
    return WithByteEscapes(m_profile.text(QString::fromLatin1(key)).toUtf8());
}
