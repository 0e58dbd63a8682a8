#pragma once

#include "common/results/ResultValue.h"

// Continuity of a final circuit's conductors (codes 27, 127, 62): R2 or R1+R2
// with both polarities, or a low-current check.
struct TFunct_CONTAT
{
    std::uint8_t Mode = 0;  // method 0 to 4
    TSupplySystem System = 0;  // codes 27 and 127 only
    std::uint8_t Status = 0;
    TResultValue R2, R1R2, R, Rplus, Rminus, Lim;
    TResultValue TestCurrent;  // "7" or "200" (mA), method 2
    QString Accessory;         // "Plug" or "Universal"

    ValuePairList valuePairs() { return {&R2, &R1R2, &R, &Rplus, &Rminus, &Lim, &TestCurrent}; }
    TextFieldList texts() { return {&Accessory}; }
};
