#include "graphs/export/WideResultTable.h"

#include "document/StructTreeItem.h"
#include "document/StructureDocument.h"
#include "graphs/export/ExportValue.h"
#include "graphs/export/WideColumns.h"
#include "platform/CodePage.h"
#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeResultRecord.h"

#include "common/LangText.h"

#include <QFile>
#include <QIODevice>
#include <QRegularExpression>
#include <QStringEncoder>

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

void viewGroups(const TResultsData &data, std::vector<GroupView> &views)
{
    const std::vector<WideGroup> &groups = Groups();
    views.resize(groups.size());
    for (size_t g = 0; g < groups.size(); ++g)
        views[g] = {countsLine(groups[g], data.Code), subFunction(groups[g], data)};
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

// TAB, CR and LF would split a cell or a row: a cell keeps a blank in their place.
void appendCellText(QString &row, QStringView cell, bool dotsToCommas)
{
    const qsizetype start = row.size();
    row += cell;
    QChar *c = row.data() + start;
    QChar *const end = row.data() + row.size();
    for (; c != end; ++c) {
        const char16_t u = c->unicode();
        if (u == u'\t' || u == u'\r' || u == u'\n')
            *c = u' ';
        else if (dotsToCommas && u == u'.')
            *c = u',';
    }
}

struct ActiveColumn
{
    const WideColumn *column;
    QString header;  // for the harmonics: the U header part
};

class TableWriter
{
public:
    TableWriter(StructureDocument &document, QIODevice &out, const Options &options)
        : m_document(document)
        , m_out(out)
        , m_options(options)
        , m_codePage(document.CodePageName.isEmpty() ? QString::fromLatin1(CodePage::DefaultName)
                                                     : document.CodePageName)
        , m_encoder(CodePage::isKnown(m_codePage) ? m_codePage.toLatin1().constData() : CodePage::DefaultName,
                    QStringConverter::Flag::Stateless)
    {
    }

    QString run()
    {
        const std::uint8_t corrupt = m_document.DataCorrupt;
        findPresentColumns();
        if (m_options.numberedItemCount != 0) {
            m_pending = headerLine();
            writeRows();
            flush();
        }
        m_document.DataCorrupt = corrupt;  // the reader reported unknown content already
        return m_error;
    }

private:
    // Each row sees only its own line: the record the line before wrote is
    // emptied first (the decoder itself resets only the record of the new line).
    // The item is not handed to the decoder: its PV curve was decoded when the
    // document was read, and rebuilding it for every line would cost far more
    // than the whole table.
    void decode(const QString &line, TStructItemData &item)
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

    template <typename Visit>
    void forEachExportedLine(bool measurementItemsOnly, Visit visit)
    {
        m_wholeResultDirty = true;  // whatever was decoded before the pass
        for (StructTreeItem *treeItem : m_document.tlTreeList.itemsInTreeOrder()) {
            TStructItemData &item = treeItem->itemData();
            if (item.TableRow == 0 || item.FP_String.isEmpty())
                continue;
            if (measurementItemsOnly && !IsMeasurementType(item.Type))
                continue;
            const QStringList lines = item.FP_String;
            for (const QString &line : lines) {
                decode(line, item);
                visit(treeItem, item);
            }
        }
    }

    void findPresentColumns()
    {
        const std::vector<WideGroup> &groups = Groups();
        const std::vector<WideColumn> &columns = Columns();
        std::vector<char> columnFlags(columns.size(), 0);
        std::vector<char> groupFlags(groups.size(), 0);
        for (size_t g = 0; g < groups.size(); ++g)
            groupFlags[g] = groups[g].groupSubs == AnySub;

        forEachExportedLine(false, [&](StructTreeItem *, TStructItemData &item) {
            const TResultsData &data = m_document.ResultsData;
            viewGroups(data, m_groupViews);
            for (size_t g = 0; g < groups.size(); ++g)
                if (!groupFlags[g] && m_groupViews[g].counts && inSet(groups[g].groupSubs, m_groupViews[g].sub))
                    groupFlags[g] = 1;
            for (size_t c = 0; c < columns.size(); ++c)
                if (!columnFlags[c] && isPresent(columns[c], m_groupViews[columns[c].group], data, item))
                    columnFlags[c] = 1;
            if (!data.Funct_POWER.HarmonicCount.isEmpty())
                m_harmonicCount = std::max<qsizetype>(m_harmonicCount, data.Funct_POWER.Harmonics.size());
        });

        for (size_t c = 0; c < columns.size(); ++c)
            if (columnFlags[c] && groupFlags[columns[c].group])
                m_active.push_back({&columns[c], groupPrefix(groups[columns[c].group]) + expandLabel(columns[c].label)});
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
            if (active.column->cell != Cell::Harmonics) {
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
        QString &row = m_pending;
        forEachExportedLine(true, [&](StructTreeItem *treeItem, TStructItemData &item) {
            row += pathCell(treeItem);
            if (!item.ResText.isEmpty())
                appendCellText(row, QStringView(item.ResText.first()).mid(4), true);
            row += m_options.separator;
            viewGroups(m_document.ResultsData, m_groupViews);
            for (const ActiveColumn &active : m_active)
                addCells(row, *active.column, item);
            row += m_options.lineEnd;
            if (row.size() >= FlushSize)
                flush();
        });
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

    void addCell(QString &row, const QString &text)
    {
        appendCellText(row, text, true);
        row += m_options.separator;
    }

    void addCells(QString &row, const WideColumn &column, const TStructItemData &item)
    {
        const TResultsData &data = m_document.ResultsData;
        const bool filled = inSet(column.cellSubs, m_groupViews[column.group].sub);
        switch (column.cell) {
        case Cell::Harmonics:
            addHarmonics(row, filled ? &data.Funct_POWER.Harmonics : nullptr);
            return;
        case Cell::ScopeU:
        case Cell::ScopeI:
            addCell(row, filled ? scopeText(data.Funct_POWER.Scope, column.cell == Cell::ScopeU) : QString());
            return;
        default:
            break;
        }
        if (isCurve(column.cell)) {
            addCell(row, filled ? curveText(item, column.cell) : QString());
            return;
        }
        const QString &text = sourceText(column, data);
        if (!filled || holds(column.emptyWhen, text)) {
            row += m_options.separator;
            return;
        }
        switch (column.cell) {
        case Cell::BaseUnits:
            addCell(row, ExportValue::normalized(text, column.value(data).Unit));
            break;
        case Cell::SecondsToMs:
            addCell(row, ExportValue::secondsToMs(text, column.value(data).Unit));
            break;
        case Cell::WithoutPercent:
            addCell(row, ExportValue::withoutPercentSign(text));
            break;
        case Cell::RcdTypeLetters:
            addCell(row, ExportValue::rcdTypeLetters(text));
            break;
        default:
            addCell(row, text);
            break;
        }
    }

    void addHarmonics(QString &row, const QList<THarmonic_Piont> *harmonics)
    {
        const qsizetype have = harmonics ? harmonics->size() : 0;
        for (qsizetype i = 0; i < m_harmonicCount; ++i)
            addCell(row, i < have ? harmonics->at(i).U.Value : QString());
        for (qsizetype i = 0; i < m_harmonicCount; ++i)
            addCell(row, i < have ? harmonics->at(i).I.Value : QString());
    }

    static QString scopeText(const QList<TScope_Piont> &samples, bool voltage)
    {
        QString text;
        for (const TScope_Piont &sample : samples)
            text += (voltage ? sample.U.Value : sample.I.Value) + u'?';
        return text;
    }

    static QString curveText(const TStructItemData &item, Cell cell)
    {
        if (!hasWholeCurve(item))
            return QString();
        QString text;
        for (const TGraph_Piont &point : item.GraphData_Solar.Points) {
            switch (cell) {
            case Cell::CurveU: text += point.U.Value; break;
            case Cell::CurveI: text += point.I.Value; break;
            case Cell::CurveP: text += ExportValue::normalized(point.P.Value, point.P.Unit); break;
            case Cell::CurveUstc: text += point.Ustc.Value; break;
            case Cell::CurveIstc: text += point.Istc.Value; break;
            default: text += ExportValue::normalized(point.Pstc.Value, point.Pstc.Unit); break;
            }
            text += u'?';
        }
        return text;
    }

    // Rows are encoded and written in blocks, not one by one.
    void flush()
    {
        if (m_error.isEmpty() && !m_pending.isEmpty()) {
            const QByteArray bytes = m_encoder.isValid() ? QByteArray(m_encoder.encode(m_pending))
                                                         : CodePage::encode(m_pending, m_codePage);
            if (m_out.write(bytes) != bytes.size())
                m_error = m_out.errorString();
        }
        m_pending.resize(0);  // keeps its buffer for the next block
    }

    static constexpr qsizetype FlushSize = 1 << 15;

    StructureDocument &m_document;
    QIODevice &m_out;
    const Options &m_options;
    QString m_codePage;
    QStringEncoder m_encoder;  // one for the whole table: opening a converter per row costs more than the row
    std::vector<ActiveColumn> m_active;
    qsizetype m_harmonicCount = 0;
    bool m_wholeResultDirty = true;
    std::vector<GroupView> m_groupViews;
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
