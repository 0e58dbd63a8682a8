#pragma once

#include "common/results/ResultValue.h"

// PE conductor resistance, plain or with an RCD (code 40).
struct TFunct_RPE
{
    std::uint8_t Mode = 0;  // 0 plain test, 1 test with an RCD
    std::uint8_t Status = 0;
    TResultValue Limit, R;

    ValuePairList valuePairs() { return {&Limit, &R}; }
    TextFieldList texts() { return {}; }
};
