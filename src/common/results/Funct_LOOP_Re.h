#pragma once

#include <cstdint>

#include "common/results/ResultValue.h"

// Earth resistance Re from a loop measurement (code 29).
struct TFunct_LOOP_Re
{
    std::uint8_t Status = 0;
    std::uint8_t System = 0;   // TSupplySystem
    TResultValue Re;
};
