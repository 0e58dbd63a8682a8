// The R(t) chart's content: display unit, axes and points of a recording.

#include "GraphFixtures.h"

#include "common/LangText.h"
#include "graphs/charts/InsulationChart.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <gtest/gtest.h>

using GraphFixture::recording;

namespace {

struct ScaleCase
{
    const char *name;
    TGraphData graph;
    double factor;
    const char *prefix;
};

class ResistanceScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ResistanceScaleTest, ChoosesFactorAndPrefix)
{
    const ResistanceScale scale = ChooseResistanceScale(GetParam().graph);
    EXPECT_DOUBLE_EQ(scale.factor, GetParam().factor);
    EXPECT_EQ(scale.prefix, QString::fromLatin1(GetParam().prefix));
}

INSTANTIATE_TEST_SUITE_P(Cases, ResistanceScaleTest,
    ::testing::Values(
        ScaleCase{"GigaReadings", recording(202, 1e5, 5e9, 5e9, {{15, 1.9e9}, {30, 2.1e9}}), 1e-9, "G"},
        ScaleCase{"SmallMaximumStepsDownToMega", recording(202, 1e5, 0.5e9, 5e9, {{15, 1.9e9}, {30, 2.1e9}}), 1e-6, "M"},
        ScaleCase{"KiloReadings", recording(2, 100, 1e6, 1e6, {{15, 4e4}, {30, 6e4}}), 1e-3, "k"},
        ScaleCase{"KiloStepsDownToOhm", recording(2, 100, 900, 900, {{15, 4e4}, {30, 6e4}}), 1, ""},
        ScaleCase{"ExactlyAThousandIsOhm", recording(2, 1, 1e6, 1e6, {{15, 1000}}), 1, ""},
        ScaleCase{"OhmsKeepTheirUnitBelowAMaximumOfOne", recording(2, 0, 0.5, 1, {{15, 0.2}}), 1, ""},
        // No reading: the middle of the range, with at least two points.
        ScaleCase{"NoReadingTwoPoints", recording(2, 1e6, 1e9, 1e9, {{15, 1e37}, {30, 1e38}}), 1e-6, "M"},
        ScaleCase{"NoReadingOnePoint", recording(2, 1e6, 1e9, 1e9, {{15, 1e37}}), 1, ""},
        ScaleCase{"NoPoints", recording(2, 1e6, 1e9, 1e9, {}), 1, ""}),
    [](const auto &info) { return std::string(info.param.name); });

class InsulationChartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetLanguageFile(QDir(TestEnvironment::fixturesFolder()).absoluteFilePath("../../resources/English.ini"));
    }
};

TEST_F(InsulationChartTest, AxesFollowRangeAndScale)
{
    TGraphData graph = recording(202, 2e6, 4e9, 5e9, {{15, 1.9e9, 400}, {30, 2.1e9, 600}}, 10, 590);
    graph.StartTime = 46340.5;  // 14 Nov 2026, noon
    const InsulationChart chart = BuildInsulationChart(graph, false);
    EXPECT_EQ(chart.scale.prefix, "G");
    EXPECT_DOUBLE_EQ(chart.left.max, 4);           // 1.05 x 4 = 4.2, rounded 4 is above 0
    EXPECT_DOUBLE_EQ(chart.left.min, 0);           // 0.0019 rounded on a linear axis
    EXPECT_FALSE(chart.left.logarithmic);
    EXPECT_DOUBLE_EQ(chart.right.max, 1000);
    EXPECT_DOUBLE_EQ(chart.right.min, 238);        // 0.95 x 250 = 237.5, halves to even
    EXPECT_DOUBLE_EQ(chart.bottom.min, 10);
    EXPECT_DOUBLE_EQ(chart.bottom.max, 590);
    EXPECT_EQ(chart.leftTitle, "Resistance  [G Ohm]");
    ASSERT_TRUE(chart.look);
    EXPECT_EQ(chart.look->titleKey, "Funct_INSUL-RES");
    EXPECT_FALSE(chart.look->voltageSeries);
    EXPECT_EQ(chart.status[0], " T: ");
    EXPECT_EQ(chart.status[2], " U: ");
    EXPECT_TRUE(chart.status[3]->startsWith("Measurement started:  "));
    EXPECT_TRUE(chart.status[3]->contains("2026")) << chart.status[3]->toStdString();
}

TEST_F(InsulationChartTest, RecordingWithoutAStartShowsNoStartTime)
{
    // A start date that could not be read leaves StartTime at 0, the origin of the day count.
    const InsulationChart chart = BuildInsulationChart(recording(202, 2e6, 4e9, 5e9, {{15, 1.9e9}}), false);
    ASSERT_TRUE(chart.status[3]);
    EXPECT_EQ(*chart.status[3], "");   // the panel is emptied, not left at an earlier start
}

TEST_F(InsulationChartTest, LogarithmicMinimumRisesByDecadesBelowTheSmallestReading)
{
    TGraphData graph = recording(2, 0.002 / 0.95, 100, 100, {{15, 5}, {30, 10}});
    graph.ResScale = "LOG";
    const InsulationChart chart = BuildInsulationChart(graph, false);
    EXPECT_TRUE(chart.left.logarithmic);
    EXPECT_NEAR(chart.left.min, 0.2, 1e-12);

    // A damaged range (a negative minimum) is left as it is rather than raised without end.
    graph.ResMin = -5;
    EXPECT_DOUBLE_EQ(BuildInsulationChart(graph, false).left.min, -4.75);
}

TEST_F(InsulationChartTest, AutoRangeNarrowsTheResistanceAxisToTheReadings)
{
    const TGraphData graph = recording(2, 1, 100, 100, {{15, 60}, {30, 80}});
    EXPECT_DOUBLE_EQ(BuildInsulationChart(graph, false).left.max, 105);
    EXPECT_DOUBLE_EQ(BuildInsulationChart(graph, true).left.max, 85);   // 1.06 x 80 = 84.8
}

TEST_F(InsulationChartTest, OverRangeReadingsAreRedAtTheStepLimit)
{
    // Step voltage over 0 to 600 s: at 130 s the second step (0.4 x limit) is reached.
    const TGraphData graph = recording(6, 100, 1000, 1000,
                                       {{120, 500}, {130, 2000}, {140, 600}, {150, 700}, {160, 50}});
    const InsulationChart chart = BuildInsulationChart(graph, false);
    ASSERT_EQ(chart.resistance.size(), 5);
    struct Expected { double y; bool red; const char *label; };
    const Expected expected[] = {
        {500, false, "00:02:00"},
        {400, true, "00:02:10"},   // over range, drawn at the limit of the step
        {600, true, ""},           // the first reading after it: red, no label
        {700, false, "00:02:30"},
        {0, false, "00:02:40"},    // below the range minimum: drawn at 0
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(chart.resistance[i].y, expected[i].y) << i;
        EXPECT_EQ(chart.resistance[i].red, expected[i].red) << i;
        EXPECT_EQ(chart.resistance[i].label, expected[i].label) << i;
    }
    ASSERT_TRUE(chart.look);
    EXPECT_TRUE(chart.look->voltageSeries);
    EXPECT_EQ(chart.voltage.size(), 5);

    // A range maximum below the step limit caps the drawn value.
    const TGraphData low = recording(6, 100, 300, 1000, {{130, 2000}});
    EXPECT_DOUBLE_EQ(BuildInsulationChart(low, false).resistance[0].y, 300);
}

TEST_F(InsulationChartTest, TesterKindsCompareWithTheRangeLimit)
{
    // Kind 206: over range from the limit on; outside the time axis the previous limit holds.
    const TGraphData graph = recording(206, 1, 5000, 1000, {{500, 1000}, {700, 1000}, {100, 999}});
    const InsulationChart chart = BuildInsulationChart(graph, false);
    ASSERT_EQ(chart.resistance.size(), 3);
    // Sorted by time: 100 s, 500 s, 700 s.
    EXPECT_DOUBLE_EQ(chart.resistance[0].x, 100);
    EXPECT_DOUBLE_EQ(chart.resistance[0].y, 999);
    // Marks follow the order of the recording: 999 came after the over-range readings.
    EXPECT_TRUE(chart.resistance[0].red);
    EXPECT_TRUE(chart.resistance[0].label.isEmpty());
    EXPECT_DOUBLE_EQ(chart.resistance[1].y, 1000);   // share 83 %: the whole limit
    EXPECT_DOUBLE_EQ(chart.resistance[2].y, 1000);   // share above 100 %: the previous limit
    EXPECT_TRUE(chart.resistance[2].red);

    // An over-range reading before any other, outside the time axis, has no limit yet.
    const TGraphData first = recording(206, 1, 5000, 1000, {{700, 1000}});
    EXPECT_DOUBLE_EQ(BuildInsulationChart(first, false).resistance[0].y, 0);
    // A time axis without length gives no share of it: the whole limit.
    const TGraphData still = recording(206, 1, 5000, 1000, {{0, 1000}}, 0, 0);
    EXPECT_DOUBLE_EQ(BuildInsulationChart(still, false).resistance[0].y, 1000);
}

TEST_F(InsulationChartTest, KindsWithoutALookDrawNothing)
{
    const InsulationChart chart = BuildInsulationChart(recording(7, 1, 100, 100, {{15, 50}}), false);
    EXPECT_FALSE(chart.look);
    EXPECT_TRUE(chart.resistance.isEmpty());
    EXPECT_FALSE(chart.status[0]);
}

}
