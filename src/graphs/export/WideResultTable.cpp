/*
 * Writes one table with a row for each result line of the numbered measurement items, working in
 * two passes. The first decodes every line once, marks the columns and groups that occur and keeps
 * the cell texts. Then the columns are chosen, and the second pass writes header and rows from the
 * kept cells without decoding again. Kept cells are read back as a stream, so rows and columns
 * have to be written in the order they were kept. Decoding uses the document's shared ResultsData
 * and replaces what it held. Errors come back as text, empty on success.
 */
#include "graphs/export/WideResultTable.h"

#include "document/StructTreeItem.h"
#include "document/StructureDocument.h"
#include "graphs/export/ExportValue.h"
#include "graphs/export/WideColumnRules.h"
#include "graphs/export/WideKeptCells.h"
#include "graphs/export/WideRowText.h"
#include "platform/CodePageEncoder.h"
#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeResultRecord.h"

#include "common/LangText.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <vector>

namespace WideResultTable {

namespace {

using namespace WideTable;

// The chosen columns stand in rising index order, which KeptCells::Reader::take needs.
struct ActiveColumn
{
    int index;       // in Columns()
    QString header;  // unused for the harmonics: they have a header per value
};

// Good for one run(): flags, kept cells, chosen columns and the error gather up and are not reset.
// The document, device and options are held by reference and must outlive it.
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
        // With a count of 0 the device receives nothing, not even the header, and the returned
        // error is empty.
        if (m_options.numberedItemCount != 0) {
            // The header starts the pending text and is encoded together with the first rows.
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
            // data.Code still names the line before at this point, and that tells which record to
            // empty. It may be cleared only after this lookup.
            registry.clearResults(data, registry.find(data.Code));
        }
        // Keeps the code of the line before from passing for this line's when the decoder sets
        // none.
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
        // Groups without a sub-function condition are admitted at once. The others wait until
        // readLine meets a fitting line; gCont, for example, needs sub-function 0 under code 56 or
        // 103.
        for (size_t g = 0; g < groups.size(); ++g)
            m_groupFlags[g] = groups[g].groupSubs == AnySub;

        m_wholeResultDirty = true;  // whatever was decoded before
        for (StructTreeItem *treeItem : m_document.tlTreeList.itemsInTreeOrder()) {
            const TStructItemData &item = treeItem->itemData();
            // Items without a table number or without result lines add neither columns nor rows.
            if (item.TableRow == 0 || item.FP_String.isEmpty())
                continue;
            const bool measurement = IsMeasurementType(item.Type);
            const QStringList lines = item.FP_String;
            for (const QString &line : lines) {
                decode(line, item);
                // Opened before readLine, because the cells kept there are added to the last
                // entry.
                if (measurement)
                    m_kept.startLine(treeItem);
                readLine(item, measurement);
            }
        }
    }

    void readLine(const TStructItemData &item, bool keepCells)
    {
        const std::vector<WideGroup> &groups = Groups();
        const std::vector<WideColumn> &columns = Columns();
        const TResultsData &data = m_document.ResultsData;
        // Has to follow decode and come before the loops below, which read this line's views.
        m_groupViews.show(data);
        for (size_t g = 0; g < groups.size(); ++g)
            if (!m_groupFlags[g] && m_groupViews[g].counts && inSet(groups[g].groupSubs, m_groupViews[g].sub))
                m_groupFlags[g] = 1;
        // The longest list sets the number of harmonic columns: lines with 5 and 8 harmonics give
        // 8 for U and 8 for I. A list whose HarmonicCount is empty is not counted here, though its
        // cells may still be kept.
        if (!data.Funct_POWER.HarmonicCount.isEmpty())
            m_harmonicCount = std::max<qsizetype>(m_harmonicCount, data.Funct_POWER.Harmonics.size());
        const std::vector<std::ptrdiff_t> &places = SourceTextPlaces();
        // Runs in rising column order, so the cells of a line are stored in the order the reader
        // expects.
        for (size_t c = 0; c < places.size(); ++c) {
            // Most columns have no text in a line: neither present nor a cell.
            if (places[c] >= 0 && HasEmptyTextAt(data, places[c]))
                continue;
            const WideColumn &column = columns[c];
            const GroupView &group = m_groupViews[column.group];
            // Once marked, a column is not tested again. Keeping a cell follows its own rule
            // below, so a line can fill a cell in a column that only another line made present.
            if (!m_columnFlags[c] && IsPresent(column, group, data, item))
                m_columnFlags[c] = 1;
            if (keepCells && inSet(column.cellSubs, group.sub))
                keepCell(std::uint32_t(c), column, item);
        }
    }

    // Turns one column of the current line into kept text. Lists and curves are dealt with first,
    // as they do not depend on the source text; the second switch sees only a non-empty text that
    // none of the column's empty tests rejects.
    void keepCell(std::uint32_t index, const WideColumn &column, const TStructItemData &item)
    {
        const TResultsData &data = m_document.ResultsData;
        switch (column.cell) {
        // Empty values are kept too, because the position is the harmonic number. With U values
        // 230, empty and 5, leaving out the empty one would move the 5 from Uh2 to Uh1.
        case Cell::Harmonics: {
            const QList<THarmonic_Piont> &harmonics = data.Funct_POWER.Harmonics;
            for (const THarmonic_Piont &harmonic : harmonics)
                m_kept.keep(index, harmonic.U.Value, true);
            for (const THarmonic_Piont &harmonic : harmonics)
                m_kept.keep(index, harmonic.I.Value, true);
            // Counts harmonics, not cells: 8 harmonics give 16 cells and a count of 8.
            m_kept.setHarmonics(harmonics.size());
            return;
        }
        case Cell::ScopeU:
        case Cell::ScopeI:
            m_kept.keep(index, scopeText(data.Funct_POWER.Scope, column.cell == Cell::ScopeU));
            return;
        default:
            break;
        }
        if (IsCurve(column.cell)) {
            // The curve is built directly at the end of the shared text to spare a copy. endCell
            // measures it from this start, so nothing else may be kept in between.
            const qsizetype start = m_kept.text().size();
            appendCurveText(m_kept.text(), item, column.cell);
            m_kept.endCell(index, start);
            return;
        }
        const QString &text = SourceText(column, data);
        if (text.isEmpty() || Holds(column.emptyWhen, text))
            return;
        switch (column.cell) {
        // This case and SecondsToMs read the unit as well, so their columns need a value source,
        // not a plain text.
        case Cell::BaseUnits: {
            const qsizetype start = m_kept.text().size();
            ExportValue::appendNormalized(m_kept.text(), text, column.value(data).Unit);
            m_kept.endCell(index, start);
            break;
        }
        case Cell::SecondsToMs:
            m_kept.keep(index, ExportValue::secondsToMs(text, column.value(data).Unit));
            break;
        case Cell::WithoutPercent:
            m_kept.keep(index, ExportValue::withoutPercentSign(text));
            break;
        case Cell::RcdTypeLetters:
            m_kept.keep(index, ExportValue::rcdTypeLetters(text));
            break;
        default:
            m_kept.keep(index, text);
            break;
        }
    }

    void chooseColumns()
    {
        const std::vector<WideColumn> &columns = Columns();
        // Both flags must be set: a column that occurred stays out when its group's own condition
        // held for no line.
        for (size_t c = 0; c < columns.size(); ++c)
            if (m_columnFlags[c] && m_groupFlags[columns[c].group])
                m_active.push_back({int(c), HeaderText(columns[c])});
    }

    QString headerLine()
    {
        const TInstrumentData &instrument = m_document.InstrumentData;
        QString line;
        auto cell = [&](const QString &text) {
            // The separator follows every cell, the last one included; the rows do the same, so
            // header and rows have equally many.
            AppendCellText(line, text, false);
            line += m_options.separator;
        };
        // Heads the path column.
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

    void writeRows()
    {
        // One reader serves all rows, since it only moves forward through the kept cells.
        KeptCells::Reader cells(m_kept);
        for (const KeptCells::Line &line : m_kept.lines()) {
            writeRow(line, cells);
            // Tested after a whole row, so a block can pass the limit by less than one row.
            if (m_pending.size() >= FlushSize)
                flush();
        }
    }

    void writeRow(const KeptCells::Line &line, KeptCells::Reader &cells)
    {
        const QString &separator = m_options.separator;
        const std::vector<WideColumn> &columns = Columns();
        const TStructItemData &item = line.item->itemData();
        const QString &path = pathCell(line.item);
        // The date is the first result text from its fifth character on; a shorter text gives an
        // empty cell.
        const QStringView date = item.ResText.isEmpty() ? QStringView() : QStringView(item.ResText.first()).mid(4);
        // One separator after the date, one per chosen column and 2 N for the harmonics; the path
        // cell brings its own. The room can exceed what is written, since the harmonics column is
        // counted in both terms and textLength includes cells of columns that are not written.
        const qsizetype separators = 1 + qsizetype(m_active.size()) + 2 * m_harmonicCount;
        TextCursor row(m_pending, path.size() + date.size() + line.textLength + separators * separator.size()
                                      + m_options.lineEnd.size());
        row.put(path);
        row.putCell(date, true);
        row.put(separator);
        // Passes the cells the row before left untaken, such as those of unwritten columns behind
        // its last written one.
        cells.startLine(line);
        for (const ActiveColumn &active : m_active) {
            const std::uint32_t index = std::uint32_t(active.index);
            if (columns[index].cell != Cell::Harmonics) {
                // Empty when the line kept no cell for this column; the separator alone then keeps
                // the columns aligned.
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
        // The text depends only on the ancestors, so comparing the parent pointer is enough. A
        // null m_pathParent means nothing is cached yet.
        if (!m_pathParent || parent != m_pathParent) {
            m_pathParent = parent;
            m_pathCell.clear();
            AppendCellText(m_pathCell, AncestorPathText(treeItem), true);
            m_pathCell += m_options.separator;
        }
        return m_pathCell;
    }

    static QString scopeText(const QList<TScope_Piont> &samples, bool voltage)
    {
        QString text;
        // No samples give an empty text, which keep() then leaves out.
        for (const TScope_Piont &sample : samples)
            text += (voltage ? sample.U.Value : sample.I.Value) + u'?';
        return text;
    }

    // Every point's value followed by "?".
    static void appendCurveText(QString &text, const TStructItemData &item, Cell cell)
    {
        // Appending nothing makes endCell see length 0, so no cell is kept.
        if (!HasWholeCurve(item))
            return;
        const QList<TGraph_Piont> &points = item.GraphData_Solar.Points;
        switch (cell) {
        case Cell::CurveU: return appendEach(text, points, &TGraph_Piont::U);
        case Cell::CurveI: return appendEach(text, points, &TGraph_Piont::I);
        case Cell::CurveUstc: return appendEach(text, points, &TGraph_Piont::Ustc);
        case Cell::CurveIstc: return appendEach(text, points, &TGraph_Piont::Istc);
        default: break;
        }
        // The power cells remain. Unlike U and I, which are copied as stored, they are normalized
        // with their unit.
        const TResultValue TGraph_Piont::*power = cell == Cell::CurveP ? &TGraph_Piont::P : &TGraph_Piont::Pstc;
        for (const TGraph_Piont &point : points) {
            const TResultValue &value = point.*power;
            ExportValue::appendNormalized(text, value.Value, value.Unit);
            text += u'?';
        }
    }

    static void appendEach(QString &text, const QList<TGraph_Piont> &points, TResultValue TGraph_Piont::*field)
    {
        // Sums the room first so the text grows once. Each point needs one more character for the
        // "?": values of 3, 4 and 3 characters take 13.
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
        // After the first error nothing more is written, but the pending text is still emptied, so
        // the remaining rows do not pile up.
        if (m_error.isEmpty() && !m_pending.isEmpty()) {
            const QByteArray bytes = m_encoder.encode(m_pending);
            // A short write counts as a failure, just like -1.
            if (m_out.write(bytes) != bytes.size())
                m_error = m_out.errorString();
        }
        m_pending.resize(0);  // keeps its buffer for the next block
    }

    // In characters of the pending text before encoding: 32768.
    static constexpr qsizetype FlushSize = 1 << 15;

    StructureDocument &m_document;
    QIODevice &m_out;
    const Options &m_options;
    CodePage::Encoder m_encoder;
    bool m_wholeResultDirty = true;
    GroupViews m_groupViews;
    std::vector<char> m_columnFlags;  // the column was present in some line
    std::vector<char> m_groupFlags;   // the group may be written
    qsizetype m_harmonicCount = 0;
    KeptCells m_kept;
    std::vector<ActiveColumn> m_active;
    QString m_error;
    QString m_pending;  // rows not yet written
    const StructTreeItem *m_pathParent = nullptr;
    QString m_pathCell;
};

}

// Climbs from the parent and puts each name in front, so the outermost comes first. The item's own
// name is left out, and the climb ends at the first ancestor of level 0 or below: an item in B,
// itself in A at level 1, gives "A\B". A null item or one without such ancestors gives an empty
// text, on which chop(1) does nothing.
QString AncestorPathText(const StructTreeItem *item)
{
    QString text;
    for (const StructTreeItem *parent = item ? item->parentItem() : nullptr; parent && parent->level() > 0;
         parent = parent->parentItem())
        text.prepend(parent->itemData().Name + u'\\');
    text.chop(1);
    return text;
}

// The device must already be open for writing; it is neither flushed nor closed here.
QString Write(StructureDocument &document, QIODevice &out, const Options &options)
{
    return TableWriter(document, out, options).run();
}

QString WriteFile(StructureDocument &document, const QString &path, const Options &options)
{
    QFile file(path);
    // Replaces an existing file. Without the Text flag, the line ends chosen in the options reach
    // the file unchanged.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    QString error = Write(document, file, options);
    // Buffered bytes may fail only now, for instance on a full disk. An error from Write came
    // first and is the one reported.
    if (!file.flush() && error.isEmpty())
        error = file.errorString();
    file.close();
    return error;
}

}
