#pragma once

#include "reports/prodata/WorstValue.h"

#include <QString>

#include <array>
#include <optional>

// The quantities that the report tables summarise over an item's measurements.
enum class SummaryKey : int {
    ISO_Rln,
    ISO_Rlpe,
    ISO_Rnpe,
    CONT_R,
    CONT_Rpl,
    CONT_Rmi,
    CONT_R_LPE,
    CONT_Rpl_LPE,
    CONT_Rmi_LPE,
    CONT_Loop,
    ZLINE_Z,
    ZLINE_Isc,
    Line_TyCuTi_IscLim,
    ZLOOP_Z,
    ZLOOP_Isc,
    Loop_TyCuTi_IscLim,
    RCD_I,
    RCD_t_X1,
    RCD_t_X5,
    RCD_Uc,
    RCD_Typ,
    RCD_Idn,
    ERTH,
    ERTH_Loop,
};

inline constexpr int SummaryKeyCount = int(SummaryKey::ERTH_Loop) + 1;

// The key's name ("ISO_Rln", "Z-LINE_Z", ...) and the key of a name.
QString SummaryKeyName(SummaryKey key);
std::optional<SummaryKey> SummaryKeyOfName(const QString &name);

// The direction in which the report tables take each key: the lowest
// insulation resistance and short-circuit current, the highest of the rest;
// descriptive keys ignore it.
WorstMode ReportModeOf(SummaryKey key);
