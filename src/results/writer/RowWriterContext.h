#pragma once

#include "results/writer/CheckListWrap.h"

#include <QString>
#include <QStringList>

class KeptRows;
struct TResultsContext;
struct TResultsData;
struct TStructItemData;

// What one call of the row writer works with: the record just decoded, the
// measurement item whose rows it appends to, and the document's wrap width
// and instrument variant. A family writer only appends rows.
class RowWriterContext
{
public:
    // lastRows (may be null): the rows the same writer wrote on its last call,
    // compared first and brought up to date by addRow.
    RowWriterContext(const TResultsContext &results, TStructItemData &item, const WrapGeometry &wrap,
                     QStringList *lastRows = nullptr);

    const TResultsData &results() const;
    const QString &code() const;
    // The market variant name of the document's instrument (exact comparison).
    const QString &variantName() const;
    TStructItemData &item() { return m_item; }
    const WrapGeometry &wrapGeometry() const { return m_wrap; }

    // Appends one row at the end of the item's mark-up rows; a row equal to
    // one written before shares its text (see KeptRows).
    void addRow(const QString &row);
    // Appends rows at the end of the item's mark-up rows.
    void addRows(const QStringList &rows);
    // An empty buffer to build a row in before addRow (valid until the next call).
    QString &rowBuffer();
    // Appends a row unless it is empty (optional rows such as the System row).
    void addRowIfAny(const QString &row);

    // Word-wraps an inspection text to the table width and appends its rows
    // (prefix for the first line, the continuation prefix for the others).
    void addWrappedRows(const QString &prefix, const QString &text);
    // The lines of an inspection text word-wrapped to the table width.
    QStringList wrappedLines(const QString &text) const;

private:
    const TResultsContext &m_results;
    TStructItemData &m_item;
    WrapGeometry m_wrap;
    KeptRows &m_keptRows;
    QStringList *m_lastRows;
    qsizetype m_rowsAdded = 0;
};
