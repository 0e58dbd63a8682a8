/*
 * Holds the machine tester's records as plain data: four bytes that stay 0 and a list of values,
 * with no text fields. Each valuePairs() lists the addresses of the struct's own fields in
 * declaration order, and texts() is empty.
 */
#pragma once

#include "common/results/ResultValue.h"

// Records of the machine tester (codes 301 to 305): no verdict, the code bytes
// are never set, the values carry their units in their own text.

struct TFunct_HV_MT
{
    std::uint8_t Unused0 = 0, Unused1 = 0, Unused2 = 0, Unused3 = 0;
    TResultValue Un, Imax, I, U, Spare5;

    // The number in a Spare name is its place in this list, counted from 1: Spare5 comes fifth.
    ValuePairList valuePairs() { return {&Un, &Imax, &I, &U, &Spare5}; }
    TextFieldList texts() { return {}; }
};

struct TFunct_dU_MT
{
    std::uint8_t Unused0 = 0, Unused1 = 0, Unused2 = 0, Unused3 = 0;
    TResultValue dUmax, Spare2, dU, U, I, Spare6;

    // Spare2 sits between dUmax and dU; leaving it out would move dU from place 3 to 2.
    ValuePairList valuePairs() { return {&dUmax, &Spare2, &dU, &U, &I, &Spare6}; }
    TextFieldList texts() { return {}; }
};

struct TFunct_R10A_MT
{
    std::uint8_t Unused0 = 0, Unused1 = 0, Unused2 = 0, Unused3 = 0;
    TResultValue Rmax, R, I, U, Spare5;

    ValuePairList valuePairs() { return {&Rmax, &R, &I, &U, &Spare5}; }
    TextFieldList texts() { return {}; }
};

struct TFunct_MOhm_MT
{
    std::uint8_t Unused0 = 0, Unused1 = 0, Unused2 = 0, Unused3 = 0;
    TResultValue Un, Rmin, R, Spare4;

    ValuePairList valuePairs() { return {&Un, &Rmin, &R, &Spare4}; }
    TextFieldList texts() { return {}; }
};

struct TFunct_dt_MT
{
    std::uint8_t Unused0 = 0, Unused1 = 0, Unused2 = 0, Unused3 = 0;
    TResultValue Syst, t, Spare3;

    ValuePairList valuePairs() { return {&Syst, &t, &Spare3}; }
    TextFieldList texts() { return {}; }
};
