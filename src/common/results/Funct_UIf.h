#pragma once

#include "common/results/ResultValue.h"

// Voltages, currents, frequency, angles, powers, power factors and THD of a
// two-phase (columns L1, L2) or three-phase (L12, L23, L31) connection
// (code 67). The *Kind texts hold the instrument's code for the character of a
// reactive power or power factor: "0" none, "1"/"2" capacitive, "3"/"4" inductive.
struct TFunct_UIf
{
    std::uint8_t Phases = 0;  // 0 two-phase, 1 three-phase
    std::uint8_t Status = 0;
    TResultValue U1, U2, U12, U23, U31, I1, I2, I3;                      // 1-8
    TResultValue PhiU1, PhiU2, PhiU12, PhiU23, PhiU31, PhiI1, PhiI2, PhiI3;  // 9-16
    TResultValue PhiUI1, PhiUI2, PhiI12, Freq, P1, Q1;                   // 17-22
    QString QKind1;
    TResultValue S1, PF1;
    QString PFKind1;
    TResultValue DPF1, P2, Q2;
    QString QKind2;
    TResultValue S2, PF2;
    QString PFKind2;
    TResultValue DPF2, PTotal, QTotal;
    QString QKindTotal;
    TResultValue STotal, PFTotal;
    QString PFKindTotal;
    TResultValue ThdU1Pct, ThdU1Abs, ThdI1Pct, ThdI1Abs, ThdU2Pct, ThdU2Abs, ThdI2Pct, ThdI2Abs;
    TResultValue ThdU12Pct, ThdU12Abs, ThdU23Pct, ThdU23Abs, ThdU31Pct, ThdU31Abs, ThdI3Pct, ThdI3Abs;

    ValuePairList valuePairs()
    {
        return {&U1, &U2, &U12, &U23, &U31, &I1, &I2, &I3, &PhiU1, &PhiU2, &PhiU12, &PhiU23, &PhiU31,
                &PhiI1, &PhiI2, &PhiI3, &PhiUI1, &PhiUI2, &PhiI12, &Freq, &P1, &Q1, &S1, &PF1, &DPF1,
                &P2, &Q2, &S2, &PF2, &DPF2, &PTotal, &QTotal, &STotal, &PFTotal, &ThdU1Pct, &ThdU1Abs,
                &ThdI1Pct, &ThdI1Abs, &ThdU2Pct, &ThdU2Abs, &ThdI2Pct, &ThdI2Abs, &ThdU12Pct, &ThdU12Abs,
                &ThdU23Pct, &ThdU23Abs, &ThdU31Pct, &ThdU31Abs, &ThdI3Pct, &ThdI3Abs};
    }
    TextFieldList texts() { return {&QKind1, &PFKind1, &QKind2, &PFKind2, &QKindTotal, &PFKindTotal}; }
};
