#pragma once

#include "common/results/ResultValue.h"

// Earth resistance Re from a loop measurement (code 29).
struct TFunct_LOOP_Re
{
    std::uint8_t Status = 0;
    TSupplySystem System = 0;
    TResultValue Re;

    ValuePairList valuePairs() { return {&Re}; }
    TextFieldList texts() { return {}; }
};
