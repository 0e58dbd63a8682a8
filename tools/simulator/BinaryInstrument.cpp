/*
 * Collects incoming bytes, cuts three-letter commands out of them and answers each from the
 * profile's identity texts or the loaded memory. Every command first passes begin(), which can
 * stop it from being handled. Record requests share one read position, which moves on with each
 * answered request until MEX sets it back to the start.
 */
#include "BinaryInstrument.h"

#include "InstrumentMemory.h"
#include "SimulatorProfile.h"

// Commands may arrive split or several at once. Bytes before an "M" are dropped as noise, and an
// incomplete command stays in the buffer: "xMRDMW" runs MRD and keeps "MW" for the next call.
void BinaryInstrument::receive(const QByteArray &bytes)
{
    m_buffer += bytes;
    for (;;) {
        const qsizetype start = m_buffer.indexOf('M');
        if (start < 0) {
            m_buffer.clear();
            return;
        }
        m_buffer.remove(0, start);
        if (m_buffer.size() < 3)
            return;
        const QByteArray name = m_buffer.left(3);
        m_buffer.remove(0, 3);
        command(name);
    }
}

// The low byte of the family code, a zero byte, then seven texts that each end with a zero byte. A
// text without a value still leaves its terminator, so the later ones keep their place.
QByteArray BinaryInstrument::identityBlock() const
{
    QByteArray block;
    block.append(static_cast<char>(m_profile.number(QStringLiteral("family_code"), 0) & 0xFF));
    block.append('\0');
    // Line 3 carries the firmware version (some editions also the hardware version).
    for (const char *key : {"name", "model", "fw", "serial", "firm", "user", "line06"})
        block += identity(key) + '\0';
    return block;
}

void BinaryInstrument::headerAndBlock(const QByteArray &code, const QByteArray &block, const AnswerFaults &faults,
                                      bool oneByteLength)
{
    QByteArray bytes = code;
    // The length field limits the block: with one byte everything past 255 is cut off, with two a
    // block of 300 bytes is announced as 01 2C.
    const qsizetype length = qMin<qsizetype>(block.size(), oneByteLength ? 255 : 65535);
    if (!oneByteLength)
        bytes.append(static_cast<char>((length >> 8) & 0xFF));
    bytes.append(static_cast<char>(length & 0xFF));
    // The truncation fault shortens only the body. The header still announces the full length, so
    // the receiver is left waiting for the rest.
    QByteArray body = block.left(length);
    if (faults.truncate > 0)
        body.chop(qMin<qsizetype>(faults.truncate, body.size()));
    send(bytes + body, faults);
}

// Two lines A and B become "#2;", "A", "B" and "#EOF;", separated by LF CR in that order.
QByteArray BinaryInstrument::graphTextBlock(const QByteArrayList &lines)
{
    return '#' + QByteArray::number(lines.size()) + ";\n\r" + lines.join("\n\r") + "\n\r#EOF;";
}

void BinaryInstrument::command(const QByteArray &name)
{
    AnswerFaults faults;
    if (!begin(name, faults))
        return;
    if (name == "MRD") {
        // The size is given because the zero bytes belong to the answer and would otherwise end
        // the literal.
        send(QByteArray("SER\0\0", 5), faults);
    } else if (name == "MWH") {
        headerAndBlock("SWH", identityBlock(), faults);
    } else if (name == "MHW") {
        if (!m_profile.text(QStringLiteral("hw")).isEmpty())
            headerAndBlock("SHW", identity("hw") + '\0', faults);
    } else if (name == "MNU") {
        const qsizetype count = m_memory.blocks.size();
        send(QByteArray("SNU\0", 4) + char((count >> 8) & 0xFF) + char(count & 0xFF), faults);
    } else if (name == "MRE" || name == "MRG") {
        // After the last record the instrument answers with an empty record.
        const QByteArray block = m_nextRecord < m_memory.blocks.size() ? m_memory.blocks.at(m_nextRecord)
                                                                       : QByteArray(6, '\0');
        const QByteArrayList graph = m_nextRecord < m_memory.graphs.size() ? m_memory.graphs.at(m_nextRecord)
                                                                           : QByteArrayList();
        // Moves on past the last record too, so further requests keep getting the empty record
        // until MEX.
        ++m_nextRecord;
        headerAndBlock(name == "MRE" ? "SRE" : "SRG", block, faults, true);
        if (name == "MRG" && !graph.isEmpty())
            send(graphTextBlock(graph), faults);
    } else if (name == "MEX") {
        m_nextRecord = 0;
    } else {
        note(QStringLiteral("unknown command ") + QString::fromLatin1(name));
    }
}
