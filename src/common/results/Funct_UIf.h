#pragma once

#include <QString>
#include <cstdint>

#include "common/results/ResultValue.h"

// Voltages, currents, frequency, angles, powers, power factors and THD of a
// two-phase (columns L1, L2) or three-phase (L12, L23, L31) connection
// (code 67). The *Kind texts hold the instrument's code for the character of
// a reactive power or power factor: "0" none, "1"/"2" capacitive, "3"/"4"
// inductive.
struct TFunct_UIf
{
    std::uint8_t Phases = 0;   // 0 two-phase, 1 three-phase
    std::uint8_t Status = 0;
    TResultValue U1;
    TResultValue U2;
    TResultValue U12;
    TResultValue U23;
    TResultValue U31;
    TResultValue I1;
    TResultValue I2;
    TResultValue I3;
    TResultValue PhiU1;
    TResultValue PhiU2;
    TResultValue PhiU12;
    TResultValue PhiU23;
    TResultValue PhiU31;
    TResultValue PhiI1;
    TResultValue PhiI2;
    TResultValue PhiI3;
    TResultValue PhiUI1;
    TResultValue PhiUI2;
    TResultValue PhiI12;
    TResultValue Freq;
    TResultValue P1;
    TResultValue Q1;
    QString QKind1;
    TResultValue S1;
    TResultValue PF1;
    QString PFKind1;
    TResultValue DPF1;
    TResultValue P2;
    TResultValue Q2;
    QString QKind2;
    TResultValue S2;
    TResultValue PF2;
    QString PFKind2;
    TResultValue DPF2;
    TResultValue PTotal;
    TResultValue QTotal;
    QString QKindTotal;
    TResultValue STotal;
    TResultValue PFTotal;
    QString PFKindTotal;
    TResultValue ThdU1Pct;
    TResultValue ThdU1Abs;
    TResultValue ThdI1Pct;
    TResultValue ThdI1Abs;
    TResultValue ThdU2Pct;
    TResultValue ThdU2Abs;
    TResultValue ThdI2Pct;
    TResultValue ThdI2Abs;
    TResultValue ThdU12Pct;
    TResultValue ThdU12Abs;
    TResultValue ThdU23Pct;
    TResultValue ThdU23Abs;
    TResultValue ThdU31Pct;
    TResultValue ThdU31Abs;
    TResultValue ThdI3Pct;
    TResultValue ThdI3Abs;
};
