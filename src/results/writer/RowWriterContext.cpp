#include "results/writer/RowWriterContext.h"

#include "common/StructItem.h"
#include "common/results/ResultsData.h"
#include "results/writer/KeptRows.h"

RowWriterContext::RowWriterContext(const TResultsContext &results, TStructItemData &item, const WrapGeometry &wrap)
    : m_results(results), m_item(item), m_wrap(wrap), m_keptRows(KeptRows::ofThisThread())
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
    m_item.ResText.append(m_keptRows.share(row));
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
