#pragma once

#include "common/results/ResultValue.h"

// Leakage current measurement (codes 15, 115, 68).
struct TFunct_ISFL
{
    std::uint8_t Status = 0;
    TSupplySystem System = 0;  // codes 15 and 115 only
    TResultValue Isc1, Isc2, Lim;

    ValuePairList valuePairs() { return {&Isc1, &Isc2, &Lim}; }
    TextFieldList texts() { return {}; }
};
