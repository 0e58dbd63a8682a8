#pragma once

#include "common/results/ResultValue.h"

// Low-resistance (micro-ohm) record (code 80).
struct TFunct_RES_MICRO
{
    std::uint8_t Mode = 0;    // 0 extended record, 1 single, 2 text595 mode, 3 inductive, 4 continuous
    std::uint8_t Status = 0;  // with rsHigh and rsLow
    std::uint8_t Unused2 = 0;
    std::uint8_t Unused3 = 0;
    TResultValue Rx, Rplus, Rminus, Ux, Ix, TestCurrent, Range, Duration, Amb, Ref;
    QString ModeText;

    ValuePairList valuePairs()
    {
        return {&Rx, &Rplus, &Rminus, &Ux, &Ix, &TestCurrent, &Range, &Duration, &Amb, &Ref};
    }
    TextFieldList texts() { return {&ModeText}; }
};

// Voltage record of the micro-ohm instruments (code 81).
struct TFunct_VOLT_MICRO
{
    std::uint8_t Status = 0;  // with rsHigh and rsLow
    std::uint8_t Unused1 = 0;
    std::uint8_t Unused2 = 0;
    std::uint8_t Unused3 = 0;
    TResultValue U;
    TResultValue f;

    ValuePairList valuePairs() { return {&U, &f}; }
    TextFieldList texts() { return {}; }
};

// Contact-voltage record (code 71); the step-voltage record (code 72) has the same layout.
struct TFunct_CONTVOLT
{
    std::uint8_t Status = 0;
    std::uint8_t Unused1 = 0;
    std::uint8_t Unused2 = 0;
    std::uint8_t Unused3 = 0;
    TResultValue U, Um, Iset, Igen, Iflt, Rinp, Ulim;

    ValuePairList valuePairs() { return {&U, &Um, &Iset, &Igen, &Iflt, &Rinp, &Ulim}; }
    TextFieldList texts() { return {}; }
};

using TFunct_STEPVOLT = TFunct_CONTVOLT;
