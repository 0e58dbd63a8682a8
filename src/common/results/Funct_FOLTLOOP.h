#pragma once

#include "common/results/ResultValue.h"

// Fault-loop test (code 21): resistance mode with conductor cross-sections and
// fuse data, or impedance mode with the circuit's safety device.
struct TFunct_FOLTLOOP
{
    std::uint8_t Status = 0;
    TSupplySystem System = 0;
    std::uint8_t Mode = 0;  // 0 resistance, 1 impedance
    TResultValue Z, R, Z1, Z2;
    QString Device;    // "FUSE" or "RCD"
    QString FuseType;  // "-", "B", "C", "D" or "Fuse"
    TResultValue Section1, Section2, FuseI, RpheLim, FuseT, ZpheLim;

    ValuePairList valuePairs() { return {&Z, &R, &Z1, &Z2, &Section1, &Section2, &FuseI, &RpheLim, &FuseT, &ZpheLim}; }
    TextFieldList texts() { return {&Device, &FuseType}; }
};
