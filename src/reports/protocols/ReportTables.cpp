/*
 * Turns the stored rows of a protocol into the texts of the three report tables and writes typed
 * cells back. The page kind and the table select a row kind, which selects row indexes; each index
 * travels hidden in the row's number cell, while the column map picks the stored cells. On the way
 * back ReadRowMarker recovers the index and StoreTableCell uses the same column map, so a text
 * returns to the cell it was read from.
 */
#include "reports/protocols/ReportTables.h"

#include "common/LangText.h"
#include "common/ProtocolData.h"
#include "reports/protocols/TaggedCellText.h"

namespace {

struct TableInfo
{
    int columns;
    const char *upperPrefix;
    const char *lowerPrefix;
};

// The column count includes the number column 0. It must agree with CellOfColumn, which has to map
// every column from 1 to the count minus one.
TableInfo Info(ReportTable table)
{
    switch (table) {
    case ReportTable::Fuse: return {18, "GlavaF", "GlavaFE"};
    case ReportTable::RCD: return {9, "GlavaR", "GlavaRE"};
    case ReportTable::LigtnRod: return {10, "GlavaL", "GlavaLE"};
    }
    return {0, "", ""};
}

// Column 3 of the fuse table has the upper key "GlavaF3_0" and the lower key "GlavaFE3_0".
QString HeaderKey(const char *prefix, int column)
{
    return QLatin1String(prefix) + QString::number(column) + QStringLiteral("_0");
}

constexpr int RowLinkBase = 5000;

template <typename Rows>
QList<int> RowsOfKind(const Rows &rows, int kind)
{
    QList<int> shown;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].RowKind == kind)
            shown.append(i);
    return shown;
}

}

int ReportTableColumns(ReportTable table)
{
    return Info(table).columns;
}

QString UpperHeaderText(ReportTable table, int column)
{
    QString text = LangText(HeaderKey(Info(table).upperPrefix, column));
    // ParseTaggedCell splits a cell into lines at carriage returns, so each "$" becomes a line
    // break in the grid.
    text.replace(QLatin1Char('$'), QLatin1Char('\r'));
    return text;
}

QString LowerHeaderText(ReportTable table, int column)
{
    return LangText(HeaderKey(Info(table).lowerPrefix, column));
}

// The shown order differs from the stored order: fuse column 11 reads cell 12, and the last fuse
// column, 17, goes back to cell 10.
std::optional<int> CellOfColumn(ReportTable table, int c)
{
    switch (table) {
    case ReportTable::Fuse:
        if (c >= 1 && c <= 10)
            return c - 1;
        if (c >= 11 && c <= 16)
            return c + 1;
        if (c == 17)
            return 10;
        break;
    case ReportTable::RCD:
        if (c == 1)
            return 11;
        if (c >= 2 && c <= 7)
            return c + 10;
        if (c == 8)
            return 10;
        break;
    case ReportTable::LigtnRod:
        if (c >= 1 && c <= 9)
            return c - 1;
        break;
    }
    return std::nullopt;
}

// Row 3 with array index 7 gives "3", the tag and "5007". The added 5000 keeps the link at four
// digits for indexes 0 to 4999, which matches the tag's argument 4, the number of characters to
// hide.
QString RowMarker(int rowNumber, int arrayIndex)
{
    return QString::number(rowNumber) + CellTagByte + QLatin1Char('H') + QChar(4)
           + QString::number(arrayIndex + RowLinkBase);
}

RowLink ReadRowMarker(const QString &numberCell)
{
    const qsizetype at = numberCell.indexOf(QString(CellTagByte) + QLatin1Char('H'));
    if (at < 0)
        return {};
    bool ok = false;
    // Skips the three tag characters and reads all the rest as one number, so nothing may follow
    // the marker in the cell.
    const int link = numberCell.mid(at + 3).toInt(&ok);
    if (!ok)
        return {MarkerResult::NotANumber, -1};
    // A link below 5000 gives a negative index here; StoreTableCell refuses it.
    return {MarkerResult::Index, link - RowLinkBase};
}

int ShownRowKind(int pageKind, ReportTable table)
{
    switch (table) {
    case ReportTable::Fuse:
        return pageKind == 5 ? rtBlock : pageKind == 4 ? rtFuse : 0;
    case ReportTable::RCD:
        return pageKind == 4 ? rtRCD : 0;
    case ReportTable::LigtnRod:
        return pageKind == 6 ? trLigRod : 0;
    }
    return 0;
}

QList<int> ShownRows(const TProtocolData &report, int pageKind, ReportTable table)
{
    const int kind = ShownRowKind(pageKind, table);
    if (kind == 0)
        return {};
    // For this table the row kind only tells whether the page shows it; RowKind of the rows is not
    // tested.
    if (table == ReportTable::LigtnRod) {
        // The lightning-rod table shows every row of the item's lightning-rod array.
        QList<int> all;
        for (int i = 0; i < report.LightnRodData.ProArrVals.size(); ++i)
            all.append(i);
        return all;
    }
    return RowsOfKind(report.BlockData.ProArrVals, kind);
}

QList<QStringList> TableRowTexts(const TProtocolData &report, int pageKind, ReportTable table)
{
    QList<QStringList> texts;
    const int columns = ReportTableColumns(table);
    int number = 0;
    for (int index : ShownRows(report, pageKind, table)) {
        QStringList row;
        row.reserve(columns);
        row.append(RowMarker(++number, index));
        for (int column = 1; column < columns; ++column) {
            // The optional can be read unchecked because CellOfColumn maps every column from 1 up
            // to the table's column count.
            const int cell = *CellOfColumn(table, column);
            row.append(table == ReportTable::LigtnRod ? report.LightnRodData.ProArrVals[index].Cells[std::size_t(cell)]
                                                      : report.BlockData.ProArrVals[index].Cells[std::size_t(cell)]);
        }
        texts.append(row);
    }
    return texts;
}

bool StoreTableCell(TProtocolData &report, ReportTable table, int arrayIndex, int column, const QString &text)
{
    // Column 0 has no cell, so the number text with its marker cannot be stored as data.
    const std::optional<int> cell = CellOfColumn(table, column);
    if (!cell || arrayIndex < 0)
        return false;
    if (table == ReportTable::LigtnRod) {
        if (arrayIndex >= report.LightnRodData.ProArrVals.size())
            return false;
        report.LightnRodData.ProArrVals[arrayIndex].Cells[std::size_t(*cell)] = text;
    } else {
        if (arrayIndex >= report.BlockData.ProArrVals.size())
            return false;
        report.BlockData.ProArrVals[arrayIndex].Cells[std::size_t(*cell)] = text;
    }
    return true;
}
