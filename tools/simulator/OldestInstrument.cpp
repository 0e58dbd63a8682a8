/*
 * Splits incoming bytes into commands of one character, or two for "R", and answers from the
 * identity texts and the record list. Replies carry no length, so header and records are always
 * built to their fixed size before a truncation fault shortens them. The read position holds the
 * record sent last, not the next one.
 */
#include "OldestInstrument.h"

#include "InstrumentMemory.h"
#include "SimulatorProfile.h"

namespace {

constexpr int HeaderBytes = 362;
constexpr int FieldBytes = 40;
constexpr int RecordBytes = 21;

}

// Fields start at bytes 2, 42, 82 and 122; everything else stays zero. Texts are cut to 39 bytes
// so that at least one zero ends each field.
QByteArray OldestInstrument::identityHeader() const
{
    QByteArray header(HeaderBytes, '\0');
    int field = 0;
    for (const char *key : {"firm", "name", "fw", "serial"}) {
        const QByteArray text = identity(key).left(FieldBytes - 1);
        header.replace(2 + FieldBytes * field, text.size(), text);
        ++field;
    }
    return header;
}

void OldestInstrument::record(int index, const AnswerFaults &faults)
{
    // Past the last record the memory answers with an empty record (marker 0).
    QByteArray bytes = index < m_memory.oldestRecords.size() ? m_memory.oldestRecords.at(index).leftJustified(RecordBytes, '\0', true)
                                                            : QByteArray(RecordBytes, '\0');
    if (faults.truncate > 0)
        bytes.chop(qMin<qsizetype>(faults.truncate, bytes.size()));
    send(bytes, faults);
}

void OldestInstrument::receive(const QByteArray &bytes)
{
    m_buffer += bytes;
    while (!m_buffer.isEmpty()) {
        const char c = m_buffer.at(0);
        if (c == 'R' && m_buffer.size() < 2)
            return;  // the record request's second byte is still to come
        // The byte after "R" belongs to the request whatever its value, even if it equals another
        // command's letter.
        const QByteArray name = c == 'R' ? m_buffer.left(2) : m_buffer.left(1);
        m_buffer.remove(0, name.size());
        AnswerFaults faults;
        if (c != 'P' && c != 't' && c != 'R' && c != 'u') {
            note(QStringLiteral("ignored byte %1").arg(quint8(c)));
            continue;
        }
        // Record requests are passed on as plain "R", so they count as one command whatever their
        // second byte.
        if (!begin(c == 'R' ? QByteArray("R") : name, faults))
            return;
        if (c == 'P') {
            send("E", faults);
        } else if (c == 't') {
            QByteArray header = identityHeader();
            if (faults.truncate > 0)
                header.chop(qMin<qsizetype>(faults.truncate, header.size()));
            send(header, faults);
        } else if (c == 'R') {
            const quint8 which = static_cast<quint8>(name.at(1));
            if (which == 0xFF) {
                // "oldest_count_bytes = 4": the reply "02 00 low high" of later
                // instruments; otherwise "02 low high".
                const qsizetype count = m_memory.oldestRecords.size();
                // Low byte first: 300 records give 2C 01.
                const QByteArray countBytes = QByteArray(1, char(count & 0xFF)) + char((count >> 8) & 0xFF);
                const bool fourBytes = m_profile.number(QStringLiteral("oldest_count_bytes"), 3) == 4;
                send(QByteArray(1, '\x02') + (fourBytes ? QByteArray(1, '\0') : QByteArray()) + countBytes, faults);
            } else {
                // The byte is no record number: 0 starts again at the first record, any other
                // value except FF asks for the next. The requests 0, 1, 1 send records 0, 1 and 2.
                m_nextRecord = which == 0 ? 0 : m_nextRecord + 1;
                record(m_nextRecord, faults);
            }
        }
        // "u" ends the search's handshake: no reply.
    }
}
