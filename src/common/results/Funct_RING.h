#pragma once

#include <QString>
#include <cstdint>

#include "common/results/ResultValue.h"

// Ring circuit continuity (codes 25, 125, 61 and 63): end-to-end resistances,
// the values derived from them, or one conductor measured with both
// polarities against a limit.
struct TFunct_RING
{
    std::uint8_t Mode = 0;      // method 0 to 6
    std::uint8_t System = 0;    // TSupplySystem, codes 25 and 125 only
    std::uint8_t Status = 0;
    TResultValue r1;
    TResultValue rn;
    TResultValue r2;
    TResultValue R1RnMax;
    TResultValue R1R2Max;
    TResultValue r1rnQuarter;
    TResultValue r1r2Quarter;
    QString Spare;        // filled by no code
    TResultValue Rplus;
    TResultValue Rminus;
    TResultValue Lim;
    TResultValue R1Rn;
};
