/*
 * Converts a transfer log into document text in one forward pass. Converter pulls lines from
 * LogLines, handles the identity, structure and result sections in that order, and appends its
 * output to DocumentText. LogLines never goes back, so a missing section marker or an early end of
 * the log stops the pass, and what was written up to then is still returned. Lines are views into
 * the log's bytes, which therefore must outlive the conversion. The structure section also yields
 * the highest item number, from which the results take their own numbers.
 */
#include "document/TransferLogImport.h"

#include "common/LangText.h"
#include "common/ValueText.h"
#include "document/TransferLogSplit.h"
#include "platform/CodePage.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

namespace TransferLog {

namespace {

constexpr QByteArrayView IdentityStart = ">>MWH<<";
constexpr QByteArrayView SectionEnd = ">>>SER";
constexpr QByteArrayView StructureStart = ">>MST<<";
constexpr QByteArrayView RecordEnd = ">+<";
constexpr QByteArrayView ResultStart = ">>MRA<<";
constexpr QByteArrayView ResultLinesEnd = ">-<";
constexpr QByteArrayView LogEnd = ">P---<";

constexpr int UndefinedType = 22;
constexpr int HighestType = 42;

// The log's lines, LF or CR LF ended.
class LogLines
{
public:
    explicit LogLines(QByteArrayView log) : m_log(log) {}

    std::optional<QByteArrayView> next()
    {
        // After a last line without a newline m_at is one past the size, hence >= here. A log that
        // does end in a newline gives no extra empty line.
        if (m_at >= m_log.size())
            return std::nullopt;
        const char *start = m_log.data() + m_at;
        const auto *newline = static_cast<const char *>(std::memchr(start, '\n', size_t(m_log.size() - m_at)));
        const qsizetype end = newline ? m_at + (newline - start) : m_log.size();
        QByteArrayView line = m_log.sliced(m_at, end - m_at);
        m_at = end + 1;
        // Markers are compared with whole lines, so a CR left in place would keep the sections of
        // a CR LF log from being found.
        if (line.endsWith('\r'))
            line.chop(1);
        return line;
    }

    // Reads up to the line `marker` (true) or the end (false).
    bool skipTo(QByteArrayView marker)
    {
        // The marker line is consumed too: the following next() gives the line after it. On false
        // the whole log is used up.
        while (auto line = next()) {
            if (*line == marker)
                return true;
        }
        return false;
    }

private:
    QByteArrayView m_log;
    qsizetype m_at = 0;
};

// Log text is windows-1252.
QString Decoded(QByteArrayView bytes)
{
    // fromRawData() borrows the bytes without copying, so the view must stay valid during the
    // call.
    return CodePage::decode(QByteArray::fromRawData(bytes.data(), bytes.size()));
}

QByteArray Encoded(const QString &text)
{
    // Below 0x80 Latin-1 and windows-1252 have the same bytes, so plain text needs no code page
    // conversion.
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    return ascii ? text.toLatin1() : CodePage::encode(text);
}

// A parent or sibling number: "FFFF" (exactly so) and an empty line stand for none;
// "ffff" is the number 65535 like any other hexadecimal text.
qint64 LinkNumber(QByteArrayView text)
{
    if (text.isEmpty() || text.compare("FFFF", Qt::CaseSensitive) == 0)
        return -1;
    return HexBytesToInt(text);
}

// A document is written in hundreds of thousands of small pieces; each is copied into room
// made ahead, as QByteArray::append(QByteArrayView) is an out-of-line insert() per piece.
class DocumentText
{
public:
    // The expected size is an estimate that spares reallocations, not a limit; room() grows the
    // buffer past it.
    explicit DocumentText(qsizetype expectedSize) : m_text(expectedSize, Qt::Uninitialized) {}

    void append(QByteArrayView bytes)
    {
        // An empty view may hold a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (!bytes.isEmpty())
            std::memcpy(room(bytes.size()), bytes.data(), size_t(bytes.size()));
    }

    void append(qint64 number)
    {
        // The longest qint64, -9223372036854775808, takes 20 characters, so to_chars() cannot run
        // out of room.
        char digits[24];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
        append(QByteArrayView(digits, written.ptr));
    }

    void line(QByteArrayView text)
    {
        append(text);
        append("\r\n");
    }

    void line(QByteArrayView key, QByteArrayView value)
    {
        append(key);
        line(value);
    }

    void number(QByteArrayView key, qint64 value)
    {
        append(key);
        append(value);
        append("\r\n");
    }

    // Writes five sections without content and then opens the structure section, which takes the
    // structure items and, after them, the results.
    void header()
    {
        line("Version: 3");
        line("");
        for (QByteArrayView section :
             {"$InstrumentData%", "$HeaderOperator%", "$HeaderInstrData%", "$EndTableData%", "$ReportComments%"}) {
            line(section);
            line("------");
            line("");
        }
        line("$StructureItems%");
    }

    QByteArray take()
    {
        // The buffer is usually longer than its content, so the unwritten tail is cut off before
        // the text is handed over. Call this last: m_size is not reset.
        m_text.truncate(m_size);
        return std::move(m_text);
    }

private:
    // Where the next `size` bytes go.
    char *room(qsizetype size)
    {
        // Doubling keeps the number of copies low; the second value covers a piece that even the
        // doubled buffer could not take. With 90 of 100 bytes used, a piece of 300 gives max(200,
        // 390) = 390.
        if (m_text.size() - m_size < size)
            m_text.resize(std::max(m_text.size() * 2, m_size + size));
        char *at = m_text.data() + m_size;
        m_size += size;
        return at;
    }

    QByteArray m_text;  // written up to m_size
    qsizetype m_size = 0;
};

// Serves for one conversion: run() moves the result out and leaves the log read.
class Converter
{
public:
    Converter(QByteArrayView log, const NameRowReader &nameRow)
        : m_lines(log)
        , m_nameRow(nameRow)
        , m_out(2 * log.size() + 256)
        , m_defaultName(Encoded(LangText(QStringLiteral("Result_10"))))
    {
    }

    Conversion run()
    {
        // The header comes first and unconditionally, so even an empty log gives a document with
        // its sections but no items.
        m_out.header();
        if (m_lines.skipTo(IdentityStart)) {
            readIdentity();
            if (m_lines.skipTo(StructureStart) && readStructure() && m_lines.skipTo(ResultStart))
                readResults();
        }
        m_result.document = m_out.take();
        return std::move(m_result);
    }

private:
    void readIdentity()
    {
        while (auto line = m_lines.next()) {
            // The end mark may stand anywhere in the line, unlike the section starts and record
            // ends, which must be the whole line.
            if (line->contains(SectionEnd))
                return;
            m_result.identity.readLine(Decoded(*line));
        }
    }

    // False when the log ended inside the structure section.
    bool readStructure()
    {
        for (;;) {
            auto numberLine = m_lines.next();
            if (!numberLine)
                return false;
            if (numberLine->contains(SectionEnd))
                return true;
            // A record is its number line, then parent, sibling, name and type; further lines up
            // to RecordEnd are skipped. Nothing is written until all five are there, so a record
            // cut short within them leaves no trace, while one that lacks just its RecordEnd is
            // kept.
            std::array<QByteArrayView, 4> fields;
            for (QByteArrayView &field : fields) {
                auto line = m_lines.next();
                if (!line)
                    return false;
                field = *line;
            }
            writeStructureItem(*numberLine, fields);
            if (!m_lines.skipTo(RecordEnd))
                return false;
        }
    }

    void writeStructureItem(QByteArrayView numberLine, const std::array<QByteArrayView, 4> &fields)
    {
        // Records with an empty number line get 10000, 10001 and so on. The highest number, given
        // or handed out, is kept for readResults().
        const qint64 id = numberLine.isEmpty() ? m_nextUnnumberedId++ : HexBytesToInt(numberLine);
        m_highestItemId = std::max(m_highestItemId, id);
        // Just the first two characters of the type line count, or fewer when it is shorter. "2A"
        // gives 42 and is kept; "2B" gives 43, above HighestType, and is written as 22.
        const qint64 type = HexBytesToInt(fields[3].first(std::min<qsizetype>(2, fields[3].size())));
        m_out.number("ID: ", id);
        m_out.number("PID: ", LinkNumber(fields[0]));
        m_out.number("BID: ", LinkNumber(fields[1]));
        m_out.line("Name: ", fields[2]);
        m_out.number("Type: ", type >= 1 && type <= HighestType ? type : UndefinedType);
        // Structure items are closed with a running count from 0, results with their ID. The
        // increment leaves the total in structureItems.
        m_out.number("----------", m_result.structureItems++);
    }

    void readResults()
    {
        // Results are numbered above the structure items so that the two do not share an ID: a
        // highest item of 7 gives 5000, a highest item of 10002 gives 10003.
        qint64 id = std::max(FirstResultId, m_highestItemId + 1);
        for (;;) {
            auto address = m_lines.next();
            if (!address || *address == LogEnd)
                return;
            // Blank lines between records are passed over; this also guarantees the one character
            // that sliced(1) takes off below.
            if (address->isEmpty())
                continue;
            if (!collectResultLines())
                return;  // a record cut short is not written
            // The address without its first character is the hexadecimal number of the item the
            // result belongs to, written as its PID.
            writeResult(id++, HexBytesToInt(address->sliced(1)));
            if (!m_lines.skipTo(RecordEnd))
                return;
        }
    }

    // The record's stored lines into m_collected, viewing the log.
    bool collectResultLines()
    {
        m_collected.clear();
        while (auto line = m_lines.next()) {
            if (*line == ResultLinesEnd)
                return true;
            // A line starting with F may become several stored lines, one starting with X or D
            // stays whole, and other lines are dropped.
            if (line->startsWith('F')) {
                const TransferLogStoredLines split = SplitTransferLogLineViews(*line);
                m_collected.insert(m_collected.end(), split.begin(), split.end());
            } else if (line->startsWith('X') || line->startsWith('D')) {
                m_collected.push_back({*line, {}, 0});
            }
        }
        return false;
    }

    // The first stored line holding "#PN"; empty when none does. A line stored unchanged
    // is not copied: the log outlives the look-up, and the cache of names keeps its own copy.
    QByteArray nameRow() const
    {
        for (const TransferLogStoredLine &line : m_collected) {
            if (line.group == 0 && line.head.contains("#PN"))
                return QByteArray::fromRawData(line.head.data(), line.head.size());
            // A split line exists in pieces, so its text has to be put together before it can be
            // searched.
            if (line.group > 0 && line.text().contains("#PN"))
                return line.text();
        }
        return {};
    }

    QByteArray resultName()
    {
        // The default name is used when there is no name row, no callback, or an empty answer. An
        // empty answer is cached as the default name, so the same row is not asked about again.
        const QByteArray row = nameRow();
        if (row.isEmpty() || !m_nameRow)
            return m_defaultName;
        // Results of a log repeat a few name rows; each is read once.
        if (const auto known = m_namesOfRows.constFind(row); known != m_namesOfRows.constEnd())
            return *known;
        const QString name = m_nameRow(Decoded(row));
        const QByteArray encoded = name.isEmpty() ? m_defaultName : Encoded(name);
        // Bounds the memory for logs with many different rows. Emptying the cache costs nothing
        // but repeated calls of m_nameRow.
        if (m_namesOfRows.size() >= MaxNamesOfRows)
            m_namesOfRows.clear();
        m_namesOfRows.insert(QByteArray(row.constData(), row.size()), encoded);
        return encoded;
    }

    void writeResult(qint64 id, qint64 parent)
    {
        m_out.number("ID: ", id);
        m_out.number("PID: ", parent);
        m_out.line("Name: ", resultName());
        m_out.line("Type: 23");
        for (const TransferLogStoredLine &line : m_collected) {
            // Each piece of a split line keeps the original start in its head, so all of them are
            // labelled FP_String.
            m_out.append(line.head.startsWith('F') ? QByteArrayView("FP_String: ") : QByteArrayView("ResText: "));
            line.writeTo(m_out);
            m_out.append("\r\n");
        }
        m_out.number("----------", id);
        ++m_result.results;
    }

    LogLines m_lines;
    // Held by reference, so the callback must outlive the Converter.
    const NameRowReader &m_nameRow;
    static constexpr qsizetype MaxNamesOfRows = 1024;
    QHash<QByteArray, QByteArray> m_namesOfRows;  // name row -> the name written
    std::vector<TransferLogStoredLine> m_collected;  // the stored lines of the result being read
    DocumentText m_out;
    QByteArray m_defaultName;
    Conversion m_result;
    qint64 m_nextUnnumberedId = FirstUnnumberedItemId;
    qint64 m_highestItemId = -1;
};

}

Conversion convert(QByteArrayView log, const NameRowReader &nameRow)
{
    return Converter(log, nameRow).run();
}

ImportResult importFile(const QString &logPath, QIODevice &document, const NameRowReader &nameRow)
{
    ImportResult result;
    QFile log(logPath);
    QByteArray bytes;
    // Only regular files: a device or pipe has no size to bound the reading by.
    if (QFileInfo(logPath).isFile() && log.open(QIODevice::ReadOnly) && log.size() <= MaxLogSize) {
        // The size is taken once: bytes added to the file later are not read, and a shorter read
        // counts as a failure.
        const qint64 size = log.size();
        bytes = log.read(size);
        result.logRead = bytes.size() == size && log.error() == QFileDevice::NoError;
    }
    // A partly read log is not converted; without bytes, convert() returns the header and an empty
    // identity.
    if (!result.logRead)
        bytes.clear();
    Conversion conversion = convert(bytes, nameRow);
    result.identity = std::move(conversion.identity);
    // A short or failed write is reported, but what already went into the device stays there.
    result.documentWritten = document.write(conversion.document) == conversion.document.size();
    return result;
}

}
