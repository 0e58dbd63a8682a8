#pragma once

#include "results/markup/MarkupParser.h"

#include <QString>

class CellCanvas;

// Position of the pen in the results column while one cell is drawn.
struct TextRowState
{
    int x = 0;          // next left-aligned run
    int xr = 0;         // right end for the next right-aligned run
    int y = 0;          // top of the current line
    int leftEnd = 0;    // left-aligned runs are cut here (set for each row)
    QString clipLine;   // text of the row for the clipboard
};

// True for the rows that take one line of the results column at the detail
// level (0 Full, 1 Medium, 2 Low): text rows ("R", "L", or no kind) whose
// parsed level the detail level shows. Drawing, line counting and the grid
// layout all use this one rule, so drawn and counted heights agree.
bool IsShownTextRow(const TParsedRow &row, int detailLevel);
bool IsLevelShown(int rowLevel, int detailLevel);

// Indent of a text row at the detail level, in pixels of the default font width.
int TextRowIndent(int rowLevel, int detailLevel, int defaultCharWidth);

// Draws (or, with `clip`, collects the text of) the runs of a header row ("V"):
// left runs one after the other, right-aligned runs from the right margin.
void DrawHeaderRow(const TParsedRow &row, CellCanvas &canvas, TextRowState &state, bool clip);

// Draws the runs of a shown text row at the indent of its level and collects
// its clipboard text (with the overlap rule and the level's leading blanks).
void DrawTextRow(const TParsedRow &row, CellCanvas &canvas, TextRowState &state,
                 int detailLevel, int defaultCharWidth, bool clip);

// Joins a run to the clipboard line, dropping characters that the line already
// ends with (so "Uln" + "n: " does not read "Ulnn: ").
QString JoinClipboardText(const QString &line, const QString &run);
