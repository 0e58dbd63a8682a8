#pragma once

#include "common/results/ResultValue.h"

// Ring circuit continuity (codes 25, 125, 61, 63): end-to-end resistances and
// the values derived from them, or one conductor measured with both
// polarities against a limit.
struct TFunct_RING
{
    std::uint8_t Mode = 0;  // method 0 to 6
    TSupplySystem System = 0;  // codes 25 and 125 only
    std::uint8_t Status = 0;
    TResultValue r1, rn, r2, R1RnMax, R1R2Max, r1rnQuarter, r1r2Quarter;
    QString Spare;  // filled by no code
    TResultValue Rplus, Rminus, Lim, R1Rn;

    ValuePairList valuePairs()
    {
        return {&r1, &rn, &r2, &R1RnMax, &R1R2Max, &r1rnQuarter, &r1r2Quarter, &Rplus, &Rminus, &Lim, &R1Rn};
    }
    TextFieldList texts() { return {&Spare}; }
};
