/*
 * Holds one insulation record as plain data, with each resistance matched by a value of the same
 * name with the prefix Um.
 */
#pragma once

#include "common/results/ResultValue.h"

// Insulation resistance record (codes 2, 102, 18, 55, 116).
struct TFunct_ISO
{
    std::uint8_t Status = 0;
    TSupplySystem System = 0;
    std::uint8_t SubFunction = 0;  // conductor pair or PV measurement, 0 to 26
    std::uint8_t Mode = 0;         // mode of code 18
    TResultValue Rln, Rlpe, Rnpe, R, R1R2, R1R3, R2R3;                     // 1-7
    TResultValue UmRln, UmRlpe, UmRnpe, UmR, UmR1R2, UmR1R3, UmR2R3;       // 8-14
    TResultValue Uiso, Lim, PI, DAR, R60;                                  // 15-19

    // The order follows the numbers beside the fields: Rln is 1, UmRln 8, Uiso 15 and R60 19. Keep
    // both in step when a field is added.
    ValuePairList valuePairs()
    {
        return {&Rln, &Rlpe, &Rnpe, &R, &R1R2, &R1R3, &R2R3, &UmRln, &UmRlpe, &UmRnpe, &UmR,
                &UmR1R2, &UmR1R3, &UmR2R3, &Uiso, &Lim, &PI, &DAR, &R60};
    }
    TextFieldList texts() { return {}; }
};
