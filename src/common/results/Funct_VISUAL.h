#pragma once

#include "common/results/ResultValue.h"

// Inspection results: per check item the inspector's answer as one
// character, stored exactly as sent, and a verdict for the page.

// One page of one of the six visual check lists (code 16).
struct TFunct_VISUAL
{
    std::uint8_t ListPage = 0;   // 0-5 first page of E, EE, WS, SB, CM, G; 6-11 their second pages
    std::uint8_t Status = 0;
    QString Answers_E;
    QString Answers_EE;
    QString Answers_WS;
    QString Answers_SB;
    QString Answers_CM;
    QString Answers_G;

    ValuePairList valuePairs() { return {}; }
    TextFieldList texts() { return {&Answers_E, &Answers_EE, &Answers_WS, &Answers_SB, &Answers_CM, &Answers_G}; }
};

// One page of an inspection schedule or REBT check list (codes 22 to 24,
// 30 to 32 and 36 to 39).
struct TInspectionListPage
{
    std::uint8_t Status = 0;
    QString Answers;
    QString Page;          // page number as sent

    ValuePairList valuePairs() { return {}; }
    TextFieldList texts() { return {&Answers, &Page}; }
};

using TFunct_FULSCHED = TInspectionListPage;
using TFunct_DOMSCHED = TInspectionListPage;
using TFunct_FUNCTION = TInspectionListPage;
using TFunct_REBT_02 = TInspectionListPage;
using TFunct_REBT_73 = TInspectionListPage;
using TFunct_REBT_75 = TInspectionListPage;
using TFunct_VISUAL_DCR = TInspectionListPage;
using TFunct_VISUAL_DPR = TInspectionListPage;
using TFunct_VISUAL_ICR = TInspectionListPage;
using TFunct_VISUAL_IPR = TInspectionListPage;

// A verdict and one labelled text (code 43).
struct TFunct_VISUAL_EAS
{
    std::uint8_t Status = 0;
    QString Text;

    ValuePairList valuePairs() { return {}; }
    TextFieldList texts() { return {&Text}; }
};
