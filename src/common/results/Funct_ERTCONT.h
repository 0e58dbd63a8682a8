#pragma once

#include "common/results/ResultValue.h"

// Continuity of PE and earthing conductors measured with both polarities
// (code 17), with the test current, a limit or the data of the overcurrent
// device the limit was derived from.
struct TFunct_ERTCONT
{
    std::uint8_t Mode = 0;  // method 0 to 4
    std::uint8_t Status = 0;
    TSupplySystem System = 0;
    TResultValue R, Rplus, Rminus, Lim;
    TResultValue TestCurrent;  // "7" or "200" (mA), method 0
    QString BreakerType;       // "", "B", "C", "D" or "Fuse"
    TResultValue CrossSection, NominalCurrent, ReLim;

    ValuePairList valuePairs()
    {
        return {&R, &Rplus, &Rminus, &Lim, &TestCurrent, &CrossSection, &NominalCurrent, &ReLim};
    }
    TextFieldList texts() { return {&BreakerType}; }
};
