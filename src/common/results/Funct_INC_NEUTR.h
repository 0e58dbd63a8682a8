#pragma once

#include "common/results/ResultValue.h"

// Impedance with short-circuit current, resistance and reactance parts and a
// limit (code 35).
struct TFunct_INC_NEUTR
{
    std::uint8_t Status = 0;
    TSupplySystem System = 0;
    TResultValue Z, Isc, R, Xl, ZLim;

    ValuePairList valuePairs() { return {&Z, &Isc, &R, &Xl, &ZLim}; }
    TextFieldList texts() { return {}; }
};
