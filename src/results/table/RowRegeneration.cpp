/*
 * Rebuilds an item's result rows from its stored lines. The old rows are filtered first, so that
 * only those no stored line can produce remain; then each line beginning with "F" is decoded into
 * the item and its markup written before the next line is read. The block count comes last because
 * it describes the finished rows.
 */
#include "results/table/RowRegeneration.h"

#include "document/DocumentServices.h"
#include "document/StructureDocument.h"
#include "results/table/ResultsTable.h"

#include <QSet>

QString StoredLineCode(const QString &line)
{
    if (!line.startsWith(QLatin1String("F;")))
        return QString();
    // The search starts behind "F;": in "F;201;5" the next ";" is at 5, giving "201", while
    // "F;201" has none and gives the rest.
    const int end = int(line.indexOf(QLatin1Char(';'), 2));
    return end < 0 ? line.mid(2) : line.mid(2, end - 2);
}

QStringList RowsKeptOnRegeneration(const TStructItemData &item)
{
    static const QSet<QString> writesOwnDate = {"201", "202", "204", "206", "207"};
    const bool keepDates = item.FP_String.isEmpty() || !writesOwnDate.contains(StoredLineCode(item.FP_String.first()));
    QStringList kept;
    for (const QString &row : item.ResText) {
        const bool dateRow = row.startsWith(QLatin1String("X#PD"));
        if ((dateRow && keepDates) || row.startsWith(QLatin1String("X#PN")) || row.startsWith(QLatin1Char('D'))
            || row.startsWith(QLatin1Char('A')))
            kept.append(row);
    }
    return kept;
}

void RegenerateResultRows(StructureDocument &document, TStructItemData &item)
{
    item.ResText = RowsKeptOnRegeneration(item);
    const DocumentServices &services = Services();
    // Iterates over a copy, since the item itself is handed to the decoder for writing during the
    // loop.
    for (const QString &line : QStringList(item.FP_String)) {
        if (!line.startsWith(QLatin1Char('F')))
            continue;
        services.decoding->decodeResultRecord(document, line, item.ProtVer, item);
        services.presentation->writeResultMarkup(document, item);
    }
    item.ExtraTableRows = ResultsTable::BlockCountOf(item);
}
