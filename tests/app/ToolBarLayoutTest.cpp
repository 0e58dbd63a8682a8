#include "app/ToolBarLayout.h"

#include <gtest/gtest.h>

TEST(ToolBarLayout, BarsWrapIntoRowsByTheAvailableWidth)
{
    const ToolBarLayout::BarWidths w{300, 500, 200, 120};
    const struct
    {
        int width;
        std::array<int, 4> rows;
    } cases[] = {
        {1200, {0, 0, 0, 0}},
        {1100, {0, 0, 0, 1}}, // Report does not fit after General
        {1000, {0, 0, 0, 1}}, // exactly full: General still fits
        {999, {0, 0, 1, 1}},  // General starts row 2, Report follows it
        {700, {0, 1, 1, 2}},  // narrower than Standard and Installation together
        {600, {0, 1, 2, 2}},
        {450, {0, 1, 2, 2}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ToolBarLayout::rows(c.width, w), c.rows) << c.width;
}
