#pragma once

#include <QList>
#include <QRect>

#include <optional>

// A control of a form page as the sheet break sees it: its box on the screen
// page and whether it is a section heading.
struct SheetControl
{
    QRect box;
    bool heading = false;
};

// Where a form page taller than one sheet goes on to the next sheet: the top
// of the first control that passes `sheetHeight`, moved up over the rows of
// headings just above it, so that a heading never ends a sheet without the
// first row it heads. A row is the controls beside the lowest one above the
// break. None when every control fits on the sheet.
std::optional<int> SheetBreakTop(const QList<SheetControl> &controls, double sheetHeight);
