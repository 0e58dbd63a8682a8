#pragma once

#include <cstdint>

#include "common/results/ResultValue.h"

// Varistor test (codes 28 and 41).
struct TFunct_VARISTOR
{
    std::uint8_t Status = 0;
    std::uint8_t System = 0;   // TSupplySystem
    TResultValue U;
    TResultValue Uac;
    TResultValue LoLim;
    TResultValue HiLim;
    TResultValue It;     // test current, code 28 only
};
