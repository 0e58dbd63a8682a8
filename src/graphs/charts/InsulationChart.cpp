/*
 * Turns a recording into the axes, curves and status texts of a resistance-over-time chart, as
 * plain data. The display unit is chosen first, because its factor scales both the resistance axis
 * and the plotted resistances. The axes follow, then the optional narrowing, then the points.
 * Sorting by time comes last, since the limit shown for an over-range point can depend on the
 * over-range points visited before it.
 */
#include "graphs/charts/InsulationChart.h"

#include "common/LangText.h"
#include "common/Rounding.h"
#include "graphs/data/GraphStrings.h"
#include "graphs/data/GraphValueText.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

double rounded(double value)
{
    return double(RoundHalfEven(value));
}

void setResistanceAxis(const TGraphData &graph, InsulationChart &chart)
{
    const double factor = chart.scale.factor;
    ChartAxisRange &left = chart.left;
    left.max = factor * 1.05 * graph.ResMax;
    // The rounded maximum is taken only if it stays above the minimum, which still holds its
    // initial value here because it is set further down.
    if (rounded(left.max) > left.min)
        left.max = rounded(left.max);
    left.min = factor * 0.95 * graph.ResMin;
    // Rounding is for a linear axis only: a minimum of 0.4 would become 0, which a logarithmic
    // axis cannot show.
    if (graph.ResScale == u"LIN")
        left.min = rounded(left.min);

    // Raise a small positive minimum tenfold while the smallest reading stays more
    // than a decade above it. A minimum of 0 or below (a damaged range) stays: it
    // would never reach 1.
    const double smallest = chart.scale.smallest * factor;
    while (left.min > 0 && left.min < 1) {
        const double next = left.min * 10;
        // With a minimum of 0.02 and a smallest reading of 5, the first pass gives 0.2, since 5 /
        // 10 is above it; the next candidate, 2, exceeds 1 and ends the loop.
        if (!(smallest / 10 > next) || next > 1)
            break;
        left.min = next;
    }
    left.logarithmic = graph.ResScale == u"LOG";
}

// Needs the limits from setResistanceAxis: it only lowers the maximum and leaves it alone when no
// point holds a positive reading.
void narrowToReadings(const TGraphData &graph, InsulationChart &chart)
{
    const double factor = chart.scale.factor;
    double largest = 0;
    for (const TGraphPoint &point : graph.Points) {
        const double value = factor * point.Resistance;
        if (value <= factor * NoReadingAbove)
            largest = std::max(largest, value);
    }
    if (largest <= 0)
        return;
    // The top sits 6 % above the largest reading, so 50 gives 53. It must fall strictly between
    // the present limits, or the axis would turn over or grow.
    const double top = rounded(1.06 * largest);
    if (top > chart.left.min && top < chart.left.max)
        chart.left.max = top;
}

void addPoints(const TGraphData &graph, InsulationChart &chart)
{
    const int kind = graph.Kind;
    const bool ordinaryKind = kind >= 2 && kind <= 6;
    // Other kinds get no curves and no captions in panels 0 to 2.
    if (!ordinaryKind && !IsTesterKind(kind))
        return;
    const double factor = chart.scale.factor;
    OverRangeLimit rangeLimit(graph);
    bool afterOverRange = false;
    chart.resistance.reserve(graph.Points.size());
    for (const TGraphPoint &point : graph.Points) {
        const double time = point.Time;
        double value = factor * point.Resistance;
        // A reading below the range is drawn at 0, not at the range minimum.
        if (factor * graph.ResMin > value)
            value = 0;
        const bool overRange = ordinaryKind
            ? value > factor * NoReadingAbove || value > factor * graph.ResMax
            : value >= factor * graph.ResLimit;
        if (overRange) {
            // Must be called in recorded order, because the limit object remembers its previous
            // result for step-voltage kinds.
            const double limit = rangeLimit.at(TimeShare(graph, time));
            // The point is drawn at the smaller of the range maximum and the limit, since the
            // reading itself has no usable height.
            value = factor * (graph.ResMax > limit ? limit : graph.ResMax);
            afterOverRange = true;
            chart.resistance.append({time, value, true, ElapsedClockText(time)});
        } else if (afterOverRange) {
            // The first point back in range keeps the flag but has no text. In, over, over, in, in
            // is flagged false, true, true, true, false.
            chart.resistance.append({time, value, true, QString()});
            afterOverRange = false;
        } else {
            chart.resistance.append({time, value, false, ElapsedClockText(time)});
        }
        if (IsStepVoltageKind(kind))
            chart.voltage.append({time, point.Voltage});
    }
    if (chart.resistance.isEmpty())
        return;
    chart.status[0] = QStringLiteral(" T: ");
    chart.status[1] = QStringLiteral(" R: ");
    if (IsTesterKind(kind) || IsStepVoltageKind(kind))
        chart.status[2] = QStringLiteral(" U: ");
}

}

std::optional<InsulationKindLook> LookOfKind(int kind)
{
    switch (kind) {
    case 2:
    case 3:
    case 202:
        return InsulationKindLook{QStringLiteral("Funct_INSUL-RES"), false, std::nullopt};
    case 4:
    case 5:
    case 204:
        return InsulationKindLook{QStringLiteral("Funct_DIAGN-TEST"), false, std::nullopt};
    case 6:
    case 206:
        // BuildInsulationChart replaces this false according to the recording's voltage scale.
        return InsulationKindLook{QStringLiteral("Funct_STEP-VOLT"), true, false};
    default:
        return std::nullopt;
    }
}

QString MeasurementStartText(double startTime)
{
    // A recording whose start date could not be read keeps a start of 0, the origin of the
    // day count: it has no start time to show.
    const QDateTime start = startTime == 0 ? QDateTime() : DaysToDateTime(startTime);
    if (!start.isValid())
        return QString();
    return LangText(QStringLiteral("MeasStart_35")) + QStringLiteral("  ")
        + QLocale().toString(start, QLocale::ShortFormat) + QString(7, QLatin1Char(' '));
}

InsulationChart BuildInsulationChart(const TGraphData &graph, bool autoRange)
{
    InsulationChart chart;
    chart.scale = ChooseResistanceScale(graph);
    setResistanceAxis(graph, chart);
    chart.right.max = rounded(graph.VoltMax);
    chart.right.min = rounded(0.95 * graph.VoltMin);
    chart.bottom.min = graph.TimeMin;
    chart.bottom.max = graph.TimeMax;
    chart.status[3] = MeasurementStartText(graph.StartTime);
    chart.leftTitle = LangText(QStringLiteral("LeftAxis_15")) + QStringLiteral("  [") + chart.scale.prefix
        + QStringLiteral(" Ohm]");
    if (autoRange)
        narrowToReadings(graph, chart);
    chart.look = LookOfKind(graph.Kind);
    if (chart.look && chart.look->voltageSeries)
        chart.look->rightLogarithmic = graph.VoltScale == u"LOG";
    addPoints(graph, chart);
    // The series keep their points in time order; over-range marks were taken in string order.
    std::stable_sort(chart.resistance.begin(), chart.resistance.end(),
                     [](const ChartPoint &a, const ChartPoint &b) { return a.x < b.x; });
    // A stable sort keeps points with equal times in their recorded order.
    std::stable_sort(chart.voltage.begin(), chart.voltage.end(),
                     [](QPointF a, QPointF b) { return a.x() < b.x(); });
    return chart;
}
