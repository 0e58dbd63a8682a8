/*
 * Turns the raw readings of a solar curve into plain number series and axis ends for two charts,
 * builds the status texts, and finds the curve point that belongs to a mouse position. Building
 * runs in a fixed order, since one reader carries its last good voltage and its last good other
 * value from curve to curve. The search works on finished points alone and keeps no state between
 * calls. Its index is also used for the STC curve, so points of both curves belong together by
 * position in the list and not by equal voltage.
 */
#include "graphs/charts/SolarCharts.h"

#include "common/LangText.h"
#include "common/ValueText.h"
#include "graphs/data/GraphValueText.h"

#include <algorithm>
#include <cmath>

namespace {

// Reads curve values; a value that is empty or no number repeats the last one
// read for the same coordinate in this drawing.
class CoordinateReader
{
public:
    double x(const TResultValue &value) { return read(value, m_lastX); }
    double y(const TResultValue &value) { return read(value, m_lastY); }

private:
    static double read(const TResultValue &value, double &last)
    {
        if (value.Value.isEmpty())
            return last;
        // The assignment happens after a successful conversion, so an exception leaves `last` as
        // it was. Readings 4, "abc", 6 become 4, 4, 6, and an unreadable first one becomes 0.
        try {
            last = TextToNumber(PlainValueText(value));
        } catch (const ValueConversionError &) {
        }
        return last;
    }
    double m_lastX = 0;
    double m_lastY = 0;
};

// Tells addCurve which two fields of a point to read and which entries of MaxValue and AxisEnd
// belong to them, so that one routine serves the four curves.
struct CurveSpec
{
    TResultValue TGraph_Piont::*x;
    TResultValue TGraph_Piont::*y;
    TSolarSeries xSeries;
    TSolarSeries ySeries;
    const char *corruptPrefix;
};

// One coordinate beyond its axis end is enough: a largest voltage of 40 on an axis ending at 30 is
// corrupt even if the current fits. Two maxima of 0 do not count as corrupt, whatever the axis
// ends are.
bool corrupt(const TGraphData_Solar &curve, const CurveSpec &curveShape)
{
    const auto &max = curve.MaxValue;
    const auto &end = curve.AxisEnd;
    return (max[curveShape.xSeries] > end[curveShape.xSeries] || max[curveShape.ySeries] > end[curveShape.ySeries])
        && (max[curveShape.xSeries] != 0 || max[curveShape.ySeries] != 0);
}

// Adds one curve, or sets its corruption label; returns whether a point had both values non-zero.
bool addCurve(const TGraphData_Solar &curve, const CurveSpec &curveShape, CoordinateReader &reader,
              QList<QPointF> &series, QString &corruptLabel)
{
    // A corrupt curve leaves its series empty and does not touch the reader, so users of the
    // series must check an index against its length.
    if (corrupt(curve, curveShape)) {
        corruptLabel = QString::fromLatin1(curveShape.corruptPrefix) + LangText(QStringLiteral("msgDataCorrupt_35"));
        return false;
    }
    bool bothNonZero = false;
    // The stated count is held between 0 and the number of stored points: 50 stated with 30 stored
    // reads 30, and -1 reads none.
    const qsizetype count = std::min<qsizetype>(std::max(0, curve.PointCount), curve.Points.size());
    series.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const TGraph_Piont &point = curve.Points[i];
        const double x = reader.x(point.*curveShape.x);
        const double y = reader.y(point.*curveShape.y);
        bothNonZero = bothNonZero || (x != 0 && y != 0);
        series.append({x, y});
    }
    return bothNonZero;
}

double larger(double first, double second)
{
    return second > first ? second : first;
}

}

// U and P share the voltage axis end of the current chart, so a voltage sits at the same axis
// value in both charts.
SolarCharts BuildSolarCharts(const TGraphData_Solar &curve)
{
    SolarCharts charts;
    const auto &end = curve.AxisEnd;
    charts.iu.valueAxisMax = larger(end[ssI], end[ssIstc]);
    charts.iu.voltageAxisMax = larger(end[ssU], end[ssUstc]);
    charts.pu.valueAxisMax = larger(end[ssP], end[ssPstc]);
    charts.pu.voltageAxisMax = charts.iu.voltageAxisMax;

    // One reader serves the four curves. An empty first Ustc therefore takes the last U read
    // before it, and changing the order of the calls would change such values.
    CoordinateReader reader;
    addCurve(curve, {&TGraph_Piont::U, &TGraph_Piont::I, ssU, ssI, "Imeas or Umeas  "}, reader,
             charts.iu.measured, charts.iu.measuredCorrupt);
    charts.iu.stcMark = addCurve(curve, {&TGraph_Piont::Ustc, &TGraph_Piont::Istc, ssUstc, ssIstc, "Istc or Ustc  "},
                                 reader, charts.iu.stc, charts.iu.stcCorrupt);
    addCurve(curve, {&TGraph_Piont::U, &TGraph_Piont::P, ssU, ssP, "Pmeas or Umeas  "}, reader,
             charts.pu.measured, charts.pu.measuredCorrupt);
    charts.pu.stcMark = addCurve(curve, {&TGraph_Piont::Ustc, &TGraph_Piont::Pstc, ssUstc, ssPstc, "Pstc or Ustc  "},
                                 reader, charts.pu.stc, charts.pu.stcCorrupt);
    return charts;
}

// Entry 2 stays empty because that panel is the gap between the measured and the STC texts.
std::array<QString, 5> SolarStatusReset(SolarChartKind kind)
{
    if (kind == SolarChartKind::IU)
        return {QStringLiteral(" I_meas:  "), QStringLiteral(" U_meas:  "), QString(), QStringLiteral(" I_stc:  "),
                QStringLiteral(" U_stc:  ")};
    return {QStringLiteral(" P_meas:  "), QStringLiteral(" U_meas:  "), QString(), QStringLiteral(" P_stc:  "),
            QStringLiteral(" U_stc:  ")};
}

// Points hold the voltage in x and the current or power in y, which is why y goes into the first
// panel of each pair. Without an STC point, panels 3 and 4 keep their bare captions.
std::array<QString, 5> SolarStatusTexts(SolarChartKind kind, QPointF measured, bool hasStc, QPointF stc)
{
    std::array<QString, 5> texts = SolarStatusReset(kind);
    const QString valueUnit = kind == SolarChartKind::IU ? QStringLiteral(" A") : QStringLiteral(" W");
    texts[0] += GeneralNumberText(measured.y()) + valueUnit;
    texts[1] += GeneralNumberText(measured.x()) + QStringLiteral(" V");
    if (hasStc) {
        texts[3] += GeneralNumberText(stc.y()) + valueUnit;
        texts[4] += GeneralNumberText(stc.x()) + QStringLiteral(" V");
    }
    return texts;
}

CursorSearch NearestCurvePoint(const QList<QPointF> &measured, int stcCount, const AxisBox &axes, QPointF mouse)
{
    CursorSearch search;
    const double x = mouse.x();
    const double y = mouse.y();
    if (x < axes.xMin || x > axes.xMax || y < axes.yMin || y > axes.yMax) {
        search.outcome = CursorSearch::Outcome::OutsideAxes;
        return search;
    }
    if (measured.size() <= 1 && stcCount <= 1)
        return search;
    search.outcome = CursorSearch::Outcome::Searched;

    double smallestX = 0, largestX = 0;
    if (!measured.isEmpty()) {
        // The points need not be sorted by voltage, so the ends are searched for. The empty check
        // must come first, as there would be no element to dereference.
        const auto [low, high] = std::minmax_element(measured.cbegin(), measured.cend(),
                                                     [](QPointF a, QPointF b) { return a.x() < b.x(); });
        smallestX = low->x();
        largestX = high->x();
    }
    int n = -1;
    QList<int> ties{0};
    double best = axes.xMax - axes.xMin;
    // A mouse beside the curve finds nothing: with points from 5 to 30 V, a mouse at 2 V skips the
    // loop and the index stays -1.
    if (!(smallestX > x || largestX < x)) {
        for (int i = 0; i < measured.size(); ++i) {
            const double d = std::fabs(measured[i].x() - x);
            if (d == best) {
                ties.append(i);
            } else if (d < best) {
                best = d;
                n = i;
                ties = {i};
            }
        }
    }
    if (n != -1 && (measured[n].x() < axes.xMin || measured[n].x() > axes.xMax))
        n = -1;
    // Points at 10, 20 and 20 V with the mouse at 18 V give distances 8, 2 and 2, so points 1 and
    // 2 tie. With currents 3 and 1 and the mouse at 1.5, point 2 wins by 0.5 against 1.5.
    if (ties.size() > 1) {
        best = axes.yMax - axes.yMin;
        for (int k : std::as_const(ties)) {
            if (k < measured.size() && std::fabs(measured[k].y() - y) < best) {
                best = std::fabs(measured[k].y() - y);
                n = k;
            }
        }
    }
    search.index = n;
    return search;
}
