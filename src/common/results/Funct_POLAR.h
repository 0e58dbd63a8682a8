#pragma once

#include "common/results/ResultValue.h"

// Polarity test (code 19: a resistance or a voltage by sub-function; code 26:
// a resistance).
struct TFunct_POLAR
{
    std::uint8_t Mode = 0;  // sub-function of code 19: 0-3 resistance, 4-6 voltage
    TSupplySystem System = 0;
    std::uint8_t Status = 0;
    TResultValue R, U;
    std::uint8_t RPair = 0;  // pair of R in mode 3: 1 L-N, 2 L-PE, 3 N-PE, 0 none

    ValuePairList valuePairs() { return {&R, &U}; }
    TextFieldList texts() { return {}; }
};
