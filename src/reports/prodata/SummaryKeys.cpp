/*
 * Gives each summary key its text name and the direction in which the report takes its worst
 * value. One table indexed by the enumerator serves all three functions, so lookups by key are
 * direct and only the lookup by name has to search.
 */
#include "reports/prodata/SummaryKeys.h"

namespace {

struct KeyInfo
{
    const char *name;
    WorstMode reportMode;
};

// The entries must stand in the order of SummaryKey, because the enumerator is used as the index.
// An extra entry does not compile, but a missing one does and leaves a null name at the end.
constexpr std::array<KeyInfo, SummaryKeyCount> Keys{{
    {"ISO_Rln", WorstMode::Min},
    {"ISO_Rlpe", WorstMode::Min},
    {"ISO_Rnpe", WorstMode::Min},
    {"CONT_R", WorstMode::Max},
    {"CONT_Rpl", WorstMode::Max},
    {"CONT_Rmi", WorstMode::Max},
    {"CONT_R_LPE", WorstMode::Max},
    {"CONT_Rpl_LPE", WorstMode::Max},
    {"CONT_Rmi_LPE", WorstMode::Max},
    {"CONT_Loop", WorstMode::Max},
    {"Z-LINE_Z", WorstMode::Max},
    {"Z-LINE_Isc", WorstMode::Min},
    {"Line_TyCuTi_IscLim", WorstMode::None},
    {"Z-LOOP_Z", WorstMode::Max},
    {"Z-LOOP_Isc", WorstMode::Min},
    {"Loop_TyCuTi_IscLim", WorstMode::None},
    {"RCD_I", WorstMode::Max},
    {"RCD_t_X1", WorstMode::Max},
    {"RCD_t_X5", WorstMode::Max},
    {"RCD_Uc", WorstMode::Max},
    {"RCD_Typ", WorstMode::None},
    {"RCD_Idn", WorstMode::None},
    {"ERTH", WorstMode::Max},
    {"ERTH_Loop", WorstMode::Max},
}};

}

QString SummaryKeyName(SummaryKey key)
{
    return QLatin1String(Keys[std::size_t(key)].name);
}

// The comparison is exact and case-sensitive, and the table's spelling counts: "Z-LINE_Z" is
// found, the enumerator's own spelling "ZLINE_Z" is not.
std::optional<SummaryKey> SummaryKeyOfName(const QString &name)
{
    for (int i = 0; i < SummaryKeyCount; ++i) {
        if (name == QLatin1String(Keys[std::size_t(i)].name))
            return SummaryKey(i);
    }
    return std::nullopt;
}

WorstMode ReportModeOf(SummaryKey key)
{
    return Keys[std::size_t(key)].reportMode;
}
