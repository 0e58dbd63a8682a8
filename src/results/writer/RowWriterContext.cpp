#include "results/writer/RowWriterContext.h"

#include "common/StructItem.h"
#include "common/results/ResultsData.h"
#include "results/writer/KeptRows.h"

#include <cstring>

namespace {

// Equal texts, compared in place: this runs for nearly every row written.
bool SameText(const QString &a, const QString &b)
{
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(QChar)) == 0;
}

}

RowWriterContext::RowWriterContext(const TResultsContext &results, TStructItemData &item, const WrapGeometry &wrap,
                                   QStringList *lastRows)
    : m_results(results), m_item(item), m_wrap(wrap), m_keptRows(KeptRows::ofThisThread()), m_lastRows(lastRows)
{
}

const TResultsData &RowWriterContext::results() const
{
    return m_results.ResultsData;
}

const QString &RowWriterContext::code() const
{
    return m_results.ResultsData.Code;
}

const QString &RowWriterContext::variantName() const
{
    return m_results.VariantName;
}

void RowWriterContext::addRow(const QString &row)
{
    // A writer mostly writes the rows of its last call again (titles, limits,
    // empty values): the row at the same place is compared before the kept
    // rows are searched. Only the first rows of a call are remembered.
    constexpr qsizetype MaxLastRows = 32;
    const qsizetype at = m_rowsAdded++;
    const bool remembered = m_lastRows && at < m_lastRows->size();
    if (remembered && SameText(m_lastRows->at(at), row)) {
        m_item.ResText.append(m_lastRows->at(at));
        return;
    }
    const QString kept = m_keptRows.share(row);
    if (remembered)
        (*m_lastRows)[at] = kept;
    else if (m_lastRows && at == m_lastRows->size() && at < MaxLastRows)
        m_lastRows->append(kept);
    m_item.ResText.append(kept);
}

QString &RowWriterContext::rowBuffer()
{
    return m_keptRows.emptyBuffer();
}

void RowWriterContext::addRows(const QStringList &rows)
{
    m_item.ResText.append(rows);
}

void RowWriterContext::addRowIfAny(const QString &row)
{
    if (!row.isEmpty())
        addRow(row);
}

void RowWriterContext::addWrappedRows(const QString &prefix, const QString &text)
{
    m_item.ResText.append(WrappedTextRows(code(), prefix, text, m_wrap));
}

QStringList RowWriterContext::wrappedLines(const QString &text) const
{
    return WrapInspectionText(text, m_wrap);
}
