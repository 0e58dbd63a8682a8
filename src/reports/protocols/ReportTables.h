#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct TProtocolData;

// The three tables of the PRO report (fuse, RCD, lightning rod): their header
// texts, the map from table columns to row cells, which rows a table page
// shows, and the hidden marker that links a screen row to its stored row.

enum class ReportTable { Fuse, RCD, LigtnRod };

int ReportTableColumns(ReportTable table);
// Upper header text of a column ("$" starts a new line) and the lower one, as is.
QString UpperHeaderText(ReportTable table, int column);
QString LowerHeaderText(ReportTable table, int column);

// The row cell shown in a column; none for the number column 0 and columns beyond.
std::optional<int> CellOfColumn(ReportTable table, int column);

// The number cell of a data row: the row number, then a hidden tag carrying
// the row's index in the item's row array plus 5000.
QString RowMarker(int rowNumber, int arrayIndex);

enum class MarkerResult { None, NotANumber, Index };
struct RowLink
{
    MarkerResult result = MarkerResult::None;
    int arrayIndex = -1;
};
// Reads the row link back from a number cell.
RowLink ReadRowMarker(const QString &numberCell);

// The row kind a table shows on a page kind; 0 when the table is not on that page.
int ShownRowKind(int pageKind, ReportTable table);
// The indexes, in the item's row array, of the rows the table shows on the page.
QList<int> ShownRows(const TProtocolData &report, int pageKind, ReportTable table);
// The texts of the table's data rows on the page: number cell with marker, then cells by the column map.
QList<QStringList> TableRowTexts(const TProtocolData &report, int pageKind, ReportTable table);

// Stores a typed cell text in row `arrayIndex` of the item's rows at the cell
// of `column`. False, with nothing written, when the row or column does not exist.
bool StoreTableCell(TProtocolData &report, ReportTable table, int arrayIndex, int column, const QString &text);
