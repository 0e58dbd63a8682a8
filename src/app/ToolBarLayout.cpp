/*
 * Places the bars greedily from left to right, carrying a row number and the width used so far.
 */
#include "app/ToolBarLayout.h"

namespace ToolBarLayout {

std::array<int, 4> rows(int availableWidth, const BarWidths &w)
{
    int row = 0;
    int x = w.standard + w.installation;
    int installationRow = row;
    // Widths 300, 200, 150, 100 in 600: 500 fits, 650 wraps General, giving {0, 0, 1, 1}.
    if (availableWidth < x) {
        installationRow = ++row;
        x = w.installation;
    }
    x += w.general;
    int generalRow = row;
    if (availableWidth < x) {
        generalRow = ++row;
        x = w.general;
    }
    const int reportRow = availableWidth < x + w.report ? row + 1 : row;
    return {0, installationRow, generalRow, reportRow};
}

}
