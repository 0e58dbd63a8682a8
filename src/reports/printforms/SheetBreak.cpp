/*
 * Finds where a tall form page is cut. The first break comes from the controls that pass the
 * sheet's end; a loop then lifts it over heading rows.
 */
#include "reports/printforms/SheetBreak.h"

#include <algorithm>

std::optional<int> SheetBreakTop(const QList<SheetControl> &controls, double sheetHeight)
{
    std::optional<int> breakTop;
    // QRect::bottom() is top + height - 1, hence the + 1 for the real lower edge.
    for (const SheetControl &control : controls)
        if (control.box.bottom() + 1 > sheetHeight)
            breakTop = std::min(breakTop.value_or(control.box.top()), control.box.top());
    if (!breakTop)
        return breakTop;

    for (;;) {
        // The last row above the break: the lowest control there and those beside it.
        std::optional<int> rowTop;
        for (const SheetControl &control : controls)
            if (control.box.top() < *breakTop)
                rowTop = std::max(rowTop.value_or(control.box.top()), control.box.top());
        if (!rowTop)
            return breakTop;
        bool onlyHeadings = true;
        int top = *rowTop;
        bool above = false;   // something stays on the sheet above the row
        for (const SheetControl &control : controls) {
            if (control.box.top() >= *breakTop)
                continue;
            if (control.box.bottom() >= *rowTop) {
                onlyHeadings = onlyHeadings && control.heading;
                top = std::min(top, control.box.top());
            } else {
                above = true;
            }
        }
        // Moving up with nothing above the row would leave the sheet empty.
        if (!onlyHeadings || !above)
            return breakTop;
        // With a break at 120 and a lone heading at 100 to 119 below other controls, the break
        // becomes 100. It moves up on each pass, so the loop ends.
        breakTop = top;
    }
}
