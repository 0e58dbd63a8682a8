#pragma once

#include <QString>
#include <cstdint>

#include "common/results/ResultValue.h"

// Fault-loop test (code 21): resistance mode with conductor cross-sections
// and fuse data, or impedance mode with the circuit's safety device.
struct TFunct_FOLTLOOP
{
    std::uint8_t Status = 0;
    std::uint8_t System = 0;   // TSupplySystem
    std::uint8_t Mode = 0;     // 0 resistance, 1 impedance
    TResultValue Z;
    TResultValue R;
    TResultValue Z1;
    TResultValue Z2;
    QString Device;      // "FUSE" or "RCD"
    QString FuseType;    // "-", "B", "C", "D" or "Fuse"
    TResultValue Section1;
    TResultValue Section2;
    TResultValue FuseI;
    TResultValue RpheLim;
    TResultValue FuseT;
    TResultValue ZpheLim;
};
