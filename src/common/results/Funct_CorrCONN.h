#pragma once

#include "common/results/ResultValue.h"

// Connection test (code 20): one resistance, or the three conductor-pair
// resistances with or without their limits.
struct TFunct_CorrCONN
{
    std::uint8_t Mode = 0;  // sub-function 0 to 6
    TSupplySystem System = 0;
    std::uint8_t Status = 0;
    TResultValue R, Rln, Rlpe, Rnpe, RlnLim, RlpeLim, RnpeLim;
    std::uint8_t RPair = 0;  // pair of R in modes 0-3: 1 L-N, 2 L-PE, 3 N-PE, 0 none

    ValuePairList valuePairs() { return {&R, &Rln, &Rlpe, &Rnpe, &RlnLim, &RlpeLim, &RnpeLim}; }
    TextFieldList texts() { return {}; }
};
