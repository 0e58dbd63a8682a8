/*
 * Checks both forms of RoundHalfEven: to a whole qint64, and to a given number of decimals as a
 * double.
 */
#include "common/Rounding.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    struct Case
    {
        double value;
        qint64 expected;
    };
    // 1e12 + 0.5 is exact in a double, so it is a true tie.
    const Case cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},   {3.5, 4},  {-0.5, 0},
                          {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3},
                          {0.0, 0},   {1e12 + 0.5, 1000000000000}};
    for (const Case &c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

TEST(Rounding, OutOfRangeValuesAreClampedNotUndefined)
{
    EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(RoundHalfEven(1e300), std::numeric_limits<qint64>::max());
    EXPECT_EQ(RoundHalfEven(-1e300), std::numeric_limits<qint64>::min());
}

TEST(Rounding, ToDecimals)
{
    // 0.125 and 0.375 are exact in binary, so both are true ties: 12.5 goes to 12, 37.5 to 38.
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(RoundHalfEven(2.5, 0), 2.0);
    EXPECT_DOUBLE_EQ(RoundHalfEven(1234.5, -1), 1230.0);
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""), 2)));
}
