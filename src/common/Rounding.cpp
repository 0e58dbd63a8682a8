/*
 * Rounds halves to even without depending on the processor's rounding mode setting for the tie.
 */
#include "common/Rounding.h"

#include <cmath>
#include <limits>

namespace {

double roundedHalfEven(double value)
{
    const double floor = std::floor(value);
    // Because floor goes downwards, the fraction is never negative: -0.5 gives floor -1 and
    // fraction 0.5, and the odd floor moves up to 0.
    const double fraction = value - floor;
    if (fraction > 0.5)
        return floor + 1.0;
    if (fraction < 0.5)
        return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}

qint64 RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double rounded = roundedHalfEven(value);
    // Clamp to the range of the result rather than overflow.
    if (rounded >= 9.2233720368547758e18)
        return std::numeric_limits<qint64>::max();
    if (rounded <= -9.2233720368547758e18)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(rounded);
}

double RoundHalfEven(double value, int decimals)
{
    // NaN and infinities pass through here, whereas the whole-number overload gives 0.
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals);
    return roundedHalfEven(value * scale) / scale;
}
