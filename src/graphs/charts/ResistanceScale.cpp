/*
 * Chooses the display unit of a recording from its mean resistance and supplies the limit at which
 * over-range readings are shown. Chart and table share these rules, so both start from the same
 * unit.
 */
#include "graphs/charts/ResistanceScale.h"

#include "common/Rounding.h"

#include <array>
#include <cmath>

namespace {

struct ScaleStep
{
    double above;
    double factor;
    const char *prefix;
};

// Largest first.
constexpr std::array<ScaleStep, 3> Steps{{{1e9, 1e-9, "G"}, {1e6, 1e-6, "M"}, {1e3, 1e-3, "k"}}};

}

ResistanceScale ChooseResistanceScale(const TGraphData &graph)
{
    ResistanceScale scale;
    if (graph.Points.isEmpty())
        return scale;
    // Seeded from the first point even if that holds no reading; any real reading then replaces
    // it, being smaller.
    scale.smallest = graph.Points.first().Resistance;
    double sum = 0;
    int readings = 0;
    for (const TGraphPoint &point : graph.Points) {
        if (point.Resistance > NoReadingAbove)
            continue;
        sum += point.Resistance;
        ++readings;
        scale.smallest = std::min(scale.smallest, point.Resistance);
    }
    double mean = 0;
    if (readings > 0)
        mean = sum / readings;
    else if (graph.Points.size() >= 2)
        mean = graph.ResMin + (graph.ResMax - graph.ResMin) / 2;
    else
        return scale;

    int step = int(Steps.size());  // the empty prefix
    for (int i = 0; i < int(Steps.size()); ++i) {
        // The comparison is strict: a mean of exactly 1e6 takes "k", not "M".
        if (mean > Steps[i].above) {
            step = i;
            break;
        }
    }
    // A range maximum that would show at 1 or below takes the next smaller unit;
    // ohms have no smaller unit here.
    if (step < int(Steps.size()) && Steps[step].factor * graph.ResMax <= 1)
        ++step;
    // Past the last step, the default factor 1 and empty prefix remain.
    if (step < int(Steps.size())) {
        scale.factor = Steps[step].factor;
        scale.prefix = QString::fromLatin1(Steps[step].prefix);
    }
    return scale;
}

double TimeShare(const TGraphData &graph, double time)
{
    // A recording without time span divides by zero; the infinity or NaN is caught by the isfinite
    // test in OverRangeLimit::at.
    return (time - graph.TimeMin) * 100 / (graph.TimeMax - graph.TimeMin);
}

bool IsStepVoltageKind(int kind)
{
    return kind == 6 || kind == 206;
}

bool IsTesterKind(int kind)
{
    return kind == 202 || kind == 204 || kind == 206;
}

double OverRangeLimit::at(double share)
{
    const double limit = m_graph.ResLimit;
    if (!IsStepVoltageKind(m_graph.Kind))
        return double(RoundHalfEven(limit));
    if (!std::isfinite(share))
        return m_previous = double(RoundHalfEven(limit));
    if (share < 0 || share > 100)
        return m_previous;
    // Each fifth of the time includes its lower bound: with a limit of 1000, a share of 20 gives
    // 400 and a share of 19 gives 200.
    const double part = share < 20 ? 0.2 : share < 40 ? 0.4 : share < 60 ? 0.6 : share < 80 ? 0.8 : 1.0;
    return m_previous = double(RoundHalfEven(part * limit));
}
