#pragma once

#include <cstdint>

#include "common/results/ResultValue.h"

// Polarity test (code 19: resistance or voltage by sub-function; code 26:
// resistance).
struct TFunct_POLAR
{
    std::uint8_t Mode = 0;     // sub-function of code 19: 0-3 resistance, 4-6 voltage
    std::uint8_t System = 0;   // TSupplySystem
    std::uint8_t Status = 0;
    TResultValue R;
    TResultValue U;
    std::uint8_t RPair = 0;    // pair of R in mode 3: 1 L-N, 2 L-PE, 3 N-PE, 0 none
};
