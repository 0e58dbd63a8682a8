#pragma once

#include "common/results/ResultValue.h"

// Check of an insulation monitoring device (codes 14, 114, 69).
struct TFunct_IMD
{
    std::uint8_t Status = 0;
    TSupplySystem System = 0;  // codes 14 and 114 only
    TResultValue R1, R2, I1, I2;
    std::uint8_t LimKind = 0;  // 0 no limit, 1 current limit in LimI, 2 resistance limit in LimR
    TResultValue LimI, LimR;

    ValuePairList valuePairs() { return {&R1, &R2, &I1, &I2, &LimI, &LimR}; }
    TextFieldList texts() { return {}; }
};
