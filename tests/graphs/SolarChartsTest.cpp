// The PV charts' content and the cursor's nearest-point search.

#include "GraphFixtures.h"

#include "common/LangText.h"
#include "graphs/charts/SolarCharts.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class SolarChartsTest : public ::testing::Test
{
protected:
    // The corrupt labels contain a LangText message, so the English texts are loaded before each
    // test. The expected labels look up the same key and follow any change to its wording.
    void SetUp() override
    {
        SetLanguageFile(QDir(TestEnvironment::fixturesFolder()).absoluteFilePath("../../resources/English.ini"));
    }
};

// Both curves of a chart share one pair of axes, so each axis must end at the larger of the
// measured and the STC end; otherwise the longer curve would run out of the chart.
TEST_F(SolarChartsTest, AxesAndCurvesOfACurve)
{
    const TGraphData_Solar curve = GraphFixture::solarCurve();
    const SolarCharts charts = BuildSolarCharts(curve);
    EXPECT_DOUBLE_EQ(charts.iu.valueAxisMax, std::max(curve.AxisEnd[ssI], curve.AxisEnd[ssIstc]));
    EXPECT_DOUBLE_EQ(charts.iu.voltageAxisMax, std::max(curve.AxisEnd[ssU], curve.AxisEnd[ssUstc]));
    EXPECT_DOUBLE_EQ(charts.pu.valueAxisMax, std::max(curve.AxisEnd[ssP], curve.AxisEnd[ssPstc]));
    for (const SolarChart *chart : {&charts.iu, &charts.pu}) {
        EXPECT_EQ(chart->measured.size(), 24);
        EXPECT_EQ(chart->stc.size(), 24);
        EXPECT_TRUE(chart->measuredCorrupt.isEmpty());
        EXPECT_TRUE(chart->stcCorrupt.isEmpty());
        EXPECT_TRUE(chart->stcMark);
    }
    EXPECT_DOUBLE_EQ(charts.iu.measured[0].y(), 8.9);
    EXPECT_DOUBLE_EQ(charts.pu.stc[23].x(), 41.25);
}

TEST_F(SolarChartsTest, CorruptCurvesShowTheirLabelOnly)
{
    TGraphData_Solar curve = GraphFixture::solarCurve();
    // A maximum above the end of its own axis marks the curve as corrupt. Only the STC entries are
    // raised here, so the measured curves must stay drawn. Pstc keeps its valid maximum, and Ustc
    // alone spoils the STC power curve.
    curve.MaxValue[ssIstc] = curve.AxisEnd[ssIstc] + 1;
    curve.MaxValue[ssUstc] = curve.AxisEnd[ssUstc] + 1;
    const SolarCharts charts = BuildSolarCharts(curve);
    EXPECT_EQ(charts.iu.stcCorrupt, "Istc or Ustc  " + LangText("msgDataCorrupt_35"));
    EXPECT_TRUE(charts.iu.stc.isEmpty());
    EXPECT_FALSE(charts.iu.stcMark);
    EXPECT_EQ(charts.iu.measured.size(), 24);
    EXPECT_TRUE(charts.iu.measuredCorrupt.isEmpty());
    // The STC voltage is shared: the STC power curve is corrupt too.
    EXPECT_EQ(charts.pu.stcCorrupt, "Pstc or Ustc  " + LangText("msgDataCorrupt_35"));
    EXPECT_TRUE(charts.pu.measuredCorrupt.isEmpty());

    // Maxima of 0 are no corruption, whatever the axis ends.
    TGraphData_Solar empty = GraphFixture::solarCurve(3);
    empty.MaxValue = {};
    // With maxima of 0 and ends of -1, a plain "maximum above axis end" check would report all
    // four curves.
    empty.AxisEnd.fill(-1);
    const SolarCharts none = BuildSolarCharts(empty);
    for (const QString &label : {none.iu.measuredCorrupt, none.iu.stcCorrupt, none.pu.measuredCorrupt,
                                 none.pu.stcCorrupt})
        EXPECT_TRUE(label.isEmpty());
}

TEST_F(SolarChartsTest, ValuesThatCannotBeReadRepeatTheLastOfTheirCoordinate)
{
    // The fallback is kept separately for x and y, and the x value carries over from the measured
    // curve into the STC curve. The expected values therefore depend on the points being read in
    // order, measured curve first.
    TGraphData_Solar curve = GraphFixture::solarCurve(3);
    curve.Points[0].U = {"", ""};          // nothing read yet: 0
    curve.Points[1].I = {"abc", ""};       // the last current: point 0's
    curve.Points[2].U = {"<0.04", "k"};    // "<" dropped, kilo multiplied in
    curve.Points[0].Ustc = {"", ""};       // the last x of the measured curve: point 2's
    curve.PointCount = 3;
    const SolarCharts charts = BuildSolarCharts(curve);
    EXPECT_DOUBLE_EQ(charts.iu.measured[0].x(), 0);
    EXPECT_DOUBLE_EQ(charts.iu.measured[1].y(), charts.iu.measured[0].y());
    // 0.04 with prefix k gives 0.04 x 1000 = 40, which is also the last voltage that the first STC
    // point falls back to.
    EXPECT_DOUBLE_EQ(charts.iu.measured[2].x(), 40);
    EXPECT_DOUBLE_EQ(charts.iu.stc[0].x(), 40);
}

TEST_F(SolarChartsTest, StcCurveOfZerosSetsNoMark)
{
    TGraphData_Solar curve = GraphFixture::solarCurve(4);
    // All STC points collapse onto the origin, which leaves no place worth marking, although the
    // curve itself is not corrupt.
    for (TGraph_Piont &point : curve.Points)
        point.Ustc = point.Istc = point.Pstc = {"0", ""};
    const SolarCharts charts = BuildSolarCharts(curve);
    EXPECT_FALSE(charts.iu.stcMark);
    EXPECT_FALSE(charts.pu.stcMark);
    // A point count above the points held draws only the points held.
    curve.PointCount = 400;
    EXPECT_EQ(BuildSolarCharts(curve).iu.measured.size(), 4);
}

TEST(CursorSearch, NearestPointByVoltageThenByValue)
{
    // Voltage runs from 0 to 50 and the value from 0 to 10; a mouse position beyond either range
    // is reported as OutsideAxes without an index.
    const AxisBox axes{0, 50, 0, 10};
    const QList<QPointF> curve{{10, 5}, {15, 1}, {20, 0.5}, {30, 0.2}};
    struct Case
    {
        const char *name;
        QPointF mouse;
        CursorSearch::Outcome outcome;
        int index;
    };
    using O = CursorSearch::Outcome;
    // A mouse voltage of 12.5 lies 2.5 from both 10 and 15, so the value decides. At 1.5 the
    // distances are 3.5 and 0.5, giving index 1; at 3 both are 2, and the earlier point wins. Left
    // or right of the curve's own voltages the search runs but finds no point, even inside the
    // axes.
    const Case cases[] = {
        {"Nearest", {19, 3}, O::Searched, 2},
        {"OutsideVoltageAxis", {51, 3}, O::OutsideAxes, -1},
        {"OutsideValueAxis", {20, -0.1}, O::OutsideAxes, -1},
        {"LeftOfTheCurve", {5, 3}, O::Searched, -1},
        {"RightOfTheCurve", {31, 3}, O::Searched, -1},
        {"TieNearerByValue", {12.5, 1.5}, O::Searched, 1},
        {"TieEqualValueTakesFirst", {12.5, 3}, O::Searched, 0},
    };
    for (const Case &c : cases) {
        const CursorSearch search = NearestCurvePoint(curve, 4, axes, c.mouse);
        EXPECT_EQ(search.outcome, c.outcome) << c.name;
        EXPECT_EQ(search.index, c.index) << c.name;
    }
    // One point is too few for a search, even with the mouse exactly on it.
    EXPECT_EQ(NearestCurvePoint({{10, 5}}, 1, axes, {10, 5}).outcome, O::NoSearch);
}

TEST(CursorSearch, StatusTexts)
{
    using Texts = std::array<QString, 5>;
    EXPECT_EQ(SolarStatusTexts(SolarChartKind::IU, {12.5, 8.25}, true, {13.75, 9.075}),
              (Texts{" I_meas:  8.25 A", " U_meas:  12.5 V", "", " I_stc:  9.075 A", " U_stc:  13.75 V"}));
    // Without an STC point the labels stay and only their values and units are left out. The
    // middle text is empty for both kinds of chart.
    EXPECT_EQ(SolarStatusTexts(SolarChartKind::PU, {30, 215.5}, false, {}),
              (Texts{" P_meas:  215.5 W", " U_meas:  30 V", "", " P_stc:  ", " U_stc:  "}));
}

}
