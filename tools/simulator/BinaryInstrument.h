#pragma once

#include "SimulatedInstrument.h"

// An instrument of the first-generation binary family: three-letter commands
// without CR; each answered by a header ("S" and the command's last two
// letters, then the block length) and a block.
class BinaryInstrument : public SimulatedInstrument
{
public:
    using SimulatedInstrument::SimulatedInstrument;

    void receive(const QByteArray &bytes) override;

private:
    void command(const QByteArray &name);
    QByteArray identityBlock() const;
    // Header with a two-byte length (high byte first) and the block, cut by the truncation fault.
    void headerAndBlock(const QByteArray &code, const QByteArray &block, const AnswerFaults &faults, bool oneByteLength = false);

    // A graph text as the instrument sends it: a count line, the lines, the end mark.
    static QByteArray graphTextBlock(const QByteArrayList &lines);

    QByteArray m_buffer;
    int m_nextRecord = 0;
};
