#pragma once

#include "common/results/ResultValue.h"

// Earth electrode resistance with its probe resistances, or the specific earth
// resistance with the probe distance (codes 8, 108, 57, 73).
struct TFunct_EARTH
{
    std::uint8_t Status = 0;
    TSupplySystem System = 0;  // codes 8 and 108 only
    std::uint8_t Mode = 0;     // measuring method
    TResultValue R, Re, Rc, Rp, Lim, ro, Dist;  // Rc current probe, Rp potential probe

    ValuePairList valuePairs() { return {&R, &Re, &Rc, &Rp, &Lim, &ro, &Dist}; }
    TextFieldList texts() { return {}; }
};
