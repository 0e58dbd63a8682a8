/*
 * Turns the results table into two-column delimited text and writes it to a file. TableText
 * renders into the caller's grid, header in row 0 and table below, and then joins the grid's rows;
 * ExportTableText encodes that text and writes it in one piece. The grid is working space, so its
 * former content is lost once TableText runs.
 */
#include "graphs/export/DelimitedExport.h"

#include "common/LangText.h"
#include "platform/CodePage.h"
#include "results/render/ClipboardGrid.h"
#include "results/table/ResultsTable.h"
#include "results/table/TableCopy.h"

#include <QFile>

namespace DelimitedExport {

namespace {

QString quotedWhenNeeded(const QString &cell, QChar delimiter)
{
    const bool needsQuotes = cell.contains(delimiter) || cell.contains(u'"') || cell.contains(u'\r')
        || cell.contains(u'\n');
    if (!needsQuotes)
        return cell;
    // Inner quotes are doubled before the outer pair is added, which must stay single: 3"; 4
    // becomes "3""; 4".
    QString quoted = cell;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}

QChar delimiterCharacter(Delimiter delimiter)
{
    return delimiter == Delimiter::Semicolon ? QChar(u';') : QChar(u'\t');
}

QString lineEndText(LineEnd lineEnd)
{
    switch (lineEnd) {
    case LineEnd::Cr: return QStringLiteral("\r");
    case LineEnd::Lf: return QStringLiteral("\n");
    default: return QStringLiteral("\r\n");
    }
}

QString TableText(const ResultsTable &table, int level, QChar delimiter, const QString &lineEnd,
                  ClipboardGrid &grid)
{
    grid.reset();
    if (table.NumberedItems == 0)
        return QString();
    grid.setCell(0, 0, LangText(QStringLiteral("No_3")));
    grid.setCell(1, 0, LangText(QStringLiteral("Results_10")));
    // The header takes row 0, so the table is rendered from row 1. The loop below relies on this
    // count covering the header and the rendered rows.
    grid.ClipRowCount = 1;
    RenderRowsToGrid(table, level, 1, table.TableRowCount, 0, 1, grid);

    QString text;
    for (int row = 0; row < grid.ClipRowCount; ++row) {
        if (row > 0)
            text += lineEnd;
        text += quotedWhenNeeded(grid.cell(0, row), delimiter);
        text += delimiter;
        text += quotedWhenNeeded(grid.cell(1, row), delimiter);
    }
    return text;
}

QString ExportTableText(const ResultsTable &table, int level, const QString &path, QChar delimiter,
                        const QString &lineEnd, const QString &codePage, ClipboardGrid &grid)
{
    // Opening empties an existing file before the text is built. If it fails, the grid has not
    // been touched.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    const QByteArray bytes = CodePage::encode(TableText(table, level, delimiter, lineEnd, grid), codePage);
    // write may only fill QFile's buffer, so a full disk can first show up in flush.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    return QString();
}

}
