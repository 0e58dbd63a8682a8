#pragma once

#include <cstdint>

#include "common/results/ResultValue.h"

// Leakage current measurement (codes 15, 115 and 68).
struct TFunct_ISFL
{
    std::uint8_t Status = 0;
    std::uint8_t System = 0;   // TSupplySystem, codes 15 and 115 only
    TResultValue Isc1;
    TResultValue Isc2;
    TResultValue Lim;
};
