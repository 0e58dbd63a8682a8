/*
 * Copies an instrument's structure and then its results into the document, item by item as the
 * lines arrive. In both dialogues the instrument waits for an answer after an item: "+" asks for
 * the next, "-" stops it. DownloadStructure() has to run first on the same object, because it
 * writes the document head and records the highest identifier, above which the results are
 * numbered. Nothing is buffered beyond one result block, so a reply that breaks off leaves the
 * earlier items in the file.
 */
#include "link/download/StructureDownload.h"

#include "common/LangText.h"
#include "common/Rounding.h"
#include "common/ValueText.h"
#include "link/InstrumentLink.h"
#include "link/LinkHost.h"
#include "link/LinkTiming.h"
#include "link/download/DownloadFile.h"
#include "link/download/DownloadMessages.h"
#include "link/download/DownloadWriter.h"
#include "link/download/CheckListSplit.h"

#include <algorithm>

namespace {

// Given to items that arrive without an identifier, counting upwards. These count towards the
// highest identifier too.
constexpr int FirstSubstituteId = 10000;
constexpr int FirstResultId = 5000;

// An identifier line: hexadecimal; empty or "FFFF" means none.
int LinkIdentifier(const QString &text)
{
    return text.isEmpty() || text == QLatin1String("FFFF") ? -1 : HexTextToInt(text);
}

// Only the first two characters are read, as hexadecimal: "1F" gives 31, while "2B" gives 43,
// which is out of range and becomes 22.
int ItemTypeOf(const QString &line)
{
    const int type = HexTextToInt(line.left(2));
    return type >= 1 && type <= 42 ? type : 22;
}

bool IsBlockEnd(const QString &line)
{
    return line.endsWith(QLatin1Char('-'));
}

void SendAnswer(InstrumentLink &link, const char *answer)
{
    link.writeText(QByteArray(answer));
    link.host().processMessages();
}

}

StructureDownload::StructureDownload(InstrumentLink &link, DownloadFile &file, NameRowReader nameRow)
    : m_link(link)
    , m_file(file)
    , m_nameRow(std::move(nameRow))
{
}

// Up to MaxBusyLines busy lines may come before the real one; one more counts as no answer. The
// allowance starts anew with each call, and false means the same to the callers as silence.
bool StructureDownload::readLine(QString &line)
{
    for (int busy = 0; busy <= LinkTiming::MaxBusyLines; ++busy) {
        if (!m_link.ReadReplyLine(line, LinkTiming::LineShort))
            return false;
        if (!line.startsWith(QLatin1Char('%')))
            return true;
    }
    return false;
}

// The lines have no labels, so their order alone tells them apart: identifier, PID, BID, name,
// type. Output is written between the reads, so a missing line leaves an item without its
// remaining fields.
bool StructureDownload::writeStructureItem(const QString &identifier, int &substitute)
{
    const int id = identifier.isEmpty() ? substitute++ : HexTextToInt(identifier);
    m_highestId = std::max(m_highestId, id);
    m_file.writeLine(QLatin1String("ID: ") + QString::number(id));
    QString line;
    if (!readLine(line))
        return false;
    m_file.writeLine(QLatin1String("PID: ") + QString::number(LinkIdentifier(line)));
    if (!readLine(line))
        return false;
    m_file.writeLine(QLatin1String("BID: ") + QString::number(LinkIdentifier(line)));
    if (!readLine(line))
        return false;
    m_file.writeLine(QLatin1String("Name: ") + line);
    if (!readLine(line))
        return false;
    m_file.writeLine(QLatin1String("Type: ") + QString::number(ItemTypeOf(line)));
    return true;
}

bool StructureDownload::DownloadStructure(int count)
{
    LinkHost &host = m_link.host();
    DownloadWriter::WriteHead(m_file);
    SendAnswer(m_link, "MST\r");
    int substitute = FirstSubstituteId;
    int written = 0;
    for (;;) {
        QString line;
        if (!readLine(line))
            return false;
        // The status line is looked for only where a new item would begin. The other lines of an
        // item are read inside writeStructureItem(), so an item named "SERVER" does not end the
        // download. A code other than 0 brings a warning, but the items received still count as a
        // result.
        if (line.startsWith(QLatin1String("SER"))) {
            const QString code = line.mid(3);
            if (!code.isEmpty() && code != QLatin1String("0"))
                WarnDownloadNotComplete();
            return true;
        }
        if (!writeStructureItem(line, substitute))
            return false;
        m_file.writeLine(QLatin1String("----------") + QString::number(written));
        host.processMessages();
        // Checked after the separator is written, so Cancel leaves a whole item at the end of the
        // file.
        if (host.cancelRequested()) {
            SendAnswer(m_link, "-\r");
            return false;
        }
        SendAnswer(m_link, "+\r");
        ++written;
        if (count > 0)
            host.setGauge(int(RoundHalfEven(100.0 / count * written)));
        host.processMessages();
    }
}

// Lines of other kinds are not collected, but they are still tested for the end mark, as it may
// stand on any line. A collected line that carries the mark is kept.
bool StructureDownload::readBlock(QStringList &collected)
{
    collected.clear();
    for (;;) {
        QString line;
        if (!readLine(line))
            return false;
        if (line.startsWith(QLatin1Char('F')))
            collected += SplitInspectionLine(line);
        else if (line.startsWith(QLatin1Char('X')) || line.startsWith(QLatin1Char('D')))
            collected.append(line);
        if (IsBlockEnd(line))
            return true;
    }
}

// Only the first row containing "#PN" is asked for a name; without one the item gets the general
// language text.
QString StructureDownload::blockName(const QStringList &collected) const
{
    const auto row = std::find_if(collected.cbegin(), collected.cend(),
                                  [](const QString &line) { return line.contains(QLatin1String("#PN")); });
    if (row != collected.cend() && m_nameRow) {
        const QString name = m_nameRow(*row);
        if (!name.isEmpty())
            return name;
    }
    return LangText(QStringLiteral("Result_10"));
}

bool StructureDownload::DownloadAllResults(int count, int)
{
    LinkHost &host = m_link.host();
    SendAnswer(m_link, "MRA\r");
    const QChar markupKind = host.protocolGeneration() == 3 ? QLatin1Char('D') : QLatin1Char('X');
    // With 37 as the highest structure identifier the results start at 5000; with 10002 they start
    // at 10003. Either way they cannot collide with a structure item.
    int id = std::max(FirstResultId, m_highestId + 1);
    int written = 0;
    for (;;) {
        QString head;
        if (!readLine(head))
            return false;
        if (head.mid(1) == QLatin1String("---"))
            return true;
        const int parent = HexTextToInt(head.mid(1));
        QStringList collected;
        // The block is read whole before anything is written: its name may stand on any row but
        // goes ahead of the result lines, and a block that breaks off leaves no trace.
        if (!readBlock(collected))
            return false;
        m_file.writeLine(QLatin1String("ID: ") + QString::number(id));
        m_file.writeLine(QLatin1String("PID: ") + QString::number(parent));
        m_file.writeLine(QLatin1String("Name: ") + blockName(collected));
        m_file.writeLine(QStringLiteral("Type: 23"));
        for (const QString &line : std::as_const(collected)) {
            if (line.startsWith(markupKind))
                m_file.writeLine(QLatin1String("ResText: ") + line);
            else if (line.startsWith(QLatin1Char('F')))
                m_file.writeLine(QLatin1String("FP_String: ") + line);
        }
        m_file.writeLine(QLatin1String("----------") + QString::number(id));
        ++id;
        ++written;
        if (count > 0)
            host.setGauge(int(RoundHalfEven(100.0 / count * written)));
        host.processMessages();
        // Unlike in DownloadStructure(), Cancel here counts as success, since the blocks written
        // so far are complete.
        if (host.cancelRequested()) {
            SendAnswer(m_link, "-\r");
            WarnDownloadNotComplete();
            return true;
        }
        SendAnswer(m_link, "+\r");
    }
}
