#pragma once

#include <array>

// Row layout of the four tool bars (Standard, Installation, General, Report): each bar
// follows the previous one in its row and starts a new row when the row would grow
// wider than the available width.
namespace ToolBarLayout {

struct BarWidths
{
    int standard = 0;
    int installation = 0;
    int general = 0;
    int report = 0;
};

// Row number (0 = first) of each bar, in the order Standard, Installation, General, Report.
std::array<int, 4> rows(int availableWidth, const BarWidths &widths);

}
