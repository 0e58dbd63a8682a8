#pragma once

#include "common/results/ResultValue.h"

// One test of a residual current device (codes 6, 106, 54): trip time,
// trip-current ramp, automatic sequence or contact voltage, without a phase or
// at L1/PE, L2/PE or L3/PE.
struct TFunct_RCD
{
    std::uint8_t Status = 0;
    TSupplySystem System = 0;
    std::uint8_t SubFunction = 0;  // test and phase, 0 to 15
    std::uint8_t Unused3 = 0;
    TResultValue I, Uci, t, Uc, Uc1, Uc2;                                  // 1-6
    TResultValue t12_0, t12_180, t1_0, t1_180, t5_0, t5_180, t2_0, t2_180;  // 7-14
    TResultValue Id_0, Id_180, Rl, Rl1, Rl2, Idn;                           // 15-20
    QString RcdType;  // as sent; may hold symbol codes
    QString Mult;     // test-current multiplier of the trip-time test
    TResultValue Ulim, Rmax;                                                // 21-22

    ValuePairList valuePairs()
    {
        return {&I, &Uci, &t, &Uc, &Uc1, &Uc2, &t12_0, &t12_180, &t1_0, &t1_180, &t5_0,
                &t5_180, &t2_0, &t2_180, &Id_0, &Id_180, &Rl, &Rl1, &Rl2, &Idn, &Ulim, &Rmax};
    }
    TextFieldList texts() { return {&RcdType, &Mult}; }
};
