// The binary road of the Download command: first-generation binary
// instruments, whose records are read whole before the document opens.

#include "link/download/DownloadCommand.h"

#include "common/LangText.h"
#include "common/Rounding.h"
#include "common/UserMessages.h"
#include "link/InstrumentIdentity.h"
#include "link/InstrumentLink.h"
#include "link/download/AddressTree.h"
#include "link/download/BinaryQueries.h"
#include "link/download/DownloadHost.h"
#include "link/download/DownloadMessages.h"
#include "link/download/DownloadWriter.h"
#include "link/download/HvRecordDecoder.h"
#include "link/download/LoopRcdRecordDecoder.h"
#include "platform/CodePage.h"

using DownloadRoads::Road;

namespace {

constexpr int BinaryPauseMs = 300;

// Object, block and fuse numbers of a loop/RCD block: three 16-bit numbers, high byte first.
AddressTree::Address LoopRcdAddress(const QByteArray &block)
{
    // The casts keep bytes from 0x80 up positive where char is signed. Bytes 0x01 0x2C give 1 *
    // 256 + 44 = 300. Indices 0 to 5 exist because BinaryQueries refuses blocks shorter than
    // BlockHeadBytes.
    auto number = [&](int first) {
        return static_cast<quint8>(block.at(first)) * 256 + static_cast<quint8>(block.at(first + 1));
    };
    return {number(0), number(2), number(4)};
}

}

// Reading comes first, so a download that yields no block returns before a document is opened.
void DownloadCommand::binaryRoad(const QString &modelId)
{
    QList<QByteArray> blocks;
    if (!readBinaryBlocks(modelId, blocks))
        return;
    if (!openDownloadDocument(Road::Binary, [] {}))
        return;
    writeBinaryDocument(modelId, blocks);
    finishDownloadDocument(Road::Binary);
}

// True means that at least one block was read, not that all announced ones were. Blocks received
// before a link failure or the size limit still make a document; a cancel gives false, whatever
// has arrived.
bool DownloadCommand::readBinaryBlocks(const QString &modelId, QList<QByteArray> &blocks)
{
    const Road road = Road::Binary;
    if (!m_link.ConnectInstrument('E')) {
        m_linkEnded = true;  // the link layer closed the port and reported
        return false;
    }
    m_link.pause(BinaryPauseMs);
    showTransferWindow("DLoadResults_35");

    // The identity of this instrument alone: nothing of an earlier one stays.
    m_host.instrumentData() = TInstrumentData();
    if (!InstrumentIdentity(m_link).ReadBinaryHeader(true)) {
        // The cancel state is taken before endLink runs, so the choice of message rests on the
        // state at the moment of failure. A cancelled read ends without the error message.
        const bool cancelled = m_host.cancelRequested();
        endLink(road);
        if (!cancelled)
            InformByKey("msgConnectError_35");
        return false;
    }
    if (!DownloadRoads::AcceptsModel(road, m_host.instrumentData().Model, modelId)) {
        InformByKey("msgConnectError_35");
        return false;
    }
    m_host.processMessages();

    BinaryQueries queries(m_link);
    int count = 0;
    // Only a cancelled query ends here. A query that fails otherwise leaves count at 0 and ends in
    // the no-data message below.
    if (!queries.ReadRecordCountGen1(count) && m_host.cancelRequested()) {
        endLink(road);
        return false;
    }
    m_link.pause(BinaryPauseMs);
    if (count == 0) {
        InformByKey("msgNoDataToDownL_35");
        return false;
    }

    // One request more than announced: the instrument answers it after its last record.
    const int expected = count;
    qint64 total = 0;
    bool tooLarge = false;
    // With 3 records announced, i runs from 0 to 3 and four requests are sent. The answer to the
    // fourth is dropped by the `i == expected` test below. If that last request fails, the three
    // blocks are kept and no incomplete message appears.
    for (int i = 0; i <= expected; ++i) {
        QByteArray block;
        if (!queries.ReadRecordGen1(modelId, block)) {
            // Every block that came before the failure is kept.
            m_link.writeText(QByteArrayLiteral("MEX"));
            m_host.processMessages();
            m_host.processMessages();
            if (m_host.cancelRequested())
                return false;
            break;
        }
        if (i == expected)
            break;
        // The size is checked before the append, so the block that would pass the limit is not
        // kept.
        total += block.size();
        if (total > m_binaryDownloadLimit) {
            tooLarge = true;
            break;
        }
        blocks.append(block);
        m_host.processMessages();
        if (m_host.cancelRequested()) {
            m_link.writeText(QByteArrayLiteral("MEX"));
            m_host.processMessages();
            return false;
        }
        // The percentage counts the current block as done: with 3 records the gauge shows 33, 67
        // and 100. An exact half goes to the even number, so the first of 8 records gives 12.5 and
        // shows 12.
        m_host.setGauge(int(RoundHalfEven((i + 1) * 100.0 / expected)));
        m_host.processMessages();
    }
    // Stopping at the limit also leaves fewer blocks than expected. Testing it first makes the
    // user see the size message, not the incomplete one.
    if (tooLarge) {
        UserMessages::information(LangText(QStringLiteral("msgDLoadTooLarge_35"))
                                      .arg(m_binaryDownloadLimit / (1024 * 1024))
                                      .arg(blocks.size()));
    } else if (blocks.size() < expected) {
        InformByKey("msgDLoadNotCompl_50");
    }
    return !blocks.isEmpty();
}

// The addresses are collected in block order, so each result entry's RecordIndex leads back to its
// block. Decoding then fills the texts of the result entries, which has to happen before
// WriteAddressTree puts them into the file.
void DownloadCommand::writeBinaryDocument(const QString &modelId, const QList<QByteArray> &blocks)
{
    m_file.openForAppend();
    DownloadWriter::WriteHead(m_file, false);
    m_host.processMessages();

    // The high-voltage testers keep no addresses: all their results hang under object 1.
    const bool highVoltage = BinaryQueries::IsHighVoltageModel(modelId);
    QList<AddressTree::Address> addresses;
    addresses.reserve(blocks.size());
    for (const QByteArray &block : blocks)
        addresses.append(highVoltage ? AddressTree::Address{1, 0, 0} : LoopRcdAddress(block));
    QList<AddressTreeEntry> entries = AddressTree::BuildAddressTree(addresses);

    const QString familyCode = m_host.instrumentData().FamilyCode;
    int corrupted = 0;
    for (AddressTreeEntry &entry : entries) {
        // Structure entries have no record; their RecordIndex is -1 and must not reach the lookup
        // below.
        if (entry.IsStructure)
            continue;
        QByteArray block = blocks.at(entry.RecordIndex);
        // Stored before the split, so RecordText keeps the graph text together with the record.
        entry.RecordText = block;
        if (highVoltage) {
            QByteArray graph;
            HvRecordDecoder::SplitGraphText(block, graph);
            entry.GraphString = CodePage::decode(graph);
            HvRecordDecoder::DecodeHvRecord(block, entry.ResultLine, entry.ItemName);
        } else if (!LoopRcdRecordDecoder::DecodeLoopRcdRecord(block, familyCode, entry.ResultLine, entry.ItemName)) {
            // A loop/RCD record that does not decode is only counted. Its entry stays in the list
            // and is written with whatever texts the decoder left in it.
            ++corrupted;
        }
    }
    if (corrupted > 0)
        UserMessages::information(QStringLiteral("Found corrupted measurement data!   ") + QString::number(corrupted));

    AddressTree::WriteSettings settings;
    settings.naming = highVoltage ? AddressTree::Naming::HighVoltage : AddressTree::Naming::LoopRcd;
    // Block names follow the family code of the open window's document. Without a window, the code
    // read from the instrument is used, the same one that decoding used above.
    settings.familyCode = m_window ? m_window->document().InstrumentData.FamilyCode : familyCode;
    settings.afterResult = [this] { m_host.processMessages(); };
    AddressTree::WriteAddressTree(m_file, entries, settings);
}
