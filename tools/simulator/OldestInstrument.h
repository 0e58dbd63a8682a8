#pragma once

#include "SimulatedInstrument.h"

// The oldest protocol: one-character commands ("P" ready, "t" identity,
// "R" with a byte for the record count and the records) answered by
// fixed-size binary replies.
class OldestInstrument : public SimulatedInstrument
{
public:
    using SimulatedInstrument::SimulatedInstrument;

    void receive(const QByteArray &bytes) override;

private:
    QByteArray identityHeader() const;
    void record(int index, const AnswerFaults &faults);

    QByteArray m_buffer;
    int m_nextRecord = 0;
};
