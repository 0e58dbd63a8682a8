#pragma once

#include <QColor>
#include <QRect>
#include <QStringList>

class CellCanvas;
class ClipboardGrid;
class NumberedTexts;

// Where a results-table cell goes: the screen grid, the light report's printer
// canvas, or the clipboard grid (text only).
enum class CellTarget { Tabela, Printer, ClipBrd };

// Detail level of the results table (the Full / Medium / Low choice).
enum DetailLevel : int { dlFull = 0, dlMedium = 1, dlLow = 2 };

// One call of the renderer: the cell of table row `row` and column `column`
// (0 the number column, 1 the results column), with the mark-up rows that the
// table collected for that row.
struct CellRenderRequest
{
    CellTarget target = CellTarget::Tabela;
    int column = 0;
    int row = 0;                  // table row; 0 is the grid's title row
    QRect rect;                   // cell rectangle in target pixels (left, top, width)
    int cellHeight = 0;           // the height the cell is drawn with
    int level = dlFull;
    bool selected = false;        // "Tabela" only: the grid has the focus and the cell is selected
    int tableRowCount = 0;        // number of the last table row (its bottom gets a rule)
    int gridRowCount = -1;        // rows of the screen grid; -1: not limited
    QStringList rowLines;         // the collected mark-up rows of the table row
    ClipboardGrid *clip = nullptr;          // "ClipBrd": the grid to write into
    const NumberedTexts *texts = nullptr;   // "#K" texts (the program's when none)
};

// Renders one cell. Never throws; rows it cannot read draw nothing.
void DrawResultCell(const CellRenderRequest &request, CellCanvas &canvas);

// Background colours of the table.
namespace ResultColors {
QColor band(int code);        // band 0 to 4
QColor firstColumn();
QColor selection();
}
