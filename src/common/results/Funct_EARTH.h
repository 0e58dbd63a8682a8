#pragma once

#include <cstdint>

#include "common/results/ResultValue.h"

// Earth electrode resistance with its probe resistances, or the specific
// earth resistance with the probe distance (codes 8, 108, 57 and 73).
struct TFunct_EARTH
{
    std::uint8_t Status = 0;
    std::uint8_t System = 0;   // TSupplySystem, codes 8 and 108 only
    std::uint8_t Mode = 0;     // measuring method
    TResultValue R;
    TResultValue Re;
    TResultValue Rc;     // current probe
    TResultValue Rp;     // potential probe
    TResultValue Lim;
    TResultValue ro;     // specific earth resistance
    TResultValue Dist;   // probe distance
};
