#pragma once

#include "common/results/ResultValue.h"

#include <QList>

// One harmonic (U and I) of a power analyser record.
struct THarmonic_Piont
{
    TResultValue U;
    TResultValue I;
};

// One waveform sample (U and I) of a power analyser scope record.
struct TScope_Piont
{
    TResultValue U;
    TResultValue I;
};

// Power analyser record (code 65).
struct TFunct_POWER
{
    std::uint8_t SubFunction = 0;  // 0 power, 1 energy, 2 harmonics, 3 scope
    std::uint8_t Status = 0;
    std::uint8_t Unused2 = 0;
    std::uint8_t Unused3 = 0;
    TResultValue P;
    TResultValue S;
    TResultValue Q;
    TResultValue PF;
    TResultValue THD_U;
    TResultValue THD_I;
    TResultValue EPlus;
    TResultValue EMinus;
    QString Time;
    TResultValue Uef;
    TResultValue Ief;
    QList<THarmonic_Piont> Harmonics;
    QString HarmonicCount;  // always the number of elements in Harmonics once a count was read
    QList<TScope_Piont> Scope;
    QString ScopeCount;     // likewise for Scope

    ValuePairList valuePairs() { return {&P, &S, &Q, &PF, &THD_U, &THD_I, &EPlus, &EMinus, &Uef, &Ief}; }
    TextFieldList texts() { return {&Time, &HarmonicCount, &ScopeCount}; }
};

// PV tester record (code 66).
struct TFunct_SOLAR
{
    std::uint8_t SubFunction = 0;   // 0 panel, 1 Uoc/Isc, 2 inverter, 3 environment, 4 I-U curve
    std::uint8_t Status = 0;
    std::uint8_t InverterMode = 0;  // 0 DC and AC, 1 powers and efficiency, 2 with three phases
    std::uint8_t Unused3 = 0;
    TResultValue Ustc, Istc, Pstc;                 // 1-3
    TResultValue Umeas, Imeas, Pmeas;              // 4-6
    TResultValue Pstc_max;                         // 7
    TResultValue Pstc_efi;                         // 8
    TResultValue P_theo;                           // 9
    TResultValue P_efi;                            // 10
    std::uint8_t TempKind = 0;                     // 0 ambient, 1 cell temperature
    std::uint8_t EnvMode = 0;                      // 0 manual, 1 measured, 2 synchronised
    TResultValue Irr;                              // 11
    TResultValue Temp;                             // 12
    TResultValue Uoc_stc, Isc_stc, Uoc_meas, Isc_meas;       // 13-16
    TResultValue Umpp_stc, Impp_stc, Pmpp_stc;               // 17-19
    TResultValue Umpp_meas, Impp_meas, Pmpp_meas;            // 20-22
    TResultValue Udc, Uac, Idc, Iac, Pdc, Pac, Inv_efi;      // 23-29
    TResultValue U1, U2, U3;                                 // 30-32
    TResultValue I1, I2, I3;                                 // 33-35
    TResultValue P1, P2, P3, Ptot;                           // 36-39
    TResultValue Q1, Q2, Q3, Qtot;                           // 40-43
    TResultValue S1, S2, S3, Stot;                           // 44-47
    TResultValue Phase_efi;                                  // 48
    QString Module;
    TResultValue Pmax, Umpp, Impp, Uoc, Isc, ModuleExtra;    // 49-54
    TResultValue NOCT, alfa, beta, gamma, Rs;                // 55-59
    QString TestStd;     // "1" CEI_82_25, "2" IEC_60891
    QString IrrSensor;
    QString IrrMin;
    QString TempSensor;
    QString ModSer;
    QString ModPar;

    ValuePairList valuePairs()
    {
        return {&Ustc, &Istc, &Pstc, &Umeas, &Imeas, &Pmeas, &Pstc_max, &Pstc_efi, &P_theo, &P_efi,
                &Irr, &Temp, &Uoc_stc, &Isc_stc, &Uoc_meas, &Isc_meas, &Umpp_stc, &Impp_stc, &Pmpp_stc,
                &Umpp_meas, &Impp_meas, &Pmpp_meas, &Udc, &Uac, &Idc, &Iac, &Pdc, &Pac, &Inv_efi,
                &U1, &U2, &U3, &I1, &I2, &I3, &P1, &P2, &P3, &Ptot, &Q1, &Q2, &Q3, &Qtot,
                &S1, &S2, &S3, &Stot, &Phase_efi, &Pmax, &Umpp, &Impp, &Uoc, &Isc, &ModuleExtra,
                &NOCT, &alfa, &beta, &gamma, &Rs};
    }
    TextFieldList texts() { return {&Module, &TestStd, &IrrSensor, &IrrMin, &TempSensor, &ModSer, &ModPar}; }
};
