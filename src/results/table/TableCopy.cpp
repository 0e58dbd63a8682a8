/*
 * Turns a range of table rows into text by drawing the cells into a clipboard grid instead of onto
 * a screen. TableRowsText empties the grid, lets RenderRowsToGrid fill it and then joins the
 * grid's lines, of which one table row may take several.
 */
#include "results/table/TableCopy.h"

#include "results/render/CellCanvas.h"
#include "results/render/ClipboardGrid.h"
#include "results/render/ResultCellRenderer.h"
#include "results/table/ResultsTable.h"

void RenderRowsToGrid(const ResultsTable &table, int level, int firstRow, int lastRow, int firstColumn,
                      int lastColumn, ClipboardGrid &grid)
{
    // Table rows count from 1 and columns are 0 or 1. The first column must be clamped before the
    // last, because it serves as the lower bound there. A range such as rows 5 to 3 draws nothing.
    firstRow = std::max(firstRow, 1);
    lastRow = std::min(lastRow, table.TableRowCount);
    firstColumn = std::clamp(firstColumn, 0, 1);
    lastColumn = std::clamp(lastColumn, firstColumn, 1);
    CellCanvas canvas(nullptr, nullptr);
    for (int row = firstRow; row <= lastRow; ++row) {
        grid.ClipRowStart = grid.ClipRowCount;
        CellRenderRequest request;
        request.target = CellTarget::ClipBrd;
        request.row = row;
        request.level = level;
        request.tableRowCount = table.TableRowCount;
        request.rowLines = table.CollectTableRow(row, level);
        request.clip = &grid;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // Each column goes back to the row's first grid line, so that both cells of a table
            // row stand side by side.
            grid.ClipRow = grid.ClipRowStart;
            request.column = column;
            DrawResultCell(request, canvas);
        }
    }
}

QString TableRowsText(const ResultsTable &table, int level, int firstRow, int lastRow, int firstColumn,
                      int lastColumn, ClipboardGrid &grid)
{
    grid.reset();
    RenderRowsToGrid(table, level, firstRow, lastRow, firstColumn, lastColumn, grid);
    // RenderRowsToGrid clamped its own copies, so the same limits are applied again before the
    // columns index the grid.
    firstColumn = std::clamp(firstColumn, 0, 1);
    lastColumn = std::clamp(lastColumn, firstColumn, 1);
    // Only the copied columns go into the text.
    QString text;
    for (int row = 0; row < grid.ClipRowCount; ++row) {
        if (row > 0)
            text += QStringLiteral("\r\n");
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (column > firstColumn)
                text += QLatin1Char('\t');
            text += grid.cell(column, row);
        }
    }
    return text;
}
