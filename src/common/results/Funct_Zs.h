#pragma once

#include "common/results/ResultValue.h"

// Loop impedance Zs with contact voltage and RCD data (code 42).
struct TFunct_Zs
{
    std::uint8_t Status = 0;
    TResultValue Limit, Zs, Idn;
    QString RcdType;  // as sent
    TResultValue Uc;

    ValuePairList valuePairs() { return {&Limit, &Zs, &Idn, &Uc}; }
    TextFieldList texts() { return {&RcdType}; }
};
