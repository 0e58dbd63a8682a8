// The measurement table: points of the fixed times and the texts of their rows.

#include "GraphFixtures.h"

#include "graphs/charts/MeasurementTable.h"

#include <gtest/gtest.h>

using GraphFixture::recording;

namespace {

TGraphData atTimes(std::initializer_list<double> times)
{
    TGraphData graph;
    for (double time : times)
        graph.Points.append({500, 1000, time});
    return graph;
}

// The time of the point chosen for each table time, -1 for none.
std::array<double, 12> chosenTimes(const TGraphData &graph)
{
    std::array<double, 12> times{};
    const std::array<int, 12> found = FindTablePoints(graph);
    for (int row = 0; row < 12; ++row)
        times[row] = found[row] < 0 ? -1 : graph.Points[found[row]].Time;
    return times;
}

TEST(TablePoints, NearestWithinFiveSecondsTheEarlierOnATie)
{
    struct Case
    {
        const char *name;
        TGraphData graph;
        std::array<double, 12> expected;
    };
    const Case cases[] = {
        {"Spread", atTimes({0, 14, 29, 61, 118, 125}), {14, 29, 61, 118, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"TieTakesEarlier", atTimes({12, 18}), {12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"BothSixAway", atTimes({9, 21}), {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        // The first point counts only when it lies at most 5 s after the time.
        {"FirstPointAfter", atTimes({20, 100}), {20, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        // No point at or after 600 s: row 600 has none though 598 is near.
        {"EndsBeforeLastTime", atTimes({0, 300, 598}), {-1, -1, -1, -1, -1, -1, 300, -1, -1, -1, -1, -1}},
        {"ExactTimes", atTimes({15, 30, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600}),
         {15, 30, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600}},
        {"NoPoints", atTimes({}), {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(chosenTimes(c.graph), c.expected) << c.name;
}

TEST(TablePrefix, MovesAlongTheLadder)
{
    struct Case
    {
        double value;
        const char *prefix;
        double expected;
        const char *expectedPrefix;
    };
    const Case cases[] = {
        {0.5, "k", 500, ""},
        {2500, "k", 2.5, "M"},
        {0, "M", 0, ""},
        {0.5, "", 0.5, ""},            // no smaller unit
        {5e6, "T", 5e6, "T"},          // no larger unit
        {2e9, "", 2, "G"},
        {999, "G", 999, "G"},
    };
    for (const Case &c : cases) {
        const auto [value, prefix] = NormalizeResistancePrefix(c.value, c.prefix);
        EXPECT_DOUBLE_EQ(value, c.expected) << c.value << c.prefix;
        EXPECT_EQ(prefix, QString::fromLatin1(c.expectedPrefix)) << c.value << c.prefix;
    }
}

TEST(TableRows, ResistanceAndVoltageTexts)
{
    // Kilo-ohm readings (range 1 k to 3 M, limit 3 M); step voltage over 0 to 600 s;
    // at 300 s no reading.
    const TGraphData graph = recording(206, 1000, 3e6, 3e6,
                                       {{15, 500, 999.6}, {30, 1.5e6, 1000}, {60, 4.2e4, 250},
                                        {300, 1e37, 1000}, {600, 1234.5, 1500}});
    const MeasurementTable table = BuildMeasurementTable(graph);
    EXPECT_EQ(table.scale.prefix, "k");
    using Row = std::array<QString, 4>;
    EXPECT_EQ(table.rows[0], (Row{"   1", "    00:00:15", "    < 1  kOhm", "    1000  V"}));
    EXPECT_EQ(table.rows[1], (Row{"   2", "    00:00:30", "    1.5  MOhm", "    1.000  kV"}));
    EXPECT_EQ(table.rows[2], (Row{"   3", "    00:01:00", "    42  kOhm", "    250  V"}));
    EXPECT_EQ(table.rows[3], (Row{"   4", "    ----", "    ----", "    ----"}));
    // Over range at 300 s (share 50 %): 0.6 x the limit.
    EXPECT_EQ(table.rows[6], (Row{"   7", "    00:05:00", "    > 1.8  MOhm", "    1.000  kV"}));
    EXPECT_EQ(table.rows[11], (Row{"   12", "    00:10:00", "    1.23  kOhm", "    1.500  kV"}));
}

}
