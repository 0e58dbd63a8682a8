#pragma once

#include <cstdint>

#include "common/results/ResultValue.h"

// Connection test (code 20): one resistance, or the three conductor-pair
// resistances with or without their limits.
struct TFunct_CorrCONN
{
    std::uint8_t Mode = 0;     // sub-function 0 to 6
    std::uint8_t System = 0;   // TSupplySystem
    std::uint8_t Status = 0;
    TResultValue R;
    TResultValue Rln;
    TResultValue Rlpe;
    TResultValue Rnpe;
    TResultValue RlnLim;
    TResultValue RlpeLim;
    TResultValue RnpeLim;
    std::uint8_t RPair = 0;    // pair of R in modes 0-3, coded as in TFunct_POLAR
};
