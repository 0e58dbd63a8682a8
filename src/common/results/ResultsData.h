#pragma once

#include "common/results/Funct_CONT.h"
#include "common/results/Funct_ISO.h"
#include "common/results/Funct_InsulationTester.h"
#include "common/results/Funct_MachineTester.h"
#include "common/results/Funct_Micro.h"
#include "common/results/Funct_Power.h"
#include "common/results/Funct_Volt.h"
#include "common/results/Funct_ZLINE.h"
#include "common/results/Funct_CONTAT.h"
#include "common/results/Funct_CorrCONN.h"
#include "common/results/Funct_EARTH.h"
#include "common/results/Funct_ERTCONT.h"
#include "common/results/Funct_FOLTLOOP.h"
#include "common/results/Funct_IMD.h"
#include "common/results/Funct_INC_NEUTR.h"
#include "common/results/Funct_ISFL.h"
#include "common/results/Funct_LOOP_Re.h"
#include "common/results/Funct_POLAR.h"
#include "common/results/Funct_RCD.h"
#include "common/results/Funct_RING.h"
#include "common/results/Funct_RPE.h"
#include "common/results/Funct_SOCKET.h"
#include "common/results/Funct_TCH_VOLT.h"
#include "common/results/Funct_UIf.h"
#include "common/results/Funct_VARISTOR.h"
#include "common/results/Funct_VISUAL.h"
#include "common/results/Funct_ZLOOP.h"
#include "common/results/Funct_Zs.h"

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
    TFunct_ZLOOP Funct_ZLOOP;
    TFunct_RCD Funct_RCD;
    TFunct_EARTH Funct_EARTH;
    TFunct_IMD Funct_IMD;
    TFunct_ISFL Funct_ISFL;
    TFunct_VISUAL Funct_VISUAL;
    TFunct_ERTCONT Funct_ERTCONT;
    TFunct_POLAR Funct_POLAR;
    TFunct_CorrCONN Funct_CorrCONN;
    TFunct_FOLTLOOP Funct_FOLTLOOP;
    TFunct_FULSCHED Funct_FULSCHED;
    TFunct_DOMSCHED Funct_DOMSCHED;
    TFunct_FUNCTION Funct_FUNCTION;
    TFunct_RING Funct_RING;
    TFunct_CONTAT Funct_CONTAT;
    TFunct_VARISTOR Funct_VARISTOR;
    TFunct_LOOP_Re Funct_LOOP_Re;
    TFunct_REBT_02 Funct_REBT_02;
    TFunct_REBT_73 Funct_REBT_73;
    TFunct_REBT_75 Funct_REBT_75;
    TFunct_TCH_VOLT Funct_TCH_VOLT;
    TFunct_INC_NEUTR Funct_INC_NEUTR;
    TFunct_VISUAL_DCR Funct_VISUAL_DCR;
    TFunct_VISUAL_DPR Funct_VISUAL_DPR;
    TFunct_VISUAL_ICR Funct_VISUAL_ICR;
    TFunct_VISUAL_IPR Funct_VISUAL_IPR;
    TFunct_RPE Funct_RPE;
    TFunct_Zs Funct_Zs;
    TFunct_VISUAL_EAS Funct_VISUAL_EAS;
    TFunct_SOCKET Funct_SOCKET;
    TFunct_UIf Funct_UIf;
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
