/*
 * Asks the instrument for its record count and for one record block per call. The model's group
 * decides between "MRE" and "MRG"; both go through readBlock, and "MRG" may fetch graph text as a
 * second transfer. Received bytes pass through the link's shared ReceiveBuffer and are copied out
 * before the next command.
 */
#include "link/download/BinaryQueries.h"

#include "link/InstrumentLink.h"
#include "link/LinkHost.h"
#include "link/download/HvRecordDecoder.h"

#include <QStringList>

BinaryQueries::BinaryQueries(InstrumentLink &link)
    : m_link(link)
{
}

bool BinaryQueries::IsHighVoltageModel(const QString &modelId)
{
    static const QStringList models = {QStringLiteral("VQ2810"), QStringLiteral("VQ2811"), QStringLiteral("QEN70"),
                                       QStringLiteral("QEN35"), QStringLiteral("PW4083")};
    return models.contains(modelId);
}

bool BinaryQueries::IsLoopRcdModel(const QString &modelId)
{
    static const QStringList models = {QStringLiteral("VQ2712"), QStringLiteral("VQ2712H"), QStringLiteral("GT310B"),
                                       QStringLiteral("VQ2600"), QStringLiteral("ZD48110289"), QStringLiteral("KE3060"),
                                       QStringLiteral("KE3070")};
    return models.contains(modelId);
}

bool BinaryQueries::ReadRecordCountGen1(int &count)
{
    count = 0;
    int length = 0;
    if (!m_link.BinaryCommand("MNU", "SNU", 'A', length))
        return false;
    // The length announced in the reply is itself the count: 12 means twelve records, not twelve
    // bytes to read.
    count = length;
    return true;
}

bool BinaryQueries::readBlock(const QByteArray &command, const QByteArray &reply, QByteArray &block)
{
    int length = 0;
    // The command must come first, because its reply supplies the length that ReadReplyBlock
    // needs. A block of 5 bytes is refused, one of 6 is accepted even though it holds no
    // quantities.
    if (!m_link.BinaryCommand(command, reply, 'A', length))
        return false;
    if (!m_link.ReadReplyBlock(length))
        return false;
    // A block without its address and function number is no record.
    if (length < BlockHeadBytes)
        return false;
    block = m_link.ReceiveBuffer.left(length);
    return true;
}

bool BinaryQueries::ReadRecordBlockMRE(QByteArray &block)
{
    return readBlock("MRE", "SRE", block);
}

bool BinaryQueries::ReadRecordBlockMRG(QByteArray &block)
{
    if (!readBlock("MRG", "SRG", block))
        return false;
    // A negative marker means that no graph text follows, so the record is already complete.
    if (HvRecordDecoder::GraphMarker(block) < 0)
        return true;
    LinkHost &host = m_link.host();
    host.setGraphGauge(0);
    host.setGraphGaugeVisible(true);
    host.processMessages();
    QByteArray graph;
    const bool ok = m_link.ReadEofBlock(graph);
    if (ok)
        block += graph;
    // Reached on success and failure alike, so the gauge does not stay visible after a broken
    // transfer.
    host.setGraphGaugeVisible(false);
    return ok;
}

bool BinaryQueries::ReadRecordGen1(const QString &modelId, QByteArray &block)
{
    if (IsHighVoltageModel(modelId))
        return ReadRecordBlockMRG(block);
    if (IsLoopRcdModel(modelId))
        return ReadRecordBlockMRE(block);
    return false;
}
