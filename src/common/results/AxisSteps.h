/*
 * Holds ascending full-scale values fixed at compile time. Each array length must be changed
 * together with its list: a longer list does not compile, and a shorter one is padded with zeros.
 */
#pragma once

#include <array>

// Full-scale step lists of the waveform and PV curve axes.
namespace AxisSteps {
inline constexpr std::array<double, 11> WaveVoltSteps{50, 100, 150, 200, 250, 400, 750, 1000, 1250, 1500, 2000};
inline constexpr std::array<double, 11> WaveCurrSteps{0.1, 1, 2, 5, 10, 20, 50, 100, 200, 300, 500};
inline constexpr std::array<double, 12> PvVoltSteps{25, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
inline constexpr std::array<double, 6> PvCurrSteps{1, 5, 10, 15, 20, 25};
inline constexpr std::array<double, 12> PvPowerSteps{20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000};
}
