#pragma once

#include "SimulatedInstrument.h"
#include "UploadedStructure.h"

#include <QHash>
#include <QList>

// An instrument of the text command family: commands are lines ended by CR,
// replies are lines ended by CR closed by a status line "SER". Generation 2
// takes a command's number on a line of its own, generation 3 after ";".
class TextInstrument : public SimulatedInstrument
{
public:
    TextInstrument(const SimulatorProfile &profile, const InstrumentMemory &memory, FaultPlan &faults,
                   ReplyChannel &channel, Transcript &transcript);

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
    QByteArray identityText(const char *key) const;

    // Commands that write to the instrument (TextInstrumentWrites.cpp).
    // True when the line belonged to a write in progress.
    bool continueWrite(const QByteArray &text);
    // True when the command was one of the writes.
    bool startWrite(const QByteArray &name, const QByteArray &argument, const AnswerFaults &faults);
    // "MWN" / "MWU" / "MWF": the two sum bytes, the text and a byte 0, taken raw.
    void takeRawWrite(char c);
    void finishRawWrite();
    void finishLinesWrite();
    void clearMemory(const AnswerFaults &faults);
    void storeModule(int n, const QByteArray &line, const AnswerFaults &faults);
    void saveStructure();
    void saveModules();

    QByteArray m_buffer;
    QByteArray m_awaitingArgument;  // generation 2: the command whose number comes next
    Stream m_stream = Stream::None;
    int m_streamIndex = 0;
    int m_pendingModule = 0;        // "MAM": the module line comes next
    // Writes in progress: the command and the lines (or raw bytes) that came so far.
    QByteArray m_lineWrite;         // "MDT", "MCD" (six lines) or "MAS" (five dialogue lines)
    QList<QByteArray> m_writeLines;
    QByteArray m_rawWrite;          // "MWN", "MWU" or "MWF"
    QByteArray m_rawBytes;
    UploadedStructure m_structure;
    QList<QByteArray> m_modules;
    QHash<QByteArray, QByteArray> m_written;  // identity texts the program wrote
};
