#pragma once

#include "FaultPlan.h"

#include <QByteArray>
#include <functional>

class InstrumentMemory;
class ReplyChannel;
class SimulatorProfile;
class Transcript;

// One simulated instrument of a protocol family: it takes the bytes the
// program sends and answers through the reply channel.
class SimulatedInstrument
{
public:
    SimulatedInstrument(const SimulatorProfile &profile, const InstrumentMemory &memory, FaultPlan &faults,
                        ReplyChannel &channel, Transcript &transcript);
    virtual ~SimulatedInstrument() = default;

    virtual void receive(const QByteArray &bytes) = 0;

    // Called when the hang-up fault ends the line.
    std::function<void()> onHangUp;

protected:
    // A recognised command: counts it for the hang-up fault and gives the
    // faults that hold for its answer. False when the line was hung up.
    bool begin(const QByteArray &command, AnswerFaults &faults);
    // Sends an answer after the faults' delay.
    void send(const QByteArray &bytes, const AnswerFaults &faults);
    void note(const QString &text);
    // An identity text of the profile, "\xHH" standing for the byte HH.
    QByteArray identity(const char *key) const;

    const SimulatorProfile &m_profile;
    const InstrumentMemory &m_memory;
    FaultPlan &m_faults;
    ReplyChannel &m_channel;
    Transcript &m_transcript;
};
