#pragma once

#include <cstdint>

#include "common/results/ResultValue.h"

// Impedance with short-circuit current, resistance and reactance parts and a
// limit (code 35).
struct TFunct_INC_NEUTR
{
    std::uint8_t Status = 0;
    std::uint8_t System = 0;   // TSupplySystem
    TResultValue Z;
    TResultValue Isc;
    TResultValue R;
    TResultValue Xl;
    TResultValue ZLim;
};
