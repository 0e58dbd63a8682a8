/*
 * Plays the text command protocol as a state machine fed with single bytes. receive() cuts the
 * stream at CR and passes each line to line(), which first offers it to whatever waits for input:
 * a write in progress, a missing number, a module line or a running stream. What remains is split
 * into name and argument and goes to command(), which asks begin() for the faults and answers
 * through reply() or the channel directly. Structure and modules are working copies that uploads
 * change; results, records and names are read from the memory.
 */
#include "TextInstrument.h"

#include "InstrumentMemory.h"
#include "ReplyChannel.h"
#include "SimulatorProfile.h"
#include "link/Crc16.h"

namespace {

// Commands whose number follows them (after CR in generation 2, after ";" in 3).
bool takesNumber(const QByteArray &name)
{
    return name == "MN1" || name == "MPR" || name == "MR1" || name == "MFM";
}

QByteArray crcSuffix(const QByteArray &data, bool wrong)
{
    quint16 crc = Crc16Text(data);
    // XOR with a non-zero value is sure to change the checksum: 0A3F becomes 5065, still four
    // digits.
    if (wrong)
        crc ^= 0x5A5A;
    return ";!" + QByteArray::number(crc, 16).toUpper().rightJustified(4, '0');
}

}

TextInstrument::TextInstrument(const SimulatorProfile &profile, const InstrumentMemory &memory, FaultPlan &faults,
                               ReplyChannel &channel, Transcript &transcript)
    : SimulatedInstrument(profile, memory, faults, channel, transcript)
    , m_modules(memory.modules)
{
    m_structure.load(memory.structure);
}

int TextInstrument::generation() const
{
    return m_profile.number(QStringLiteral("generation"), 3);
}

void TextInstrument::receive(const QByteArray &bytes)
{
    for (char c : bytes) {
        // Tested for each byte, because a raw write can begin or end inside one chunk. A CR within
        // raw data must not end a line, and the bytes after the closing 0 are commands again.
        if (!m_rawWrite.isEmpty()) {
            takeRawWrite(c);
            continue;
        }
        if (c != '\r') {
            // Bytes without a CR stay in the buffer until a later call completes the line.
            m_buffer.append(c);
            continue;
        }
        const QByteArray text = m_buffer;
        m_buffer.clear();
        line(text);
    }
}

void TextInstrument::line(const QByteArray &text)
{
    // Comes first because the lines of a running write are data, even when they look like a
    // command.
    if (continueWrite(text))
        return;
    if (!m_awaitingArgument.isEmpty()) {
        const QByteArray name = m_awaitingArgument;
        m_awaitingArgument.clear();
        command(name, text);
        return;
    }
    if (m_pendingModule > 0) {
        const int n = m_pendingModule;
        // Reset before begin(), so the line is used up as the module line even if a fault leaves
        // it unanswered. MAM thus passes begin() twice: once as a command, once with its module
        // line.
        m_pendingModule = 0;
        AnswerFaults faults;
        if (begin("MAM", faults))
            storeModule(n, text, faults);
        return;
    }
    // Outside a stream, "+" and "-" fall through and are noted as ignored lines. Within one, "+"
    // asks for the next block and "-" stops without an answer.
    if (m_stream != Stream::None && (text == "+" || text == "-")) {
        AnswerFaults faults;
        if (!begin(text, faults))
            return;
        if (text == "-") {
            m_stream = Stream::None;
            return;
        }
        ++m_streamIndex;
        streamNext(faults);
        return;
    }
    // Probes of the binary family ("MRD" without CR) can stand in front of a command.
    QByteArray name = text.left(3);
    QByteArray argument;
    if (text.size() > 3 && text.at(3) == ';') {
        argument = text.mid(4);
    } else if (text.size() > 3) {
        // The last three characters count: "MRDMNU" gives the name "MNU". With a semicolon in
        // fourth place, "MN1;12" gives "MN1" and the argument "12".
        name = text.right(3);
    }
    if (!name.startsWith('M')) {
        note(QStringLiteral("ignored line: ") + QString::fromLatin1(text));
        return;
    }
    if (takesNumber(name)) {
        const bool semicolonForm = text.size() > 3 && text.at(3) == ';';
        if (generation() == 3 && !semicolonForm) {
            note(QStringLiteral("generation 3 expects \"%1;n\"").arg(QString::fromLatin1(name)));
            return;
        }
        if (generation() != 3) {
            if (semicolonForm) {
                note(QStringLiteral("generation 2 expects the number on its own line"));
                return;
            }
            // begin() is not called yet; command() does that when the number arrives, so the two
            // lines count as one command. A generation other than 3 takes this road.
            m_awaitingArgument = name;
            return;
        }
    }
    command(name, argument);
}

// Adds a checksum only when the profile's crc flag is set and the line starts with one of the
// crc_lines prefixes, by default "F" or "S". The badCrc fault therefore shows only on such lines.
// A line that already holds ";!" is left alone, so it never gets a second checksum.
QByteArray TextInstrument::checked(const QByteArray &line, const AnswerFaults &faults) const
{
    if (!m_profile.flag(QStringLiteral("crc")) || line.contains(";!"))
        return line;
    const QStringList prefixes = m_profile.list(QStringLiteral("crc_lines")).isEmpty()
        ? QStringList{QStringLiteral("F"), QStringLiteral("S")}
        : m_profile.list(QStringLiteral("crc_lines"));
    for (const QString &prefix : prefixes) {
        if (line.startsWith(prefix.toLatin1()))
            return line + crcSuffix(line, faults.badCrc);
    }
    return line;
}

QByteArray TextInstrument::status(const AnswerFaults &faults) const
{
    return "SER" + faults.serCode;
}

// The channel counts each delay from the entry before it, so the delays add up. With two busy
// lines, delayMs 50 and busyGapMs 200, the "%" lines are due at 50 and 250 ms and the answer at
// 450 ms, if the queue was empty.
void TextInstrument::reply(const QList<QByteArray> &lines, const AnswerFaults &faults, bool withStatus)
{
    for (int i = 0; i < faults.busyLines; ++i)
        m_channel.send("%\r", i == 0 ? faults.delayMs : faults.busyGapMs);
    QByteArray bytes;
    for (const QByteArray &l : lines)
        bytes += l + '\r';
    if (withStatus)
        bytes += status(faults) + '\r';
    // Cuts from the end after the status line was added, so that line's CR is the first byte to
    // go. The limit keeps the cut within the answer.
    if (faults.truncate > 0)
        bytes.chop(qMin<qsizetype>(faults.truncate, bytes.size()));
    m_channel.send(bytes, faults.busyLines > 0 ? faults.busyGapMs : faults.delayMs);
}

void TextInstrument::identityHeader(const AnswerFaults &faults)
{
    struct Line { const char *number; const char *key; };
    static const Line lines[] = {
        {"01.", "family_code"}, {"02.", "name"},   {"03.", "model"},       {"04.", "fw"},
        {"05.", "hw"},          {"06.", "line06"}, {"07.", "serial"},      {"08.", "firm"},
        {"09.", "user"},        {"10.", "doc_version"}, {"11.", "cal_date"}, {"12.", "levels"},
    };
    QList<QByteArray> header;
    for (const Line &l : lines) {
        const QString key = QString::fromLatin1(l.key);
        // Lines with an empty text are left out, but family_code and model are sent even when
        // empty. The texts come from identityText(), so values written earlier show up here.
        if (!identityText(l.key).isEmpty() || key == QLatin1String("family_code") || key == QLatin1String("model"))
            header.append(QByteArray(l.number) + identityText(l.key));
    }
    reply(header, faults);
}

// Sends the block at m_streamIndex; the callers set or advance the index beforehand. Past the last
// block the stream is closed and an end mark goes out: the status line for the structure, "#---"
// for results. An empty memory gives the end mark at once.
void TextInstrument::streamNext(const AnswerFaults &faults)
{
    if (m_stream == Stream::Structure) {
        const QList<QList<QByteArray>> items = m_structure.groups();
        if (m_streamIndex >= items.size()) {
            m_stream = Stream::None;
            reply({}, faults);
            return;
        }
        reply(items.at(m_streamIndex), faults, false);
        return;
    }
    if (m_streamIndex >= m_memory.results.size()) {
        m_stream = Stream::None;
        reply({"#---"}, faults, false);
        return;
    }
    QList<QByteArray> block;
    for (const QByteArray &l : m_memory.results.at(m_streamIndex))
        block.append(checked(l, faults));
    // Closes one result block; these blocks carry no status line.
    block.append("-");
    reply(block, faults, false);
}

void TextInstrument::command(const QByteArray &name, const QByteArray &argument)
{
    AnswerFaults faults;
    // Runs before startWrite(), so hang-up and silence hold for writes too.
    if (!begin(name, faults))
        return;
    if (startWrite(name, argument, faults))
        return;
    bool isNumber = false;
    const int n = argument.toInt(&isNumber);
    auto countReply = [&](qsizetype count, const QByteArray &suffix = QByteArray()) {
        reply({QByteArray::number(count) + suffix}, faults);
    };

    if (name == "MRD") {
        reply({}, faults);
    } else if (name == "MWH") {
        identityHeader(faults);
    } else if (name == "MNU") {
        // Stored results: the records of the record road, else the result blocks.
        countReply(m_memory.records.isEmpty() ? m_memory.results.size() : m_memory.records.size());
    } else if (name == "MNS") {
        countReply(m_structure.size());
    } else if (name == "MNM") {
        countReply(m_modules.size(), ";");
    } else if (name == "MNN") {
        countReply(m_memory.names.size());
    } else if (name == "MN1" || name == "MR1") {
        const bool names = name == "MN1";
        const qsizetype size = names ? m_memory.names.size() : m_memory.records.size();
        // Planned faults are looked up by command and number, so they need a valid number.
        // "silent" returns before the range check, while "bad_line" gets the same SER2 as a number
        // out of range.
        const QByteArray planned = isNumber ? m_faults.takeNumberedFault(name, n) : QByteArray();
        if (planned == "silent") {
            note(QStringLiteral("planned silence for %1 %2").arg(QString::fromLatin1(name)).arg(n));
            return;
        }
        if (planned == "bad_crc")
            faults.badCrc = true;
        if (!isNumber || n < 1 || n > size || planned == "bad_line") {
            reply({"SER2"}, faults, false);
            return;
        }
        // Numbers start at 1, so n - 1 is a valid index only because the range was checked above.
        const QList<QByteArray> stored = names ? QList<QByteArray>{m_memory.names.at(n - 1)} : m_memory.records.at(n - 1);
        QList<QByteArray> lines;
        for (const QByteArray &l : stored)
            lines.append(checked(l, faults));
        if (planned == "busy") {
            // A busy line at once; the answer follows busy_gap_ms later whatever
            // else is asked and answered meanwhile.
            m_channel.send("%\r", faults.delayMs);
            // Bypasses reply(), so the busyLines and truncate faults have no effect on this
            // answer.
            m_channel.sendApart(lines.join('\r') + '\r', faults.delayMs + m_faults.busyGapMs());
            return;
        }
        reply(lines, faults, false);
    } else if (name == "MM1") {
        if (isNumber && m_faults.takeNumberedFault(name, n) == "silent") {
            note(QStringLiteral("planned silence for MM1 %1").arg(n));
            return;
        }
        // Unlike names and records, a module line is followed by the status line.
        if (isNumber && n >= 1 && n <= m_modules.size())
            reply({checked(m_modules.at(n - 1), faults)}, faults);
        else
            reply({"SER2"}, faults, false);
    } else if (name == "MAM") {
        // Nothing is answered yet: line() takes the next line as the module's text and
        // storeModule() replies. Without a number, module 1 is meant.
        m_pendingModule = isNumber ? n : 1;
    } else if (name == "MPR") {
        reply({}, faults);
    } else if (name == "MST" || name == "MRA") {
        m_stream = name == "MST" ? Stream::Structure : Stream::Results;
        // The first block leaves at once; each "+" then moves the index on by one.
        m_streamIndex = 0;
        streamNext(faults);
    } else if (name == "MFM" || name == "MEX") {
        m_stream = Stream::None;  // no reply
    } else {
        // Only noted, so the program gets no answer at all.
        note(QStringLiteral("unknown command ") + QString::fromLatin1(name));
    }
}
