#pragma once

#include <QString>

class ClipboardGrid;
class ResultsTable;

// The text of table rows firstRow..lastRow and columns firstColumn..lastColumn
// as the copy command puts it on the clipboard: the cells rendered as text
// into the clipboard grid, TAB between cells and CR LF after every line.
QString TableRowsText(const ResultsTable &table, int level, int firstRow, int lastRow, int firstColumn,
                      int lastColumn, ClipboardGrid &grid);
