#include "graphs/export/WideResultTable.h"

#include "document/StructTreeItem.h"
#include "document/StructureDocument.h"
#include "graphs/export/ExportValue.h"
#include "graphs/export/WideColumns.h"
#include "platform/CodePageEncoder.h"
#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeResultRecord.h"

#include "common/LangText.h"

#include <QFile>
#include <QIODevice>
#include <QRegularExpression>

#include <vector>

namespace WideResultTable {

namespace {

using namespace WideTable;

const QString &sourceText(const WideColumn &column, const TResultsData &data)
{
    static const QString none;
    if (column.value)
        return column.value(data).Value;
    return column.text ? column.text(data) : none;
}

bool holds(std::uint8_t tests, const QString &text)
{
    return ((tests & IsDash) && text == QLatin1String("-"))
        || ((tests & IsFiller) && ExportValue::isFiller(text))
        || ((tests & BeginsFiller) && ExportValue::beginsWithFiller(text))
        || ((tests & HoldsFiller) && ExportValue::containsFiller(text))
        || ((tests & IsNoFuse) && text == QLatin1String("*F"));
}

int subFunction(const WideGroup &group, const TResultsData &data)
{
    return group.sub ? group.sub(data) : 0;
}

bool countsLine(const WideGroup &group, const QString &code)
{
    if (group.codes.empty())
        return true;
    for (const char *counted : group.codes)
        if (code == QLatin1String(counted))
            return true;
    return false;
}

// The other cells are made of a list of the record or of the item's curve.
bool isMadeOfSourceText(Cell cell)
{
    return cell < Cell::Harmonics;
}

// Where each column's source text lies within a decoded result, or -1 for the
// cells made of lists and curves (and a column without source). The emptiness
// test runs for every column of every line: reading the text at its place
// spares a call each time.
const std::vector<std::ptrdiff_t> &SourceTextPlaces()
{
    static const std::vector<std::ptrdiff_t> places = [] {
        static const TResultsData probe;
        const char *const start = reinterpret_cast<const char *>(&probe);
        std::vector<std::ptrdiff_t> found;
        for (const WideColumn &column : Columns())
            found.push_back(isMadeOfSourceText(column.cell) && (column.value || column.text)
                                ? reinterpret_cast<const char *>(&sourceText(column, probe)) - start
                                : -1);
        return found;
    }();
    return places;
}

bool hasEmptyTextAt(const TResultsData &data, std::ptrdiff_t place)
{
    return reinterpret_cast<const QString *>(reinterpret_cast<const char *>(&data) + place)->isEmpty();
}

bool isCurve(Cell cell)
{
    return cell >= Cell::CurveU && cell <= Cell::CurvePstc;
}

bool hasWholeCurve(const TStructItemData &item)
{
    const TGraphData_Solar &curve = item.GraphData_Solar;
    return curve.PointCount > 0 && curve.Points.size() == curve.PointCount;
}

// What one decoded line means for each group: whether it counts for presence, and its sub-function.
struct GroupView
{
    bool counts = false;
    int sub = 0;
};

// views keep what they were made for: a line of the same code as the line
// before counts for the same groups.
void viewGroups(const TResultsData &data, std::vector<GroupView> &views, QString &viewedCode)
{
    const std::vector<WideGroup> &groups = Groups();
    const bool sameCode = views.size() == groups.size() && data.Code == viewedCode;
    views.resize(groups.size());
    for (size_t g = 0; g < groups.size(); ++g) {
        if (!sameCode)
            views[g].counts = countsLine(groups[g], data.Code);
        views[g].sub = subFunction(groups[g], data);
    }
    viewedCode = data.Code;
}

bool isPresent(const WideColumn &column, const GroupView &group, const TResultsData &data,
               const TStructItemData &item)
{
    if (!group.counts || !inSet(column.presentSubs, group.sub))
        return false;
    if (isCurve(column.cell))
        return hasWholeCurve(item);
    const QString &text = sourceText(column, data);
    if (text.isEmpty() || holds(column.notPresentWhen, text))
        return false;
    return !(column.notPresentWhen & NotPlainR) || data.Funct_ISO.Mode == 1;
}

// "{key}" in a label stands for the language text of the key.
QString expandLabel(const char *label)
{
    static const QRegularExpression keyPattern(QStringLiteral("\\{([^}]+)\\}"));
    QString text = QString::fromUtf8(label);
    QString result;
    qsizetype last = 0;
    for (auto it = keyPattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += text.mid(last, match.capturedStart() - last);
        result += LangText(match.captured(1));
        last = match.capturedEnd();
    }
    return result + text.mid(last);
}

QString groupPrefix(const WideGroup &group)
{
    return group.literalKey ? QString::fromLatin1(group.key) : LangText(QString::fromLatin1(group.key));
}

// TAB, CR and LF would split a cell or a row: a cell keeps a blank in their
// place. Makes the text from start on fit for a row.
void fitCellText(QString &text, qsizetype start, qsizetype end, bool dotsToCommas)
{
    QChar *const data = text.data();
    for (QChar *c = data + start; c != data + end; ++c) {
        const char16_t u = c->unicode();
        if (u == u'\t' || u == u'\r' || u == u'\n')
            *c = u' ';
        else if (dotsToCommas && u == u'.')
            *c = u',';
    }
}

void appendCellText(QString &row, QStringView cell, bool dotsToCommas)
{
    const qsizetype start = row.size();
    row += cell;
    fitCellText(row, start, row.size(), dotsToCommas);
}

struct ActiveColumn
{
    int index;       // in Columns()
    QString header;  // unused for the harmonics: they have a header per value
};

// A cell kept from the decoding pass, its text already made fit for a row.
struct KeptCell
{
    std::uint32_t column;
    std::uint32_t length;  // the text follows the cell before it in the kept text
};

// A measurement line of the table: its item and its non-empty cells, in column order.
struct KeptLine
{
    const StructTreeItem *item;
    std::size_t firstCell;
    std::size_t cellCount = 0;
    qsizetype textLength = 0;  // of all its cells
    qsizetype harmonics = 0;   // U then I cells of the harmonics column
};

// Writes pieces into a text after making room for all of them at once: far
// cheaper than appending them one by one. The room must hold every piece.
class TextCursor
{
public:
    TextCursor(QString &text, qsizetype room)
        : m_text(text)
    {
        const qsizetype start = text.size();
        text.resize(start + room);
        m_at = text.data() + start;
        m_end = text.data() + text.size();
    }

    ~TextCursor() { m_text.resize(m_at - m_text.constData()); }

    void put(QStringView piece)
    {
        Q_ASSERT(piece.size() <= m_end - m_at);
        std::copy(piece.begin(), piece.end(), m_at);
        m_at += piece.size();
    }

    // A cell made fit for a row (see fitCellText).
    void putCell(QStringView cell, bool dotsToCommas)
    {
        const qsizetype start = m_at - m_text.constData();
        put(cell);
        fitCellText(m_text, start, m_at - m_text.constData(), dotsToCommas);
    }

private:
    QString &m_text;
    QChar *m_at;
    QChar *m_end;
};

class TableWriter
{
public:
    TableWriter(StructureDocument &document, QIODevice &out, const Options &options)
        : m_document(document)
        , m_out(out)
        , m_options(options)
        , m_encoder(document.CodePageName)
    {
    }

    QString run()
    {
        const std::uint8_t corrupt = m_document.DataCorrupt;
        readLines();
        m_document.DataCorrupt = corrupt;  // the reader reported unknown content already
        chooseColumns();
        if (m_options.numberedItemCount != 0) {
            m_pending = headerLine();
            writeRows();
            flush();
        }
        return m_error;
    }

private:
    // Each row sees only its own line: the record the line before wrote is
    // emptied first (the decoder itself resets only the record of the new line).
    // The item is not handed to the decoder: its PV curve was decoded when the
    // document was read, and rebuilding it for every line would cost far more
    // than the whole table.
    void decode(const QString &line, const TStructItemData &item)
    {
        TResultsData &data = m_document.ResultsData;
        if (m_wholeResultDirty) {
            data = TResultsData();
            m_wholeResultDirty = false;
        } else {
            const CodeRegistry &registry = DecodeRegistry();
            registry.clearResults(data, registry.find(data.Code));
        }
        data.Code.clear();
        m_document.ResultsContext.VariantName = m_document.InstrumentData.VariantName;
        if (m_options.decode)
            m_options.decode(m_document.ResultsContext, line, item.ProtVer, nullptr);
        else
            DecodeResultRecord(m_document.ResultsContext, line, item.ProtVer, nullptr);
    }

    // Decodes every line once: each line of a numbered item counts for the
    // columns, and the cells of measurement lines are kept for the rows, which
    // can only be written once the columns are known.
    void readLines()
    {
        const std::vector<WideGroup> &groups = Groups();
        m_columnFlags.assign(Columns().size(), 0);
        m_groupFlags.assign(groups.size(), 0);
        for (size_t g = 0; g < groups.size(); ++g)
            m_groupFlags[g] = groups[g].groupSubs == AnySub;

        m_wholeResultDirty = true;  // whatever was decoded before
        for (StructTreeItem *treeItem : m_document.tlTreeList.itemsInTreeOrder()) {
            const TStructItemData &item = treeItem->itemData();
            if (item.TableRow == 0 || item.FP_String.isEmpty())
                continue;
            const bool measurement = IsMeasurementType(item.Type);
            const QStringList lines = item.FP_String;
            for (const QString &line : lines) {
                decode(line, item);
                if (measurement)
                    m_lines.push_back({treeItem, m_cells.size()});
                readLine(item, measurement);
            }
        }
    }

    void readLine(const TStructItemData &item, bool keepCells)
    {
        const std::vector<WideGroup> &groups = Groups();
        const std::vector<WideColumn> &columns = Columns();
        const TResultsData &data = m_document.ResultsData;
        viewGroups(data, m_groupViews, m_viewedCode);
        for (size_t g = 0; g < groups.size(); ++g)
            if (!m_groupFlags[g] && m_groupViews[g].counts && inSet(groups[g].groupSubs, m_groupViews[g].sub))
                m_groupFlags[g] = 1;
        if (!data.Funct_POWER.HarmonicCount.isEmpty())
            m_harmonicCount = std::max<qsizetype>(m_harmonicCount, data.Funct_POWER.Harmonics.size());
        const std::vector<std::ptrdiff_t> &places = SourceTextPlaces();
        for (size_t c = 0; c < places.size(); ++c) {
            // Most columns have no text in a line: neither present nor a cell.
            if (places[c] >= 0 && hasEmptyTextAt(data, places[c]))
                continue;
            const WideColumn &column = columns[c];
            const GroupView &group = m_groupViews[column.group];
            if (!m_columnFlags[c] && isPresent(column, group, data, item))
                m_columnFlags[c] = 1;
            if (keepCells && inSet(column.cellSubs, group.sub))
                keepCell(std::uint32_t(c), column, item);
        }
    }

    void keepCell(std::uint32_t index, const WideColumn &column, const TStructItemData &item)
    {
        const TResultsData &data = m_document.ResultsData;
        switch (column.cell) {
        case Cell::Harmonics: {
            const QList<THarmonic_Piont> &harmonics = data.Funct_POWER.Harmonics;
            for (const THarmonic_Piont &harmonic : harmonics)
                keep(index, harmonic.U.Value, true);
            for (const THarmonic_Piont &harmonic : harmonics)
                keep(index, harmonic.I.Value, true);
            m_lines.back().harmonics = harmonics.size();
            return;
        }
        case Cell::ScopeU:
        case Cell::ScopeI:
            keep(index, scopeText(data.Funct_POWER.Scope, column.cell == Cell::ScopeU));
            return;
        default:
            break;
        }
        if (isCurve(column.cell)) {
            const qsizetype start = m_keptText.size();
            appendCurveText(m_keptText, item, column.cell);
            keptFrom(index, start);
            return;
        }
        const QString &text = sourceText(column, data);
        if (text.isEmpty() || holds(column.emptyWhen, text))
            return;
        switch (column.cell) {
        case Cell::BaseUnits:
            keepNormalized(index, text, column.value(data).Unit);
            break;
        case Cell::SecondsToMs:
            keep(index, ExportValue::secondsToMs(text, column.value(data).Unit));
            break;
        case Cell::WithoutPercent:
            keep(index, ExportValue::withoutPercentSign(text));
            break;
        case Cell::RcdTypeLetters:
            keep(index, ExportValue::rcdTypeLetters(text));
            break;
        default:
            keep(index, text);
            break;
        }
    }

    // An empty cell is kept only where its place counts (the harmonics).
    void keep(std::uint32_t column, const QString &text, bool evenEmpty = false)
    {
        if (text.isEmpty() && !evenEmpty)
            return;
        const qsizetype start = m_keptText.size();
        m_keptText += text;
        keptFrom(column, start, evenEmpty);
    }

    void keepNormalized(std::uint32_t column, const QString &value, const QString &unit)
    {
        const qsizetype start = m_keptText.size();
        ExportValue::appendNormalized(m_keptText, value, unit);
        keptFrom(column, start);
    }

    // The kept text from start on is the next cell of the line.
    void keptFrom(std::uint32_t column, qsizetype start, bool evenEmpty = false)
    {
        const qsizetype length = m_keptText.size() - start;
        if (length == 0 && !evenEmpty)
            return;
        fitCellText(m_keptText, start, m_keptText.size(), true);
        m_cells.push_back({column, std::uint32_t(length)});
        KeptLine &line = m_lines.back();
        ++line.cellCount;
        line.textLength += length;
    }

    void chooseColumns()
    {
        const std::vector<WideGroup> &groups = Groups();
        const std::vector<WideColumn> &columns = Columns();
        for (size_t c = 0; c < columns.size(); ++c)
            if (m_columnFlags[c] && m_groupFlags[columns[c].group])
                m_active.push_back({int(c), groupPrefix(groups[columns[c].group]) + expandLabel(columns[c].label)});
    }

    QString headerLine()
    {
        const TInstrumentData &instrument = m_document.InstrumentData;
        QString line;
        auto cell = [&](const QString &text) {
            appendCellText(line, text, false);
            line += m_options.separator;
        };
        cell(instrument.InstrName + u'?' + instrument.Model + u'?' + instrument.SerialNumber);
        cell(QStringLiteral("Date/Time"));
        for (const ActiveColumn &active : m_active) {
            if (Columns()[active.index].cell != Cell::Harmonics) {
                cell(active.header);
                continue;
            }
            const QString prefix = LangText(QStringLiteral("Funct_HARMONICS"));
            const QString volt = LangText(QStringLiteral("Unit_V"));
            const QString amp = LangText(QStringLiteral("Unit_A"));
            for (qsizetype i = 0; i < m_harmonicCount; ++i)
                cell(prefix + QStringLiteral("  Uh%1 [").arg(i) + volt + u']');
            for (qsizetype i = 0; i < m_harmonicCount; ++i)
                cell(prefix + QStringLiteral("  Ih%1 [").arg(i) + amp + u']');
        }
        return line + m_options.lineEnd;
    }

    // Walks the kept cells of the lines in order, handing out those of the active columns.
    class KeptCells
    {
    public:
        KeptCells(const std::vector<KeptCell> &cells, const QString &text)
            : m_cells(cells)
            , m_text(text)
        {
        }

        void startLine(const KeptLine &line)
        {
            skipTo(line.firstCell);
            m_end = line.firstCell + line.cellCount;
        }

        // The text of the next cell when it belongs to column; cells of inactive columns before it are passed.
        QStringView take(std::uint32_t column)
        {
            while (m_next < m_end && m_cells[m_next].column < column)
                pass();
            if (m_next == m_end || m_cells[m_next].column != column)
                return {};
            const QStringView text = QStringView(m_text).mid(m_offset, m_cells[m_next].length);
            pass();
            return text;
        }

    private:
        void skipTo(std::size_t cell)
        {
            while (m_next < cell)
                pass();
        }

        void pass()
        {
            m_offset += m_cells[m_next].length;
            ++m_next;
        }

        const std::vector<KeptCell> &m_cells;
        const QString &m_text;
        std::size_t m_next = 0;
        std::size_t m_end = 0;
        qsizetype m_offset = 0;
    };

    void writeRows()
    {
        KeptCells cells(m_cells, m_keptText);
        for (const KeptLine &line : m_lines) {
            writeRow(line, cells);
            if (m_pending.size() >= FlushSize)
                flush();
        }
    }

    void writeRow(const KeptLine &line, KeptCells &cells)
    {
        const QString &separator = m_options.separator;
        const std::vector<WideColumn> &columns = Columns();
        const TStructItemData &item = line.item->itemData();
        const QString &path = pathCell(line.item);
        const QStringView date = item.ResText.isEmpty() ? QStringView() : QStringView(item.ResText.first()).mid(4);
        const qsizetype separators = 1 + qsizetype(m_active.size()) + 2 * m_harmonicCount;
        TextCursor row(m_pending, path.size() + date.size() + line.textLength + separators * separator.size()
                                      + m_options.lineEnd.size());
        row.put(path);
        row.putCell(date, true);
        row.put(separator);
        cells.startLine(line);
        for (const ActiveColumn &active : m_active) {
            const std::uint32_t index = std::uint32_t(active.index);
            if (columns[index].cell != Cell::Harmonics) {
                row.put(cells.take(index));
                row.put(separator);
                continue;
            }
            // The U then the I values, as many as the table has columns for.
            const qsizetype kept = std::max(m_harmonicCount, line.harmonics);
            for (int half = 0; half < 2; ++half) {
                for (qsizetype i = 0; i < kept; ++i) {
                    const QStringView text = i < line.harmonics ? cells.take(index) : QStringView();
                    if (i < m_harmonicCount) {
                        row.put(text);
                        row.put(separator);
                    }
                }
            }
        }
        row.put(m_options.lineEnd);
    }

    // The path cell with its separator; the items of one parent share it.
    const QString &pathCell(const StructTreeItem *treeItem)
    {
        const StructTreeItem *parent = treeItem->parentItem();
        if (!m_pathParent || parent != m_pathParent) {
            m_pathParent = parent;
            m_pathCell.clear();
            appendCellText(m_pathCell, AncestorPathText(treeItem), true);
            m_pathCell += m_options.separator;
        }
        return m_pathCell;
    }

    static QString scopeText(const QList<TScope_Piont> &samples, bool voltage)
    {
        QString text;
        for (const TScope_Piont &sample : samples)
            text += (voltage ? sample.U.Value : sample.I.Value) + u'?';
        return text;
    }

    // Every point's value followed by "?".
    static void appendCurveText(QString &text, const TStructItemData &item, Cell cell)
    {
        if (!hasWholeCurve(item))
            return;
        const QList<TGraph_Piont> &points = item.GraphData_Solar.Points;
        switch (cell) {
        case Cell::CurveU: return appendEach(text, points, &TGraph_Piont::U);
        case Cell::CurveI: return appendEach(text, points, &TGraph_Piont::I);
        case Cell::CurveUstc: return appendEach(text, points, &TGraph_Piont::Ustc);
        case Cell::CurveIstc: return appendEach(text, points, &TGraph_Piont::Istc);
        default: break;
        }
        const TResultValue TGraph_Piont::*power = cell == Cell::CurveP ? &TGraph_Piont::P : &TGraph_Piont::Pstc;
        for (const TGraph_Piont &point : points) {
            const TResultValue &value = point.*power;
            ExportValue::appendNormalized(text, value.Value, value.Unit);
            text += u'?';
        }
    }

    static void appendEach(QString &text, const QList<TGraph_Piont> &points, TResultValue TGraph_Piont::*field)
    {
        qsizetype room = 0;
        for (const TGraph_Piont &point : points)
            room += (point.*field).Value.size() + 1;
        TextCursor cursor(text, room);
        for (const TGraph_Piont &point : points) {
            cursor.put((point.*field).Value);
            cursor.put(u"?");
        }
    }

    // Rows are encoded and written in blocks, not one by one.
    void flush()
    {
        if (m_error.isEmpty() && !m_pending.isEmpty()) {
            const QByteArray bytes = m_encoder.encode(m_pending);
            if (m_out.write(bytes) != bytes.size())
                m_error = m_out.errorString();
        }
        m_pending.resize(0);  // keeps its buffer for the next block
    }

    static constexpr qsizetype FlushSize = 1 << 15;

    StructureDocument &m_document;
    QIODevice &m_out;
    const Options &m_options;
    CodePage::Encoder m_encoder;
    bool m_wholeResultDirty = true;
    std::vector<GroupView> m_groupViews;
    QString m_viewedCode;  // of m_groupViews
    std::vector<char> m_columnFlags;  // the column was present in some line
    std::vector<char> m_groupFlags;   // the group may be written
    qsizetype m_harmonicCount = 0;
    std::vector<KeptLine> m_lines;
    std::vector<KeptCell> m_cells;
    QString m_keptText;  // the texts of m_cells, one after the other
    std::vector<ActiveColumn> m_active;
    QString m_error;
    QString m_pending;  // rows not yet written
    const StructTreeItem *m_pathParent = nullptr;
    QString m_pathCell;
};

}

QString AncestorPathText(const StructTreeItem *item)
{
    QString text;
    for (const StructTreeItem *parent = item ? item->parentItem() : nullptr; parent && parent->level() > 0;
         parent = parent->parentItem())
        text.prepend(parent->itemData().Name + u'\\');
    text.chop(1);
    return text;
}

QString Write(StructureDocument &document, QIODevice &out, const Options &options)
{
    return TableWriter(document, out, options).run();
}

QString WriteFile(StructureDocument &document, const QString &path, const Options &options)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    QString error = Write(document, file, options);
    if (!file.flush() && error.isEmpty())
        error = file.errorString();
    file.close();
    return error;
}

}
