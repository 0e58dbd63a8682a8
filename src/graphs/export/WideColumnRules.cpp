/*
 * Applies the column table to one decoded line: which text a column reads, whether the line makes
 * the column present, and what its header says. GroupViews::show has to run for a line before
 * IsPresent is asked about it, because the group's view carries the code match and the
 * sub-function. SourceTextPlaces gives callers a cheap way to rule out a column with an empty text
 * before they go through those rules.
 */
#include "graphs/export/WideColumnRules.h"

#include "common/LangText.h"
#include "common/StructItem.h"
#include "graphs/export/ExportValue.h"

#include <QRegularExpression>

namespace WideTable {

namespace {

int subFunction(const WideGroup &group, const TResultsData &data)
{
    // A group without a reader counts as sub-function 0, which AnySub contains.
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

// "{key}" in a label stands for the language text of the key.
QString expandLabel(const char *label)
{
    static const QRegularExpression keyPattern(QStringLiteral("\\{([^}]+)\\}"));
    QString text = QString::fromUtf8(label);
    QString result;
    qsizetype last = 0;
    // For "  Uln [{Unit_V}]" the part up to the brace is copied, the text of Unit_V is added and
    // last moves behind the closing brace, so the final mid() adds "]".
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

}

const QString &SourceText(const WideColumn &column, const TResultsData &data)
{
    // Returned by reference, so the fallback must outlive the call.
    static const QString none;
    if (column.value)
        return column.value(data).Value;
    return column.text ? column.text(data) : none;
}

bool Holds(std::uint8_t tests, const QString &text)
{
    // The tests are bits and one match is enough. NotPlainR is not handled here because it asks
    // about the record, not the text; IsPresent checks it.
    return ((tests & IsDash) && text == QLatin1String("-"))
        || ((tests & IsFiller) && ExportValue::isFiller(text))
        || ((tests & BeginsFiller) && ExportValue::beginsWithFiller(text))
        || ((tests & HoldsFiller) && ExportValue::containsFiller(text))
        || ((tests & IsNoFuse) && text == QLatin1String("*F"));
}

bool IsMadeOfSourceText(Cell cell)
{
    // Depends on the order of the enum: a new cell kind made of source text must stand before
    // Harmonics.
    return cell < Cell::Harmonics;
}

bool IsCurve(Cell cell)
{
    return cell >= Cell::CurveU && cell <= Cell::CurvePstc;
}

bool HasWholeCurve(const TStructItemData &item)
{
    const TGraphData_Solar &curve = item.GraphData_Solar;
    // A curve whose points do not match its count is treated as no curve.
    return curve.PointCount > 0 && curve.Points.size() == curve.PointCount;
}

const std::vector<std::ptrdiff_t> &SourceTextPlaces()
{
    static const std::vector<std::ptrdiff_t> places = [] {
        // The accessors return references into the result, so an address within this probe minus
        // its start is an offset that fits every TResultsData. A column without a source gets -1,
        // since SourceText would answer with a text outside the probe.
        static const TResultsData probe;
        const char *const start = reinterpret_cast<const char *>(&probe);
        std::vector<std::ptrdiff_t> found;
        for (const WideColumn &column : Columns())
            found.push_back(IsMadeOfSourceText(column.cell) && (column.value || column.text)
                                ? reinterpret_cast<const char *>(&SourceText(column, probe)) - start
                                : -1);
        return found;
    }();
    return places;
}

void GroupViews::show(const TResultsData &data)
{
    const std::vector<WideGroup> &groups = Groups();
    // The size test makes the first call fill the flags even when the line's code is empty, like
    // the initial m_code.
    const bool sameCode = m_views.size() == groups.size() && data.Code == m_code;
    m_views.resize(groups.size());
    for (size_t g = 0; g < groups.size(); ++g) {
        if (!sameCode)
            m_views[g].counts = countsLine(groups[g], data.Code);
        // Read for each line, as lines of one code can differ in sub-function.
        m_views[g].sub = subFunction(groups[g], data);
    }
    m_code = data.Code;
}

bool IsPresent(const WideColumn &column, const GroupView &group, const TResultsData &data,
               const TStructItemData &item)
{
    if (!group.counts || !inSet(column.presentSubs, group.sub))
        return false;
    // Decided before the text rule, which would reject a curve column without a source text.
    // Harmonics and scope columns do go through the text rule.
    if (IsCurve(column.cell))
        return HasWholeCurve(item);
    const QString &text = SourceText(column, data);
    if (text.isEmpty() || Holds(column.notPresentWhen, text))
        return false;
    return !(column.notPresentWhen & NotPlainR) || data.Funct_ISO.Mode == 1;
}

QString HeaderText(const WideColumn &column)
{
    return groupPrefix(Groups()[size_t(column.group)]) + expandLabel(column.label);
}

}
