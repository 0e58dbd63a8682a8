/*
 * Carries the limit as text, so it is reached through texts(), not as a numbered value beside Udc
 * and Uac.
 */
#pragma once

#include "common/results/ResultValue.h"

// Touch voltage (code 33).
struct TFunct_TCH_VOLT
{
    std::uint8_t Status = 0;
    TSupplySystem System = 0;
    TResultValue Udc, Uac;
    QString Limit;  // as sent

    ValuePairList valuePairs() { return {&Udc, &Uac}; }
    TextFieldList texts() { return {&Limit}; }
};
