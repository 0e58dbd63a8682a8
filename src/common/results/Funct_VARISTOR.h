#pragma once

#include "common/results/ResultValue.h"

// Varistor test (codes 28, 41).
struct TFunct_VARISTOR
{
    std::uint8_t Status = 0;
    TSupplySystem System = 0;
    TResultValue U, Uac, LoLim, HiLim;
    TResultValue It;  // test current, code 28 only

    ValuePairList valuePairs() { return {&U, &Uac, &LoLim, &HiLim, &It}; }
    TextFieldList texts() { return {}; }
};
