/*
 * Runs the binary exchanges of one instrument family over the shared InstrumentLink. Each exchange
 * begins with a "P" command that has to be answered with "E"; if it fails, the method gives up
 * before it asks for data. Replies land in the link's ReceiveBuffer, which the next exchange may
 * overwrite, so the methods copy or decode what they need at once.
 */
#include "link/OldestQueries.h"

#include "common/LangText.h"
#include "link/InstrumentLink.h"
#include "link/LinkHost.h"
#include "link/LinkTiming.h"
#include "platform/CodePage.h"

namespace {

constexpr int RecordBytes = 21;

// Field k (from 1) of the header: up to its first byte 0.
QString HeaderField(const QByteArray &header, int k)
{
    // The first field starts after two leading bytes: field 2 covers bytes 42 to 81 and field 4
    // bytes 122 to 161.
    QByteArray field = header.mid(2 + OldestQueries::HeaderFieldBytes * (k - 1), OldestQueries::HeaderFieldBytes);
    const qsizetype end = field.indexOf('\0');
    if (end >= 0)
        field.truncate(end);
    return CodePage::decode(field);
}

}

OldestQueries::OldestQueries(InstrumentLink &link)
    : m_link(link)
{
}

void OldestQueries::ReadLegacyHeader()
{
    // openPortOrReport and ConnectInstrument must both succeed first; the two record methods below
    // do neither and rely on a link that is already connected.
    if (!m_link.openPortOrReport())
        return;
    if (!m_link.ConnectInstrument('C'))
        return;
    int length = 0;
    if (!m_link.BinaryCommand("P", "E", 'C', length))
        return;
    LinkHost &host = m_link.host();
    host.setGaugeVisible(false);
    host.setCancelButtonVisible(false);
    host.showTransferWindow();
    host.setTransferCaption(LangText(QStringLiteral("DLoadData_35")));
    host.processMessages();

    m_link.writeText(QByteArrayLiteral("t"));
    host.processMessages();
    if (m_link.ReadReplyBlock(HeaderBytes)) {
        QByteArray header = m_link.ReceiveBuffer.left(HeaderBytes);
        // With FF turned into 0, HeaderField ends a field at the first FF as well as at the first
        // 0.
        header.replace('\xFF', '\0');
        TInstrumentData &identity = host.instrumentData();
        QString firm = HeaderField(header, 1);
        qsizetype blanks = 0;
        while (blanks < firm.size() && firm.at(blanks) == QLatin1Char(' '))
            ++blanks;
        identity.FirmData = firm.mid(blanks);
        identity.InstrName = HeaderField(header, 2);
        identity.FwVersion = HeaderField(header, 3);
        identity.SerialNumber = HeaderField(header, 4);
    }
    // Reached with or without a header, so the window also closes after a failed read.
    host.hideTransferWindow();
    host.setGaugeVisible(true);
    host.processMessages();
}

int OldestQueries::ReadRecordCountC()
{
    int length = 0;
    if (!m_link.BinaryCommand("P", "E", 'C', length))
        return 0;
    int count = 0;
    if (!m_link.BinaryCommand(QByteArray("R\xFF", 2), QByteArray("\x02", 1), 'C', count))
        return 0;
    // Some instruments answer "02 00 low high": a fourth byte within the byte
    // time-out moves the count to the third (low) and fourth (high) bytes.
    const QByteArray fourth = m_link.ReadTrailingBytes(1, LinkTiming::TrailingByteMs);
    // Example: the answer 02 00 2C 01 gives 0x2C + 256 * 1 = 300. Without a fourth byte the count
    // from BinaryCommand stands.
    if (!fourth.isEmpty())
        count = quint8(m_link.ReceiveBuffer.at(2)) + 256 * quint8(fourth.at(0));
    return count;
}

bool OldestQueries::ReadRecordC(bool first, QByteArray &record)
{
    int length = 0;
    if (!m_link.BinaryCommand("P", "E", 'C', length))
        return false;
    // The second byte is appended as a char because a zero byte inside a plain C string would end
    // it.
    m_link.writeText(QByteArray(1, 'R') + char(first ? 0x00 : 0x01));
    m_link.host().processMessages();
    if (!m_link.ReadReplyBlock(RecordBytes))
        return false;
    record = m_link.ReceiveBuffer.left(RecordBytes);
    return true;
}
