#pragma once

#include <QString>

class ClipboardGrid;
class ResultsTable;

// Renders table rows firstRow..lastRow, columns firstColumn..lastColumn, as text
// into the clipboard grid, each table row's lines from the grid's ClipRowCount
// on: the block of rows that the copy command and the text export join.
void RenderRowsToGrid(const ResultsTable &table, int level, int firstRow, int lastRow, int firstColumn,
                      int lastColumn, ClipboardGrid &grid);

// The text of table rows firstRow..lastRow and columns firstColumn..lastColumn
// as the copy command puts it on the clipboard: the grid emptied, the cells
// rendered into it, TAB between cells and CR LF between lines (none after the last).
QString TableRowsText(const ResultsTable &table, int level, int firstRow, int lastRow, int firstColumn,
                      int lastColumn, ClipboardGrid &grid);
