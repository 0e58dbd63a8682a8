#pragma once

#include "common/results/Funct_CONT.h"
#include "common/results/Funct_ISO.h"
#include "common/results/Funct_InsulationTester.h"
#include "common/results/Funct_MachineTester.h"
#include "common/results/Funct_Micro.h"
#include "common/results/Funct_Power.h"
#include "common/results/Funct_Volt.h"
#include "common/results/Funct_ZLINE.h"
// Records of the loop, RCD, earth, monitor, earth-continuity, ring, U-I-f,
// polarity, varistor and inspection families are added below by their owner.

#include <QString>

// The decoded result of one stored result line: Code names the record that
// belongs to the line; every other record holds leftovers and means nothing.
struct TResultsData
{
    QString Code;  // function code text of the last decoded line; empty when it had none
    TFunct_VOLT Funct_VOLT;
    TFunct_ISO Funct_ISO;
    TFunct_CONT Funct_CONT;
    TFunct_ZLINE Funct_ZLINE;
    TFunct_CURRENT Funct_CURRENT;
    TFunct_SENSOR Funct_SENSOR;
    TFunct_POWER Funct_POWER;
    TFunct_SOLAR Funct_SOLAR;
    TFunct_VOLT_TO Funct_VOLT_TO;
    TFunct_ISO_TO Funct_ISO_TO;
    TFunct_DIAGN_TO Funct_DIAGN_TO;
    TFunct_STEPV_TO Funct_STEPV_TO;
    TFunct_WITHST_TO Funct_WITHST_TO;
    TFunct_HV_MT Funct_HV_MT;
    TFunct_dU_MT Funct_dU_MT;
    TFunct_R10A_MT Funct_R10A_MT;
    TFunct_MOhm_MT Funct_MOhm_MT;
    TFunct_dt_MT Funct_dt_MT;
    TFunct_CONTVOLT Funct_CONTVOLT;
    TFunct_STEPVOLT Funct_STEPVOLT;
    TFunct_RES_MICRO Funct_RES_MICRO;
    TFunct_VOLT_MICRO Funct_VOLT_MICRO;
    // Further records (TFunct_ZLOOP, TFunct_RCD, ...) follow here.
};

// What a document keeps for decoding: the current decoded result, the flag for
// content the decoder did not recognise, and the market variant name of the
// document's instrument (TInstrumentData::VariantName), which a few layouts read.
struct TResultsContext
{
    TResultsData ResultsData;
    std::uint8_t DataCorrupt = 0;  // set to 1 by the decoder, cleared by the command that reports it
    QString VariantName;
};
