#pragma once

#include <cstdint>

#include "common/results/ResultValue.h"

// Check of an insulation monitoring device (codes 14, 114 and 69).
struct TFunct_IMD
{
    std::uint8_t Status = 0;
    std::uint8_t System = 0;    // TSupplySystem, codes 14 and 114 only
    TResultValue R1;
    TResultValue R2;
    TResultValue I1;
    TResultValue I2;
    std::uint8_t LimKind = 0;   // 0 no limit, 1 current limit in LimI, 2 resistance limit in LimR
    TResultValue LimI;
    TResultValue LimR;
};
