#pragma once

#include "common/results/ResultValue.h"

// Voltage, frequency and phase sequence record (codes 1, 101, 51).
struct TFunct_VOLT
{
    std::uint8_t Status = 0;
    TSupplySystem System = 0;
    std::uint8_t PhaseMode = 0;
    std::uint8_t Unused3 = 0;
    TResultValue Uln, Ulpe, Unpe, U21, U1pe, U2pe, f;

    ValuePairList valuePairs() { return {&Uln, &Ulpe, &Unpe, &U21, &U1pe, &U2pe, &f}; }
    TextFieldList texts() { return {}; }
};

// Current record (codes 9, 109, 58).
struct TFunct_CURRENT
{
    std::uint8_t Status = 0;
    TSupplySystem System = 0;
    std::uint8_t ClampMode = 0;  // code 58: 0 one current with its limit, 1 clamps C1 and C2
    std::uint8_t Unused3 = 0;
    TResultValue I, Lim, I1, I2;

    ValuePairList valuePairs() { return {&I, &Lim, &I1, &I2}; }
    TextFieldList texts() { return {}; }
};

// Illuminance record (codes 13, 113).
struct TFunct_SENSOR
{
    std::uint8_t Status = 0;
    TSupplySystem System = 0;
    std::uint8_t Unused2 = 0;
    std::uint8_t Unused3 = 0;
    TResultValue E, Lim;

    ValuePairList valuePairs() { return {&E, &Lim}; }
    TextFieldList texts() { return {}; }
};
