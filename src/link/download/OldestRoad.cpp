// The oldest road of the Download command: the machine tester of the oldest
// protocol, whose records are read whole before the document opens.

#include "link/download/DownloadCommand.h"

#include "common/Rounding.h"
#include "link/InstrumentLink.h"
#include "link/OldestQueries.h"
#include "link/download/AddressTree.h"
#include "link/download/DownloadHost.h"
#include "link/download/DownloadMessages.h"
#include "link/download/DownloadWriter.h"

using DownloadRoads::Road;

namespace {

constexpr int OldestPauseMs = 300;

}

void DownloadCommand::oldestRoad()
{
    QList<TRezultRec> records;
    if (!readOldestRecords(records))
        return;
    // The link has ended already; a file that cannot be created ends nothing more.
    if (!openDownloadDocument(Road::Oldest, [] {}))
        return;
    writeOldestDocument(std::move(records));
    finishDownloadDocument(Road::Oldest);
}

bool DownloadCommand::readOldestRecords(QList<TRezultRec> &records)
{
    if (!m_link.openPortOrReport())
        return false;
    if (!m_link.ConnectInstrument('C')) {
        m_linkEnded = true;  // the link layer closed the port and reported
        return false;
    }
    OldestQueries queries(m_link);
    const int count = queries.ReadRecordCountC();
    // The identity of this instrument alone: nothing of an earlier one stays.
    m_host.instrumentData() = TInstrumentData();
    queries.ReadLegacyHeader();

    if (count > 0) {
        m_link.pause(OldestPauseMs);
        showTransferWindow("DLoadResults_35");
        bool first = true;
        int read = 0;
        for (;;) {
            QByteArray record;
            if (!queries.ReadRecordC(first, record)) {
                // A read that Cancel stopped ends the road without a document.
                if (m_link.BlockReadCancelled || m_host.cancelRequested()) {
                    m_link.BlockReadCancelled = false;
                    return false;
                }
                break;
            }
            first = false;
            ++read;
            TRezultRec result;
            const bool present = OldestRecord::DecodeRecordC(record, m_methodTexts, result);
            if (present)
                records.append(result);
            m_host.setGauge(qMin(100, int(RoundHalfEven(read * 100.0 / count))));
            m_host.processMessages();
            if (m_host.cancelRequested()) {
                m_host.closeTransferWindow();
                return false;
            }
            if (!present || records.size() >= count)
                break;
        }
    }
    m_link.pause(OldestPauseMs);
    m_link.DisconnectInstrument('C');
    m_linkEnded = true;
    if (records.size() < count) {
        InformByKey("msgDLoadNotCompl_50");
        if (records.isEmpty())
            return false;
    }
    return true;
}

void DownloadCommand::writeOldestDocument(QList<TRezultRec> records)
{
    for (TRezultRec &record : records)
        OldestRecord::FillResultLine(record);
    m_file.openForAppend();
    // No "Version" line: the file is read as the oldest document format.
    DownloadWriter::WriteHead(m_file, false, DownloadWriter::HeadForm::Oldest);
    m_host.processMessages();

    // Every record hangs under the object (machine) of its number.
    QList<AddressTree::Address> addresses;
    addresses.reserve(records.size());
    for (const TRezultRec &record : std::as_const(records))
        addresses.append({record.ObjectNumber.toInt(), 0, 0});
    QList<AddressTreeEntry> entries = AddressTree::BuildAddressTree(addresses);
    for (AddressTreeEntry &entry : entries) {
        if (entry.IsStructure)
            continue;
        const TRezultRec &record = records.at(entry.RecordIndex);
        entry.ResultLine = record.ResultLine;
        entry.ItemName = record.DisplayName;
        entry.DateTimeText = record.Date + QStringLiteral("  ") + record.Time;
    }

    AddressTree::WriteSettings settings;
    settings.naming = AddressTree::Naming::Oldest;
    settings.afterResult = [this] { m_host.processMessages(); };
    AddressTree::WriteAddressTree(m_file, entries, settings);
}
