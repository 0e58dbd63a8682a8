#pragma once

#include <QString>
#include <cstdint>

#include "common/results/ResultValue.h"

// One test of a residual current device (codes 6, 106 and 54): trip time,
// trip-current ramp, automatic sequence or contact voltage, without a phase
// or at L1/PE, L2/PE or L3/PE.
struct TFunct_RCD
{
    std::uint8_t Status = 0;
    std::uint8_t System = 0;        // TSupplySystem
    std::uint8_t SubFunction = 0;   // test and phase, 0 to 15
    TResultValue I;           // trip current of the ramp
    TResultValue Uci;         // contact voltage at the trip current
    TResultValue t;
    TResultValue Uc;
    TResultValue Uc1;
    TResultValue Uc2;
    TResultValue t12_0;
    TResultValue t12_180;
    TResultValue t1_0;
    TResultValue t1_180;
    TResultValue t5_0;
    TResultValue t5_180;
    TResultValue t2_0;
    TResultValue t2_180;
    TResultValue Id_0;
    TResultValue Id_180;
    TResultValue Rl;
    TResultValue Rl1;
    TResultValue Rl2;
    TResultValue Idn;
    QString RcdType;          // as sent, may hold symbol codes
    QString Mult;             // test-current multiplier
    TResultValue Ulim;
    TResultValue Rmax;
};
