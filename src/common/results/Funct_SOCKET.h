#pragma once

#include "common/results/ResultValue.h"

// Socket test (code 64): the three conductor-pair resistances, the PE
// resistance, a limit and the socket switch state.
struct TFunct_SOCKET
{
    std::uint8_t Switch = 0;  // 0 switch on, 1 switch off, 2 not stated
    std::uint8_t Status = 0;
    TResultValue Rln, Rlpe, Rnpe, Rpe, Limit;

    ValuePairList valuePairs() { return {&Rln, &Rlpe, &Rnpe, &Rpe, &Limit}; }
    TextFieldList texts() { return {}; }
};
