// The commands of the text family that change the instrument: memory clear,
// structure upload (line and dialogue forms), clock and calibration date,
// serial number, user and firm texts, and the PV module list.
#include "TextInstrument.h"

#include "InstrumentMemory.h"
#include "ReplyChannel.h"
#include "SimulatorProfile.h"

#include <QDate>
#include <QFile>

namespace {

// Year, month, day, hour, minute and second, in this order, each on a line of its own as a
// hexadecimal number.
constexpr int DateTimeLines = 6;
constexpr int DialogueLines = 5;   // "FFF0", parent, "FFF0", name, type and measures
// The limit counts the two sum bytes and the closing 0 as well, which leaves 253 bytes for the
// text.
constexpr int MaxRawWrite = 256;   // longer raw writes are refused

int hexValue(const QByteArray &text, bool &ok)
{
    return text.toInt(&ok, 16);
}

}

// A text written by the program hides the profile's, even when the written one is empty.
QByteArray TextInstrument::identityText(const char *key) const
{
    const auto written = m_written.constFind(QByteArray(key));
    return written != m_written.constEnd() ? written.value() : identity(key);
}

bool TextInstrument::continueWrite(const QByteArray &text)
{
    // Only a bare "MAS" opens the dialogue; "MAS;..." goes on to startWrite() as the one-line
    // form. Once a write is running, "MAS" is a data line like any other. If begin() refuses, the
    // line still counts as handled.
    if (text == "MAS" && m_lineWrite.isEmpty()) {
        AnswerFaults faults;
        if (begin(text, faults)) {
            m_lineWrite = text;
            m_writeLines.clear();
        }
        return true;
    }
    if (m_lineWrite.isEmpty())
        return false;
    m_writeLines.append(text);
    const int wanted = m_lineWrite == "MAS" ? DialogueLines : DateTimeLines;
    if (m_writeLines.size() == wanted)
        finishLinesWrite();
    return true;
}

// Called by command() after begin() has passed. The line and raw forms only record what is to come
// and send nothing; their answer follows from finishLinesWrite() or finishRawWrite(). The other
// forms are carried out and answered here.
bool TextInstrument::startWrite(const QByteArray &name, const QByteArray &argument, const AnswerFaults &faults)
{
    if (name == "MDT" || name == "MCD") {
        m_lineWrite = name;
        m_writeLines.clear();
    } else if (name == "MWN" || name == "MWU" || name == "MWF") {
        // From the next byte on, receive() hands everything to takeRawWrite() until this name is
        // cleared.
        m_rawWrite = name;
        m_rawBytes.clear();
    } else if (name == "MCM") {
        clearMemory(faults);
    } else if (name == "MCP") {
        m_modules.clear();
        saveModules();
        reply({}, faults);
    } else if (name == "MAS") {
        const int capacity = m_profile.number(QStringLiteral("structure_capacity"));
        // A capacity of 0, also the value when the key is missing, means no limit.
        if (capacity > 0 && m_structure.size() >= capacity) {
            reply({"SER99"}, faults, false);
            return true;
        }
        QString remark;
        const QByteArray code = m_structure.addLine(argument, identityText("levels") == "4", remark);
        note(remark.isEmpty() ? QStringLiteral("structure line stored") : remark);
        saveStructure();
        reply({"SER" + code}, faults, false);
    } else {
        return false;
    }
    return true;
}

void TextInstrument::finishLinesWrite()
{
    const QByteArray command = m_lineWrite;
    // Cleared before any of the returns below, so a refused write ends too and the next line is
    // read as a command. The answer is built with AnswerFaults::none(), not with the faults found
    // when the command began.
    m_lineWrite.clear();
    AnswerFaults faults = AnswerFaults::none();
    if (command == "MAS") {
        // "FFF0", parent, "FFF0", name, type with measures.
        const int capacity = m_profile.number(QStringLiteral("structure_capacity"));
        if (capacity > 0 && m_structure.size() >= capacity) {
            reply({"0", "SER99"}, faults, false);
            return;
        }
        const int id = m_structure.addDialogueItem(m_writeLines.at(1), m_writeLines.at(3), m_writeLines.at(4));
        if (id < 0) {
            note(QStringLiteral("dialogue item with an unknown parent ") + QString::fromLatin1(m_writeLines.at(1)));
            reply({"0", "SER4"}, faults, false);
            return;
        }
        note(QStringLiteral("dialogue item %1 stored").arg(id, 0, 16));
        saveStructure();
        // The new id goes out in uppercase hexadecimal, so 26 is sent as "1A", followed by the
        // status line.
        reply({QByteArray::number(id, 16).toUpper()}, faults);
        return;
    }
    int parts[DateTimeLines];
    for (int i = 0; i < DateTimeLines; ++i) {
        bool ok = false;
        // "7E8" gives 2024. One unreadable line refuses the whole write before anything is
        // changed.
        parts[i] = hexValue(m_writeLines.at(i), ok);
        if (!ok) {
            note(QStringLiteral("%1: not a hexadecimal line: %2").arg(QString::fromLatin1(command), QString::fromLatin1(m_writeLines.at(i))));
            reply({"SER4"}, faults, false);
            return;
        }
    }
    const QString stamp = QStringLiteral("%1-%2-%3 %4:%5:%6")
                              .arg(parts[0], 4, 10, QLatin1Char('0')).arg(parts[1], 2, 10, QLatin1Char('0'))
                              .arg(parts[2], 2, 10, QLatin1Char('0')).arg(parts[3], 2, 10, QLatin1Char('0'))
                              .arg(parts[4], 2, 10, QLatin1Char('0')).arg(parts[5], 2, 10, QLatin1Char('0'));
    if (command == "MCD") {
        // The lines "7E8", "3" and "5" are stored as "05.03.2024", which the identity header then
        // shows.
        m_written["cal_date"] = QDate(parts[0], parts[1], parts[2]).toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
        note(QStringLiteral("calibration date set to ") + stamp);
    } else {
        // The clock value is only written to the transcript; no state keeps it.
        note(QStringLiteral("clock set to ") + stamp);
    }
    reply({}, faults);
}

void TextInstrument::takeRawWrite(char c)
{
    m_rawBytes.append(c);
    // The first two bytes are the sum and may be 0 themselves, so a 0 ends the text only from the
    // third byte on. The length limit ends a write whose closing 0 never comes.
    if ((m_rawBytes.size() > 2 && c == '\0') || m_rawBytes.size() > MaxRawWrite)
        finishRawWrite();
}

void TextInstrument::finishRawWrite()
{
    const QByteArray command = m_rawWrite;
    m_rawWrite.clear();
    const AnswerFaults faults = AnswerFaults::none();
    // Both ways out of takeRawWrite() arrive here, so the length and the closing 0 are tested
    // again to tell them apart.
    if (m_rawBytes.size() > MaxRawWrite || !m_rawBytes.endsWith('\0')) {
        note(QStringLiteral("%1: text too long").arg(QString::fromLatin1(command)));
        reply({"SER4"}, faults, false);
        return;
    }
    // The sum arrives low byte first. For "AB" the bytes are 83 00 41 42 00: 65 + 66 = 131 = 0x83,
    // and the text is what lies between the sum and the closing 0.
    const quint16 check = static_cast<quint8>(m_rawBytes.at(0)) | (static_cast<quint8>(m_rawBytes.at(1)) << 8);
    const QByteArray text = m_rawBytes.mid(2, m_rawBytes.size() - 3);
    quint16 sum = 0;
    for (char c : text)
        sum = static_cast<quint16>(sum + static_cast<quint8>(c));
    // Only the serial number's sum is XORed with the profile's guard: 0x83 with a guard of 0x10
    // must arrive as 0x93. Base 0 lets the profile give the guard in decimal or with "0x"; the
    // default 0 leaves the sum as it is.
    if (command == "MWN")
        sum ^= static_cast<quint16>(m_profile.text(QStringLiteral("serial_guard"), QStringLiteral("0")).toUInt(nullptr, 0));
    if (sum != check) {
        note(QStringLiteral("%1: check value %2 does not match %3").arg(QString::fromLatin1(command)).arg(check).arg(sum));
        reply({"SER5"}, faults, false);
        return;
    }
    const char *key = command == "MWN" ? "serial" : command == "MWU" ? "user" : "firm";
    // Lines of a memo arrive separated by CR; the identity header separates them by "_".
    m_written[key] = QByteArray(text).replace('\r', '_');
    note(QStringLiteral("%1 set to \"%2\"").arg(QString::fromLatin1(key), QString::fromLatin1(text)));
    reply({}, faults);
}

void TextInstrument::clearMemory(const AnswerFaults &faults)
{
    const int steps = m_profile.number(QStringLiteral("clear_progress"), 4);
    const int gap = m_profile.number(QStringLiteral("clear_gap_ms"), 30);
    // Four steps give %25, %50, %75 and %100; three give %33, %66 and %100. With 0 steps the loop
    // is skipped and only the closing SER line is sent.
    for (int i = 1; i <= steps; ++i)
        m_channel.send("%" + QByteArray::number(100 * i / steps) + '\r', i == 1 ? faults.delayMs : gap);
    // The structure is emptied as soon as the progress lines are queued, not when the last has
    // left. Modules and written texts stay.
    m_structure.clear();
    saveStructure();
    m_channel.send("SER" + m_profile.text(QStringLiteral("clear_code")).toLatin1() + '\r', gap);
}

void TextInstrument::storeModule(int n, const QByteArray &line, const AnswerFaults &faults)
{
    const int capacity = m_profile.number(QStringLiteral("module_capacity"), 20);
    // A module may replace an existing one or go directly behind the last, so the list has no
    // gaps: with three stored, 1 to 4 are accepted. This test precedes the capacity test, so with
    // 20 stored and a capacity of 20, number 21 gets SER99 but 22 gets SER4.
    if (n < 1 || n > m_modules.size() + 1) {
        reply({"SER4"}, faults, false);
        return;
    }
    if (n > capacity) {
        reply({"SER99"}, faults, false);
        return;
    }
    // Kept byte for byte as received, so a test sees exactly what the program sent.
    if (n <= m_modules.size())
        m_modules[n - 1] = line;
    else
        m_modules.append(line);
    saveModules();
    reply({}, faults);
}

void TextInstrument::saveStructure()
{
    // Without dump_structure in the profile the structure lives only in memory.
    const QString path = m_profile.path(QStringLiteral("dump_structure"));
    if (!path.isEmpty() && !m_structure.write(path))
        note(QStringLiteral("cannot write ") + path);
}

void TextInstrument::saveModules()
{
    const QString path = m_profile.path(QStringLiteral("dump_modules"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        note(QStringLiteral("cannot write ") + path);
        return;
    }
    // The whole list is rewritten after each change, one module per line in number order.
    for (const QByteArray &line : m_modules)
        file.write(line + '\n');
}
