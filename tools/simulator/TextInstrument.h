#pragma once

#include "SimulatedInstrument.h"

#include <QList>

// An instrument of the text command family: commands are lines ended by CR,
// replies are lines ended by CR closed by a status line "SER". Generation 2
// takes a command's number on a line of its own, generation 3 after ";".
class TextInstrument : public SimulatedInstrument
{
public:
    using SimulatedInstrument::SimulatedInstrument;

    void receive(const QByteArray &bytes) override;

private:
    enum class Stream { None, Structure, Results };

    void line(const QByteArray &text);
    void command(const QByteArray &name, const QByteArray &argument);
    // Busy lines (when the fault holds), the lines and, when asked, the status line.
    void reply(const QList<QByteArray> &lines, const AnswerFaults &faults, bool withStatus = true);
    QByteArray checked(const QByteArray &line, const AnswerFaults &faults) const;
    QByteArray status(const AnswerFaults &faults) const;
    void identityHeader(const AnswerFaults &faults);
    void streamNext(const AnswerFaults &faults);
    int generation() const;

    QByteArray m_buffer;
    QByteArray m_awaitingArgument;  // generation 2: the command whose number comes next
    Stream m_stream = Stream::None;
    int m_streamIndex = 0;
    int m_pendingModule = 0;        // "MAM": the module line comes next
};
