#include "document/DocumentReader.h"

#include "common/BoundedText.h"
#include "common/LangText.h"
#include "document/AttachmentFolder.h"
#include "document/CommentLines.h"
#include "document/DocumentSections.h"
#include "document/DocumentServices.h"
#include "document/FirmwareVariants.h"
#include "document/ItemStatus.h"
#include "document/ItemTypes.h"
#include "document/ReportValueList.h"
#include "document/SharedTexts.h"
#include "document/StructureDocument.h"
#include "platform/AppPaths.h"
#include "platform/BoundedRead.h"
#include "platform/CodePage.h"
#include "platform/WholeNumber.h"

#include <QFile>
#include <QHash>
#include <QImage>

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// What stops the reading, and the line it concerns.
struct ReadFailure
{
    DocumentReadProblem problem;
    int lineNumber;
};

const QString SectionEnd(DocumentSections::SectionEnd);
constexpr int MaxPlacementDepth = 1000;        // deeper parent chains go to the orphan container
constexpr qsizetype MaxPictureBytes = 64 * 1024 * 1024;
constexpr qsizetype FirstRowsPerStoredLine = 8;   // until an item has shown how many a line writes
constexpr qsizetype MostRowsPerStoredLine = 64;

bool VersionIn(int version, std::initializer_list<int> versions)
{
    for (int v : versions) {
        if (v == version)
            return true;
    }
    return false;
}

bool HasCommentSection(int v) { return VersionIn(v, {3, 7, 8, 9, 12, 15, 20, 25, 30, 31, 32, 33, 34, 35, 36, 40}); }
bool HasGenericReportKeys(int v) { return VersionIn(v, {3, 9, 30, 32, 33, 34, 35, 36}); }
bool HasGraphString(int v) { return VersionIn(v, {15, 25}); }

// The lines of the decoded file, CR LF or LF ended. Lines are found as they
// are read, so a file of many short lines costs no memory per line.
class LineSource
{
public:
    explicit LineSource(QString text)
        : m_text(std::move(text))
    {
    }

    bool atEnd() const { return m_next >= m_text.size(); }
    std::optional<QStringView> next()
    {
        if (atEnd())
            return std::nullopt;
        const auto [line, following] = lineFrom(m_next);
        m_next = following;
        ++m_number;
        return line;
    }
    std::optional<QStringView> peek() const
    {
        if (atEnd())
            return std::nullopt;
        return lineFrom(m_next).first;
    }
    // The lines after the one read last, one per call (none at the end), without reading them.
    auto linesAhead() const
    {
        return [this, start = m_next]() mutable -> std::optional<QStringView> {
            if (start >= m_text.size())
                return std::nullopt;
            const auto [line, following] = lineFrom(start);
            start = following;
            return line;
        };
    }
    void restart()
    {
        m_next = 0;
        m_number = 0;
    }
    // The number of the line read last (1-based).
    int lineNumber() const { return m_number; }
    QStringView lineAt(int number) const
    {
        qsizetype start = 0;
        for (int n = 1; start < m_text.size(); ++n) {
            const auto [line, following] = lineFrom(start);
            if (n == number)
                return line;
            start = following;
        }
        return QStringView();
    }

private:
    // The line that starts at `start` and where the next one starts.
    std::pair<QStringView, qsizetype> lineFrom(qsizetype start) const
    {
        qsizetype end = m_text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = m_text.size();
        qsizetype stop = end;
        if (stop > start && m_text.at(stop - 1) == QLatin1Char('\r'))
            --stop;
        return {QStringView(m_text).mid(start, stop - start), end + 1};
    }

    QString m_text;
    qsizetype m_next = 0;  // where the next line starts
    int m_number = 0;
};

// The bytes that the format's own lines are made of: printable ASCII, tab, CR,
// LF and the value separator.
QByteArray FormatAsciiBytes()
{
    QByteArray bytes("\t\r\n");
    bytes.append(char(ReportValueList::Separator2.unicode()));
    for (char c = 0x20; c < 0x7f; ++c)
        bytes.append(c);
    return bytes;
}

// The code page named by the file's "CodePage" line (second non-empty line), else
// windows-1252. A code page that does not read and write the format's ASCII bytes
// as they are (UTF-16, UTF-7) would read no line of the file: it counts as unknown.
QString CodePageOf(const QByteArray &bytes)
{
    QList<QByteArray> head;
    qsizetype start = 0;
    while (head.size() < 2 && start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        if (!head.isEmpty() || !line.isEmpty())
            head.append(line);
        start = end + 1;
    }
    if (head.size() == 2 && head[0].startsWith("Version") && head[1].startsWith("CodePage")) {
        bool ok = false;
        const int number = head[1].mid(10).trimmed().toInt(&ok);
        const QString name = QStringLiteral("windows-%1").arg(number);
        static const QByteArray FormatAscii = FormatAsciiBytes();
        if (ok && CodePage::keepsAsciiBytes(name, FormatAscii))
            return name;
    }
    return QString::fromLatin1(CodePage::DefaultName);
}

// Raw date row "D...;...!" to a "X#PD" row with its date text; empty when the
// date text is.
QString DateRowOfRawRow(QStringView row)
{
    static constexpr QStringView DateMark = u"X#PD";
    // The date text is never longer than the row.
    QString dateRow(DateMark.size() + row.size(), Qt::Uninitialized);
    QChar *const dateStart = dateRow.data() + DateMark.size();
    std::copy(DateMark.begin(), DateMark.end(), dateRow.data());
    QChar *out = dateStart;
    int semicolons = 0;
    const qsizetype last = row.size() - 1;  // the character before the last is the last one used
    for (qsizetype i = 2; i < last; ++i) {
        const QChar c = row.at(i);
        if (c == QLatin1Char('!'))
            break;
        if (c != QLatin1Char(';')) {
            *out++ = c;
            continue;
        }
        ++semicolons;
        if (semicolons <= 2) {
            *out++ = QLatin1Char('.');
        } else if (semicolons == 3) {
            *out++ = QLatin1Char(' ');
            *out++ = QLatin1Char(' ');
        } else if (semicolons == 4) {
            *out++ = QLatin1Char(':');
        } else if (semicolons == 5) {
            if (i + 1 < row.size() && row.at(i + 1) == QLatin1Char('!'))
                break;
            *out++ = QLatin1Char(':');
        } else {
            break;
        }
    }
    if (out == dateStart)
        return QString();
    dateRow.truncate(out - dateRow.constData());
    return dateRow;
}

// Third field of an auto-test summary row to the override status; none when unknown.
std::optional<std::uint8_t> OverrideOfAutoTestRow(QStringView row)
{
    const QList<QStringView> fields = row.split(QLatin1Char(';'));
    if (fields.size() < 3)
        return std::nullopt;
    const QStringView third = fields[2];
    if (third == QLatin1String("0")) return std::uint8_t(0);
    if (third == QLatin1String("1")) return std::uint8_t(NoOverrideStatus);
    if (third == QLatin1String("2")) return std::uint8_t(1);
    if (third == QLatin1String("3")) return std::uint8_t(2);
    return std::nullopt;
}

// The item buffer before each block.
TStructItemData EmptyReadItem()
{
    TStructItemData item;
    item.ID = -1;
    item.PID = -1;
    item.BID = -1;
    item.Type = -1;
    item.OverrideStatus = NoOverrideStatus;
    item.ProtVer = 0;
    return item;
}

// True when the row holds "#L1" (a plain scan: rows are short, and there are many).
bool HoldsBlockStart(const QString &row)
{
    const QChar *c = row.constData();
    for (qsizetype i = 0, last = row.size() - 3; i <= last; ++i) {
        if (c[i] == u'#' && c[i + 1] == u'L' && c[i + 2] == u'1')
            return true;
    }
    return false;
}

int HexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return 0;
}

// A national certificate: the versions that carry it and the two keys of it
// that the item keeps; its other keys are ignored like any unknown line.
struct Certificate
{
    std::initializer_list<int> versions;
    const char *showIndexKey;
    std::int32_t TStructItemData::*showIndex;
    const char *createdKey;
    std::int32_t *(*createdFlag)(TStructItemData &);
};

const Certificate CertificatesBeforeGenericKeys[] = {
    {{12, 31}, "ShowIndex_SINA", &TStructItemData::ShowIndex_SINA, "Created_SINA",
     [](TStructItemData &d) { return &d.ProtocolData_SINA.Created; }},
    {{7, 12, 31}, "ShowIndex", &TStructItemData::ShowIndex, "Created",
     [](TStructItemData &d) { return &d.ProtocolData_DE.Created; }},
    {{10, 11, 13, 14}, "ShowIndex_NCIC", &TStructItemData::ShowIndex_NCIC, "Created_NCIC",
     [](TStructItemData &d) { return &d.ProtocolData_NCIC.Created; }},
};

const Certificate CertificatesAfterGenericKeys[] = {
    {{8, 9, 34, 36}, "REBT_ShowIndex", &TStructItemData::REBT_ShowIndex, "REBT_Created",
     [](TStructItemData &d) { return &d.ProtocolData_REBT->Created; }},
    {{14, 30, 31, 32, 33, 34, 35, 36}, "PV_ShowIndex", &TStructItemData::PV_ShowIndex, "PV_Created",
     [](TStructItemData &d) { return &d.ProtocolData_PV.Created; }},
    {{32, 33, 35}, "HD384_ShowIndex", &TStructItemData::HD384_ShowIndex, "HD384_Created",
     [](TStructItemData &d) { return &d.ProtocolData_HD384.Created; }},
    {{32, 33, 35}, "KEHE_ShowIndex", &TStructItemData::KEHE_ShowIndex, "KEHE_Created",
     [](TStructItemData &d) { return &d.ProtocolData_KEHE.Created; }},
    {{33, 35}, "RS_ShowIndex", &TStructItemData::RS_ShowIndex, "RS_Created",
     [](TStructItemData &d) { return &d.ProtocolData_RS.Created; }},
};

// True when the line begins with the key. A plain compare of a known length:
// every line of an item is tested against several keys.
template <std::size_t N>
bool BeginsWith(QStringView line, const char (&key)[N])
{
    constexpr qsizetype length = N - 1;
    if (line.size() < length)
        return false;
    for (qsizetype i = 0; i < length; ++i) {
        if (line[i] != QLatin1Char(key[i]))
            return false;
    }
    return true;
}

// The value of a key line: the text after the key, the colon and the blank.
QStringView ValueAfter(QStringView line, qsizetype keyLength)
{
    return line.mid(std::min(keyLength + 2, line.size()));
}

// "True" sets a flag, "False" clears it, anything else leaves it.
template <typename Flag>
void SetFlagFromText(Flag &flag, QStringView text)
{
    if (text == QLatin1String("True"))
        flag = 1;
    else if (text == QLatin1String("False"))
        flag = 0;
}

template <std::size_t N>
void FillEdits(std::array<TMyEdit, N> &edits, qsizetype last, QStringView text)
{
    const QStringList values = ReportValueList::split(text);
    for (qsizetype k = 0; k < values.size() && k < last; ++k)
        edits[k + 1].Text = values[k];
}

template <std::size_t N>
void FillChecks(std::array<std::uint8_t, N> &checks, qsizetype last, QStringView text)
{
    const QStringList values = ReportValueList::split(text);
    for (qsizetype k = 0; k < values.size() && k < last; ++k) {
        if (values[k] == QLatin1String("1"))
            checks[k + 1] = 1;
        else if (values[k] == QLatin1String("0"))
            checks[k + 1] = 0;
    }
}

class Reader
{
public:
    Reader(StructureDocument &document, LineSource &lines)
        : m_doc(document)
        , m_lines(lines)
    {
    }

    void run();

private:
    int toNumber(QStringView text) const
    {
        // Most numbers are plain digits; blanks around a number are left to toInt.
        if (const auto plain = ParseWholeNumber(text))
            return *plain;
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok)
            throw ReadFailure{DocumentReadProblem::NotANumber, m_lines.lineNumber()};
        return value;
    }

    // A section or item block that began on `firstLine` meets the end of the file.
    [[noreturn]] static void endsEarly(int firstLine) { throw ReadFailure{DocumentReadProblem::EndsEarly, firstLine}; }

    // Reads lines until one equals the header (found) or the stop line, or the file ends.
    bool search(const QString &header, const QString &stop = SectionEnd)
    {
        while (auto line = m_lines.next()) {
            if (*line == header) {
                m_sectionLine = m_lines.lineNumber();
                return true;
            }
            if (*line == stop)
                return false;
        }
        m_ended = true;
        return false;
    }

    void readVersion();
    void readInstrumentSection();
    void readOperatorSection();
    void readInstrumentSummary();
    template <std::size_t N>
    void readNumberedSection(const std::array<DocumentSections::NumberedLine, N> &fields, int cycleLength,
                             bool unnumberedEnds);
    void readCommentPages();
    void readItems();
    int readItemBlock(TStructItemData &item);
    void readItemLine(QStringView line, TStructItemData &item);
    bool readCertificateKey(const Certificate &certificate, QStringView line, TStructItemData &item);
    bool readGenericReportKey(QStringView line, TStructItemData &item);
    void readTableRow(QStringView text, TStructItemData &item);
    void readPicture(TStructItemData &item);
    void addResTextRow(QStringView row, TStructItemData &item);
    void processItem(StructTreeItem *treeItem);
    void markAttachments(const std::vector<StructTreeItem *> &items);
    // An item's number and the numbers it names, kept aside while it is read.
    struct ItemLinks
    {
        int id;
        int parentId;
        int previousId;
    };
    int rebuildHierarchy(StructTreeItem *root, const std::vector<StructTreeItem *> &items,
                         const std::vector<ItemLinks> &links);

    StructureDocument &m_doc;
    LineSource &m_lines;
    SharedTexts m_sharedRows;  // the items' mark-up rows
    qsizetype m_rowsPerStoredLine = FirstRowsPerStoredLine;  // what a line of the item read last wrote
    int m_version = 1;
    bool m_ended = false;
    int m_sectionLine = 0;  // the header line of the section found last
};

void Reader::readVersion()
{
    std::optional<QStringView> first;
    while ((first = m_lines.next()) && first->isEmpty()) {
    }
    if (first && first->startsWith(QLatin1String("Version"))) {
        m_version = toNumber(first->mid(std::min<qsizetype>(9, first->size())));
    } else {
        m_version = 1;
        m_lines.restart();
    }
    if (m_lines.atEnd()) {
        m_ended = true;
        return;
    }
    m_lines.next();  // the code page line, whatever it holds
}

void Reader::readInstrumentSection()
{
    TInstrumentData &id = m_doc.InstrumentData;
    if (!search(QStringLiteral("$InstrumentData%")))
        return;
    const auto fields = DocumentSections::instrumentLines(id);
    while (auto line = m_lines.next()) {
        if (*line == SectionEnd) {
            const bool firmwareFamily = VersionIn(id.FamilyCode.toInt(), {20, 24, 25, 26})
                && !id.FamilyCode.isEmpty();
            ApplyVariantSuffix(firmwareFamily ? id.FwVersion : id.HwVersion, QStringLiteral("CHILD"), id);
            return;
        }
        if (line->isEmpty() || !line->at(0).isDigit())
            continue;
        if (line->size() < 2 || line->at(1) != QLatin1Char(':')) {
            const int number = toNumber(line->left(2));
            if (number == 10 || number == 11)
                *fields[number - 1].text = line->mid(std::min<qsizetype>(4, line->size())).toString();
            continue;
        }
        const int digit = line->at(0).digitValue();
        if (digit >= 1 && digit <= 9)
            *fields[digit - 1].text = line->mid(std::min<qsizetype>(3, line->size())).toString();
    }
    endsEarly(m_sectionLine);
}

// A numbered header section: "n: value" lines (old format: values in a cycle
// over the first `cycleLength` fields). A line without a number is an error in
// the operator section and ends the summary section.
template <std::size_t N>
void Reader::readNumberedSection(const std::array<DocumentSections::NumberedLine, N> &fields, int cycleLength,
                                 bool unnumberedEnds)
{
    int position = 0;
    while (auto line = m_lines.next()) {
        if (*line == SectionEnd)
            return;
        if (m_version < 2) {
            *fields[position].text = line->toString();
            position = (position + 1) % cycleLength;
            continue;
        }
        if (line->isEmpty() || (unnumberedEnds && !line->at(0).isDigit())) {
            if (unnumberedEnds)
                return;
            continue;
        }
        const int number = toNumber(line->left(1));
        if (number >= 1 && number <= int(N))
            *fields[number - 1].text = line->mid(std::min<qsizetype>(3, line->size())).toString();
    }
    endsEarly(m_sectionLine);
}

void Reader::readOperatorSection()
{
    if (search(QStringLiteral("$HeaderOperator%"), QStringLiteral("****")))
        readNumberedSection(DocumentSections::operatorLines(m_doc.OperatorData), 5, false);
}

void Reader::readInstrumentSummary()
{
    if (search(QStringLiteral("$HeaderInstrData%")))
        readNumberedSection(DocumentSections::summaryLines(m_doc.InstrumentData), 4, true);
}

void Reader::readCommentPages()
{
    auto readPage = [this](const QString &header, QStringList &page) {
        if (!search(header))
            return;
        std::optional<int> endLine;  // known from the page's first bare "------" on
        while (auto line = m_lines.next()) {
            if (!endLine && CommentLines::isBareDashLine(*line))
                endLine = m_lines.lineNumber() + int(CommentLines::endLineOffset(m_lines.linesAhead()));
            if (m_lines.lineNumber() == endLine)
                return;
            page.append(CommentLines::commentLine(*line));
        }
        endsEarly(m_sectionLine);
    };
    if (HasCommentSection(m_version))
        readPage(QStringLiteral("$ReportComments%"), m_doc.ProtData.CommentPages[0]);
    if (m_version == 35 || m_version == 36) {
        for (int page = 1; page <= 4 && !m_ended; ++page)
            readPage(QStringLiteral("$ReportComments_%1%").arg(page), m_doc.ProtData.CommentPages[page]);
    }
}

void Reader::run()
{
    readVersion();
    if (m_ended)
        return;
    if (m_version >= 2)
        readInstrumentSection();
    if (!m_ended)
        readOperatorSection();
    if (!m_ended)
        readInstrumentSummary();
    if (!m_ended && m_version >= 2 && search(QStringLiteral("$EndTableData%"))) {
        search(SectionEnd);
        if (m_ended)
            endsEarly(m_sectionLine);
    }
    if (!m_ended)
        readCommentPages();
    m_doc.NextItemID = -1;
    if (m_ended)
        throw ReadFailure{DocumentReadProblem::NoItems, m_lines.lineNumber()};
    readItems();
}

void Reader::addResTextRow(QStringView row, TStructItemData &item)
{
    if (row.isEmpty())
        return;
    if (row.startsWith(QLatin1Char('D'))) {
        const QString dateRow = DateRowOfRawRow(row);
        item.ResText.append(dateRow.isEmpty() ? row.toString() : dateRow);
        return;
    }
    if (row.startsWith(QLatin1Char('A'))) {
        if (const auto status = OverrideOfAutoTestRow(row))
            item.OverrideStatus = *status;
    }
    item.ResText.append(row.toString());
}

bool Reader::readCertificateKey(const Certificate &certificate, QStringView line, TStructItemData &item)
{
    if (!VersionIn(m_version, certificate.versions))
        return false;
    const QLatin1String showKey(certificate.showIndexKey);
    if (line.startsWith(showKey)) {
        item.*certificate.showIndex = toNumber(ValueAfter(line, showKey.size()));
        return true;
    }
    const QLatin1String createdKey(certificate.createdKey);
    if (line.startsWith(createdKey)) {
        SetFlagFromText(*certificate.createdFlag(item), ValueAfter(line, createdKey.size()));
        return true;
    }
    return false;
}

void Reader::readTableRow(QStringView text, TStructItemData &item)
{
    const QStringList values = ReportValueList::split(text);
    auto value = [&values](qsizetype k) { return k < values.size() ? values[k] : QString(); };
    auto itemIndex = [this](const QString &number) { return number.isEmpty() ? 0 : toNumber(number); };
    TProtocolData &report = *item.ProtocolData;
    if (item.Type == itLightRod) {
        TLightnRod_PrVal row;
        for (int k = 0; k < 9; ++k)
            row.Cells[k] = value(k);
        row.ItemIndex = itemIndex(value(9));
        if (value(10) == QLatin1String("trLigRod"))
            row.RowKind = trLigRod;
        report.LightnRodData.ProArrVals.append(row);
        return;
    }
    TBlock_MPE_FR_PrVal row;
    for (int k = 0; k < 18; ++k)
        row.Cells[ReportValueList::StoredBlockCellOrder[k]] = value(k);
    row.ItemIndex = itemIndex(value(18));
    row.RowKind = ReportValueList::rowKindOfName(value(19));
    report.BlockData.ProArrVals.append(row);
}

void Reader::readPicture(TStructItemData &item)
{
    QByteArray bytes;
    while (auto line = m_lines.next()) {
        if (*line == QLatin1String("PictureEnd"))
            break;
        for (qsizetype i = 0; i + 1 < line->size() && bytes.size() < MaxPictureBytes; i += 2)
            bytes.append(char(HexDigit(line->at(i)) * 16 + HexDigit(line->at(i + 1))));
    }
    QImage picture;
    if (!bytes.isEmpty() && picture.loadFromData(bytes, "BMP"))
        item.ProtocolData->LightnRodData.Picture = picture;
    else
        item.ProtocolData->LightnRodData.Picture.reset();  // no loadable picture: read as none
}

bool Reader::readGenericReportKey(QStringView line, TStructItemData &item)
{
    const int type = item.Type;
    // The report block is created by the first key that writes to it.
    auto report = [&item]() -> TProtocolData & { return *item.ProtocolData; };
    auto key = [&line](const auto &name) { return BeginsWith(line, name); };
    if (type == itObject && key("O_Edits")) {
        FillEdits(report().ObjectData.O_Edits, 14, ValueAfter(line, 7));
    } else if ((type == itBlock || type == itMPE) && key("B_Edits")) {
        FillEdits(report().BlockData.B_Edits, 6, ValueAfter(line, 7));
    } else if ((type == itBlock || type == itMPE) && key("B_Checks")) {
        FillChecks(report().BlockData.B_Checks, 29, ValueAfter(line, 8));
    } else if (type == itLightRod && key("S_Edits")) {
        FillEdits(report().LightnRodData.S_Edits, 20, ValueAfter(line, 7));
    } else if (type == itLightRod && key("T_Edits")) {
        FillEdits(report().LightnRodData.T_Edits, 2, ValueAfter(line, 7));
    } else if (type == itLightRod && key("S_Checks")) {
        FillChecks(report().LightnRodData.S_Checks, 24, ValueAfter(line, 8));
    } else if (type == itLightRod && key("Picture")) {
        readPicture(item);
    } else if (type >= itBlock && type <= itRCD && key("ProArrVals")) {
        readTableRow(ValueAfter(line, 10), item);
    } else if (key("ShowIndex")) {
        item.ShowIndex = toNumber(ValueAfter(line, 9));
    } else if (key("Created")) {
        SetFlagFromText(report().Created, ValueAfter(line, 7));
    } else if (key("Used")) {
        SetFlagFromText(report().Used, ValueAfter(line, 4));
    } else {
        return false;
    }
    return true;
}

void Reader::readItemLine(QStringView line, TStructItemData &item)
{
    auto key = [&line](const auto &name) { return BeginsWith(line, name); };
    // Stored lines are most of an item's lines; no other key begins like theirs.
    if (key("FP_String")) {
        const QStringView value = ValueAfter(line, 9);
        if (!value.isEmpty() && IsMeasurementType(item.Type))
            item.FP_String.append(value.toString());
    } else if (key("ID")) {
        item.ID = toNumber(ValueAfter(line, 2));
    } else if (key("PID")) {
        item.PID = toNumber(ValueAfter(line, 3));
    } else if (key("BID")) {
        item.BID = toNumber(ValueAfter(line, 3));
    } else if (key("Name")) {
        item.Name = ValueAfter(line, 4).toString();
    } else if (key("Type")) {
        item.Type = toNumber(ValueAfter(line, 4));
    } else if (key("ProtVer")) {
        item.ProtVer = toNumber(ValueAfter(line, 7));
    } else if (key("ResText")) {
        addResTextRow(ValueAfter(line, 7), item);
    } else if (HasGraphString(m_version) && key("GraphString")) {
        item.GraphString = ValueAfter(line, 11).toString();
    } else {
        for (const Certificate &certificate : CertificatesBeforeGenericKeys) {
            if (readCertificateKey(certificate, line, item))
                return;
        }
        if (HasGenericReportKeys(m_version) && readGenericReportKey(line, item))
            return;
        for (const Certificate &certificate : CertificatesAfterGenericKeys) {
            if (readCertificateKey(certificate, line, item))
                return;
        }
    }
}

// ReadItemBlock: the lines of one item up to its end line "----------".
// Returns the number of the block's first line when the file ends before the
// end line (a cut block), else 0.
int Reader::readItemBlock(TStructItemData &item)
{
    item = EmptyReadItem();
    int firstLine = 0;
    while (auto line = m_lines.next()) {
        if (line->startsWith(QLatin1String("----------")))
            return 0;
        if (line->isEmpty())
            continue;
        if (firstLine == 0)
            firstLine = m_lines.lineNumber();
        readItemLine(*line, item);
    }
    return firstLine;
}

// Decoding, mark-up rows and graph parsing of an item just read; what the
// decoded lines give the item's status is kept for the status evaluation.
void Reader::processItem(StructTreeItem *treeItem)
{
    TStructItemData &item = treeItem->itemData();
    const DocumentServices &services = Services();
    // Each stored line writes a few rows: room made once saves regrowing the
    // list row by row. Items of a document are mostly alike, so the room is
    // what a line of the item before wrote; a list left with much room over is
    // squeezed when shared below.
    const qsizetype rowsBefore = item.ResText.size();
    const qsizetype storedLines = std::min<qsizetype>(item.FP_String.size(), 256);
    if (IsMeasurementType(item.Type))
        item.ResText.reserve(rowsBefore + m_rowsPerStoredLine * storedLines);
    LineVerdicts verdicts(m_doc, item);
    for (const QString &line : std::as_const(item.FP_String)) {
        if (!line.startsWith(QLatin1Char('F')))
            continue;
        verdicts.beforeLine();
        DecodeStoredLine(m_doc, line, item.ProtVer, item);
        verdicts.afterLine();
        if (IsMeasurementType(item.Type))
            services.presentation->writeResultMarkup(m_doc, item);
    }
    if (IsMeasurementType(item.Type) && storedLines > 0) {
        const qsizetype perLine = (item.ResText.size() - rowsBefore + storedLines - 1) / storedLines;
        m_rowsPerStoredLine = std::clamp<qsizetype>(perLine, 1, MostRowsPerStoredLine);
    }
    if (!item.FP_String.isEmpty()) {
        const QStringView head = QStringView(item.FP_String.first()).left(8);
        if (head == QLatin1String("F;202;2;") || head == QLatin1String("F;204;2;") || head == QLatin1String("F;206;2;"))
            services.graphs->parseHvGraphString(item);
        else
            services.graphs->parseGraphString(item);
    }
    if (!item.ResText.isEmpty()) {
        int rows = 0;
        for (const QString &row : std::as_const(item.ResText))
            rows += HoldsBlockStart(row) ? 1 : 0;
        item.ExtraTableRows = rows;
    }
    m_sharedRows.share(item.ResText);
    item.FP_String.squeeze();
    if (!item.FP_String.isEmpty())
        verdicts.remember(treeItem, m_doc.StatusVerdicts);
}

void Reader::markAttachments(const std::vector<StructTreeItem *> &items)
{
    m_doc.HasAttachments = false;
    const QStringList files = Attachments::listFiles(Attachments::folderFor(m_doc.FileName), &m_doc);
    if (!files.isEmpty()) {
        QHash<int, StructTreeItem *> firstWithId;
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            firstWithId.insert((*it)->itemData().ID, *it);
        for (const QString &file : files) {
            if (StructTreeItem *owner = firstWithId.value(Attachments::itemId(file)))
                owner->setSecondImageIndex(StructTreeItem::AttachmentImage);
        }
    }
}

// The order of siblings from their numbers and previous-sibling numbers: the
// first that names -1, then the first of the rest that names the one placed
// before it, and so on; where none of the rest names it, the first of the rest
// keeps its place. Returns the siblings' positions in their new order. Each
// number's siblings are found through one sorted index, so a parent with many
// children (a long log of results, none naming a previous sibling) costs no
// search over all of them per child.
std::vector<int> SiblingOrder(const std::vector<int> &ids, const std::vector<int> &previousIds)
{
    const int count = int(ids.size());
    std::vector<int> byPrevious(count);  // positions, sorted by the number they name, then by position
    std::iota(byPrevious.begin(), byPrevious.end(), 0);
    std::stable_sort(byPrevious.begin(), byPrevious.end(),
                     [&previousIds](int a, int b) { return previousIds[a] < previousIds[b]; });
    // Siblings are taken in position order within each run of one number, so each
    // run keeps where its first untaken sibling is (stored at the run's start).
    std::vector<int> untakenInRun(count);
    std::iota(untakenInRun.begin(), untakenInRun.end(), 0);
    std::vector<bool> taken(count, false);
    auto firstNaming = [&](int previous) {
        const auto run = std::lower_bound(byPrevious.begin(), byPrevious.end(), previous,
                                          [&previousIds](int position, int id) { return previousIds[position] < id; });
        const int start = int(run - byPrevious.begin());
        if (start == count || previousIds[byPrevious[start]] != previous)
            return -1;
        int &at = untakenInRun[start];
        while (at < count && previousIds[byPrevious[at]] == previous) {
            if (!taken[byPrevious[at]])
                return byPrevious[at];
            ++at;
        }
        return -1;
    };
    std::vector<int> order;
    order.reserve(count);
    int firstUntaken = 0;
    int previous = -1;
    for (int j = 0; j < count; ++j) {
        int next = firstNaming(previous);
        if (next >= 0) {
            previous = ids[next];
        } else {
            while (taken[firstUntaken])
                ++firstUntaken;
            next = firstUntaken;
        }
        taken[next] = true;
        order.push_back(next);
    }
    return order;
}

// Orders the children of `parent` by SiblingOrder over their numbers; they are
// taken out and put back only when the order changes.
void OrderSiblings(StructTreeItem *parent, const std::vector<int> &ids, const std::vector<int> &previousIds)
{
    const std::vector<int> order = SiblingOrder(ids, previousIds);
    if (std::is_sorted(order.begin(), order.end()))
        return;
    QList<QTreeWidgetItem *> children;
    children.reserve(qsizetype(order.size()));
    for (int position : order)
        children.append(parent->child(position));
    parent->takeChildren();
    parent->addChildren(children);
}

// RebuildHierarchy: parents from PID, sibling order from BID. Works on the
// detached items before they are shown, with their numbers kept aside while
// they were read (the items' records are large and lie far apart in memory).
// Returns the number of items put into the tree under the root.
int Reader::rebuildHierarchy(StructTreeItem *root, const std::vector<StructTreeItem *> &items,
                             const std::vector<ItemLinks> &links)
{
    const int count = int(items.size());
    QHash<int, int> firstWithId;  // ID -> index of the first item with it
    firstWithId.reserve(count);
    int largestId = 0;
    for (int i = count - 1; i >= 0; --i) {
        firstWithId.insert(links[i].id, i);
        largestId = std::max(largestId, links[i].id);
    }
    StructTreeItem *orphans = nullptr;
    int orphansId = -1;
    auto orphanContainer = [&]() {
        if (!orphans) {
            TStructItemData data = EmptyReadItem();
            data.Name = LangText(QStringLiteral("UnKnown_15"));
            data.Type = itRoot;
            data.ID = largestId < std::numeric_limits<int>::max() ? largestId + 1 : -2;
            orphansId = data.ID;
            orphans = new StructTreeItem(std::move(data));
            root->insertChild(0, orphans);
        }
        return orphans;
    };
    auto depthWithin = [](const StructTreeItem *item, int limit) {
        int depth = 0;
        for (const QTreeWidgetItem *up = item; up && depth <= limit; up = up->parent())
            ++depth;
        return depth;
    };

    // Where each item goes: a parent slot, 0 for the root, 1 for the orphans, 2 + k for items[k].
    constexpr int RootSlot = 0;
    constexpr int OrphansSlot = 1;
    std::vector<int> slotOf(count);
    for (int i = 0; i < count; ++i) {
        StructTreeItem *item = items[i];
        const int parentId = links[i].parentId;
        if (parentId == -1) {
            root->addChild(item);
            slotOf[i] = RootSlot;
            continue;
        }
        const int parentIndex = firstWithId.value(parentId, -1);
        StructTreeItem *parent = parentIndex >= 0 ? items[parentIndex] : nullptr;
        // A chain that leads back into the item itself, or runs absurdly deep, goes to the orphans.
        if (!parent || depthWithin(parent, MaxPlacementDepth) > MaxPlacementDepth || parent->isSelfOrBelow(item)) {
            orphanContainer()->addChild(item);
            slotOf[i] = OrphansSlot;
        } else {
            parent->addChild(item);
            slotOf[i] = 2 + parentIndex;
        }
    }

    // Sibling order: each child follows the one its BID names. The children of
    // each slot, in the order they were added (a counting sort of the slots).
    const int slotCount = count + 2;
    std::vector<int> firstChild(slotCount + 1, 0);
    for (int slot : slotOf)
        ++firstChild[slot + 1];
    std::partial_sum(firstChild.begin(), firstChild.end(), firstChild.begin());
    std::vector<int> childrenBySlot(count);
    std::vector<int> filled(firstChild.begin(), firstChild.end() - 1);
    for (int i = 0; i < count; ++i)
        childrenBySlot[filled[slotOf[i]]++] = i;
    std::vector<int> ids;
    std::vector<int> previousIds;
    for (int slot = 0; slot < slotCount; ++slot) {
        ids.clear();
        previousIds.clear();
        if (slot == RootSlot && orphans) {  // the container stands first among the root's children
            ids.push_back(orphansId);
            previousIds.push_back(-1);
        }
        for (int k = firstChild[slot]; k < firstChild[slot + 1]; ++k) {
            ids.push_back(links[childrenBySlot[k]].id);
            previousIds.push_back(links[childrenBySlot[k]].previousId);
        }
        if (ids.size() < 2)
            continue;
        StructTreeItem *parent = slot == RootSlot ? root : slot == OrphansSlot ? orphans : items[slot - 2];
        OrderSiblings(parent, ids, previousIds);
    }
    return count + (orphans ? 1 : 0);
}

void Reader::readItems()
{
    if (!search(QStringLiteral("$StructureItems%")))
        throw ReadFailure{DocumentReadProblem::NoItems, m_lines.lineNumber()};
    TStructItemData rootData = EmptyReadItem();
    rootData.Name = LangText(QStringLiteral("AllItems_15"));
    rootData.Type = itRoot;
    auto root = std::make_unique<StructTreeItem>(std::move(rootData));
    std::vector<StructTreeItem *> items;  // owned by `root` once placed; until then by `pending`
    std::vector<ItemLinks> links;         // of each of `items`
    std::vector<std::unique_ptr<StructTreeItem>> pending;

    // Whatever stops the reading, the items read so far join the tree.
    struct Finish
    {
        Reader &reader;
        std::unique_ptr<StructTreeItem> &root;
        std::vector<StructTreeItem *> &items;
        std::vector<ItemLinks> &links;
        std::vector<std::unique_ptr<StructTreeItem>> &pending;
        ~Finish()
        {
            for (auto &item : pending)
                item.release();
            reader.markAttachments(items);
            const int placed = reader.rebuildHierarchy(root.get(), items, links);
            StructureTree &tree = reader.m_doc.tlTreeList;
            tree.setItemIndent(reader.m_doc.HasAttachments ? 20 : 25);
            if (reader.m_doc.HasAttachments) {
                for (StructTreeItem *item : items) {
                    if (item->secondImageIndex() != StructTreeItem::AttachmentImage)
                        item->setSecondImageIndex(StructTreeItem::NoAttachmentImage);
                }
            }
            StructTreeItem *rootItem = root.get();
            const int itemsBefore = tree.count();
            tree.adoptTopLevel(std::move(root));
            Services().reports->loadFloorPlanPicture(AppPaths::resultsFolder() + QLatin1String("/Picture"));
            tree.setSelected(rootItem);
            reader.m_doc.NextItemID = itemsBefore + placed;  // the items in the tree, less one
        }
    } finish{*this, root, items, links, pending};

    TStructItemData &buffer = m_doc.NewItemData;
    while (!m_lines.atEnd()) {
        const int cutBlockLine = readItemBlock(buffer);
        if (buffer.ID == -1 && buffer.Type == -1) {
            if (cutBlockLine > 0)
                endsEarly(cutBlockLine);
            break;
        }
        const bool emptyMeasurement = IsMeasurementType(buffer.Type) && buffer.FP_String.isEmpty()
            && buffer.ResText.isEmpty();
        if (!emptyMeasurement) {
            const int imageIndex = ItemTypeImageIndex(buffer.Type);
            // The item takes the buffer's data; the next block starts from an empty buffer.
            pending.push_back(std::make_unique<StructTreeItem>(std::move(buffer), imageIndex));
            items.push_back(pending.back().get());
            const TStructItemData &read = items.back()->itemData();
            links.push_back({read.ID, read.PID, read.BID});
            processItem(items.back());
            // An item whose recording has points shows the picture of a graph result.
            if (!items.back()->itemData().GraphData.Points.isEmpty())
                items.back()->setImageIndex(ItemTypeImageIndex(itGraphResult));
        }
        if (cutBlockLine > 0)
            endsEarly(cutBlockLine);  // the part read of the cut item is kept
        const auto next = m_lines.peek();
        if (!next || next->isEmpty())
            break;
    }
    buffer = EmptyReadItem();
}

}  // namespace

namespace {

// True when a line of the file is one of the document's section headers; a
// binary file or one in a two-byte encoding has none. Looks at the raw bytes:
// the headers are the same in every single-byte code page.
bool HoldsDocumentSection(const QByteArray &bytes)
{
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView line(bytes.constData() + start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith('$')) {
            for (QLatin1StringView header : DocumentSections::Headers) {
                if (line == QByteArrayView(header.data(), header.size()))
                    return true;
            }
        }
        start = end + 1;
    }
    return false;
}

DocumentReadResult Refused(DocumentReadProblem problem, const QString &error = QString())
{
    DocumentReadResult result;
    result.ok = false;
    result.problem = problem;
    result.error = error;
    return result;
}

// A file that is no document: the problem is shown on its first non-empty line.
DocumentReadResult NotADocument(const QByteArray &bytes)
{
    DocumentReadResult result = Refused(DocumentReadProblem::NotADocument);
    qsizetype start = 0;
    int number = 1;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(start, std::min<qsizetype>(end - start, 4 * DocumentReader::MaxQuotedLength));
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty()) {
            result.lineNumber = number;
            result.lineExcerpt = BoundedText::excerpt(CodePage::decode(line, QString::fromLatin1(CodePage::DefaultName)),
                                                      DocumentReader::MaxQuotedLength);
            break;
        }
        start = end + 1;
        ++number;
    }
    return result;
}

}

DocumentReadResult DocumentReader::readBytes(StructureDocument &document, const QByteArray &bytes)
{
    if (!HoldsDocumentSection(bytes))
        return NotADocument(bytes);
    DocumentReadResult result;
    document.CodePageName = CodePageOf(bytes);
    LineSource lines(CodePage::decode(bytes, document.CodePageName));
    auto stopped = [&result, &lines](DocumentReadProblem problem, int lineNumber, const QString &error) {
        result.ok = false;
        result.problem = problem;
        result.error = error;
        result.lineNumber = lineNumber;
        result.lineExcerpt = BoundedText::excerpt(lines.lineAt(lineNumber), MaxQuotedLength);
    };
    try {
        Reader(document, lines).run();
    } catch (const ReadFailure &failure) {
        stopped(failure.problem, failure.lineNumber, QString());
    } catch (const std::exception &failure) {
        stopped(DocumentReadProblem::Failed, lines.lineNumber(), QString::fromLocal8Bit(failure.what()));
    }
    document.ReadFailed = !result.ok;
    document.identityChanged();
    return result;
}

DocumentReadResult DocumentReader::loadFile(const QString &path, QByteArray &bytes)
{
    bytes.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refused(DocumentReadProblem::FileError, file.errorString());
    if (file.size() > MaxFileSize)
        return Refused(DocumentReadProblem::TooLarge);
    QByteArray read = ReadBounded(file, MaxFileSize);
    if (file.error() != QFileDevice::NoError)
        return Refused(DocumentReadProblem::FileError, file.errorString());
    if (read.size() > MaxFileSize)
        return Refused(DocumentReadProblem::TooLarge);
    if (!HoldsDocumentSection(read))
        return NotADocument(read);
    bytes = std::move(read);
    return {};
}

DocumentReadResult DocumentReader::readFile(StructureDocument &document, const QString &path)
{
    QByteArray bytes;
    const DocumentReadResult loaded = loadFile(path, bytes);
    if (loaded.refused())
        return loaded;
    return readBytes(document, bytes);
}
