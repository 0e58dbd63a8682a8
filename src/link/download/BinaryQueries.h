#pragma once

#include <QByteArray>
#include <QString>

class InstrumentLink;

// The record queries of the first-generation binary family: the number of
// stored records ("MNU") and the next record block ("MRE" for the loop/RCD
// testers, "MRG" with its graph text for the high-voltage testers). They
// report their own link failures and return false; the caller decides.
class BinaryQueries
{
public:
    explicit BinaryQueries(InstrumentLink &link);

    // Bytes of a record block before its quantities: the shortest block accepted.
    static constexpr int BlockHeadBytes = 6;

    // count := 0, then the count that the "SNU" header announces.
    bool ReadRecordCountGen1(int &count);
    // The next block; on failure `block` is untouched.
    bool ReadRecordBlockMRE(QByteArray &block);
    bool ReadRecordBlockMRG(QByteArray &block);
    // The query of the model's group; false for a model of neither group.
    bool ReadRecordGen1(const QString &modelId, QByteArray &block);

    // The models whose records are high-voltage blocks ("MRG").
    static bool IsHighVoltageModel(const QString &modelId);
    // The models whose records are loop/RCD blocks ("MRE").
    static bool IsLoopRcdModel(const QString &modelId);

private:
    bool readBlock(const QByteArray &command, const QByteArray &reply, QByteArray &block);

    InstrumentLink &m_link;
};
