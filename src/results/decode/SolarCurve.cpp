/*
 * Reduces one series of a solar curve to its largest value and picks the axis end from a fixed
 * table of steps. The series selects both the member read from each point and the step table. The
 * points are only read; the results go to the MaxValue and AxisEnd entries of that series.
 */
#include "results/decode/SolarCurve.h"

#include "common/ValueText.h"
#include "common/results/AxisSteps.h"

#include <span>

namespace {

std::span<const double> stepsOf(TSolarSeries series)
{
    switch (series) {
    case ssU:
    case ssUstc:
        return AxisSteps::PvVoltSteps;
    case ssI:
    case ssIstc:
        return AxisSteps::PvCurrSteps;
    case ssP:
    case ssPstc:
        break;
    }
    return AxisSteps::PvPowerSteps;
}

const TResultValue &valueOf(const TGraph_Piont &point, TSolarSeries series)
{
    switch (series) {
    case ssI: return point.I;
    case ssU: return point.U;
    case ssP: return point.P;
    case ssIstc: return point.Istc;
    case ssUstc: return point.Ustc;
    case ssPstc: break;
    }
    return point.Pstc;
}

}

void ScaleSolarCurve(TGraphData_Solar &curve, TSolarSeries series)
{
    // Starting at 0 means that a series without positive numbers gives 0 and the first step.
    double largest = 0;
    for (const TGraph_Piont &point : curve.Points) {
        const TResultValue &value = valueOf(point, series);
        if (value.Value.isEmpty())
            continue;
        try {
            const double number = TextToNumber(PlainValueText(value));
            if (number > largest)
                largest = number;
        } catch (const ValueConversionError &) {
            // A point that is no number does not count.
        }
    }
    const std::span<const double> steps = stepsOf(series);
    curve.MaxValue[series] = largest;
    curve.AxisEnd[series] = steps.front();
    // With steps 10, 20 and 50, a largest value of 20 gives 20 and 21 gives 50.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        if (largest > steps[i] && largest <= steps[i + 1]) {
            curve.AxisEnd[series] = steps[i + 1];
            break;
        }
    }
}
