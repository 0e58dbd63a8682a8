/*
 * Holds the group table and joins the column table from its two halves. Both are built on first
 * use and then shared by reference, so their order stays fixed for the run. That order carries
 * meaning: columns name their group by index, and a column's own index decides its place in the
 * output.
 */
#include "graphs/export/WideColumns.h"

namespace WideTable {

const std::vector<WideGroup> &Groups()
{
    // Row order must match GroupId: gVolt is row 0 and gModuleCounts, with its empty prefix, the
    // last one. Groups may share codes and a record and still differ by sub-function. The rows for
    // gZLoop and gZsRcd both take codes 53 and 105, but a line with sub-function 4 meets only
    // LoopRcdSubs and so admits only the second group.
    static const std::vector<WideGroup> groups = {
        {"Funct_VOLT", false, {"51", "101"}},
        {"Funct_ISO_PV", false, {"55", "102"}, WIDE_SUB(Funct_ISO, SubFunction)},
        {"Funct_ISO_MNS", false, {"55", "102"}, WIDE_SUB(Funct_ISO, SubFunction)},
        {"Funct_ISO_PLS", false, {"55", "102"}, WIDE_SUB(Funct_ISO, SubFunction)},
        {"Funct_R-ISO", false, {"55", "102"}, WIDE_SUB(Funct_ISO, SubFunction)},
        {"labRCD_15", false, {"54", "106"}, WIDE_SUB(Funct_RCD, SubFunction)},
        {"Funct_Z-LOOP", false, {"53", "105"}, WIDE_SUB(Funct_ZLOOP, SubFunction), LoopSubs},
        {"Funct_ZsRCD", false, {"53", "105"}, WIDE_SUB(Funct_ZLOOP, SubFunction), LoopRcdSubs},
        {"Funct_Z-LINE", false, {"52", "104"}, WIDE_SUB(Funct_ZLINE, SubFunction)},
        {"dU", true, {"52", "104"}, WIDE_SUB(Funct_ZLINE, SubFunction)},
        {"Funct_R-LowOhm", false, {"56", "103"}, WIDE_SUB(Funct_CONT, SubFunction), subs({1})},
        {"Funct_CONT", false, {"56", "103"}, WIDE_SUB(Funct_CONT, SubFunction), subs({0})},
        {"Funct_EARTH", false, {}},
        {"Funct_CURRENT", false, {}},
        {"Funct_ILLUM", false, {}},
        {"Funct_VOLTAGE", false, {}},
        {"Funct_INSUL-RES", false, {}},
        {"Funct_DIAGN-TEST", false, {}},
        {"Funct_STEP-VOLT", false, {}},
        {"Funct_WITH-VOLT", false, {}},
        {"Funct_CONTVOLT", false, {}},
        {"Funct_STEPVOLT", false, {}},
        {"Funct_RESIST", false, {}},
        {"Funct_VOLT", false, {}},
        {"Funct_UIf", false, {}},
        {"Funct_POWER", false, {}, WIDE_SUB(Funct_POWER, SubFunction)},
        {"Funct_ENERGY", false, {}, WIDE_SUB(Funct_POWER, SubFunction)},
        {"Funct_HARMONICS", false, {}, WIDE_SUB(Funct_POWER, SubFunction)},
        {"Funct_SCOPE", false, {}, WIDE_SUB(Funct_POWER, SubFunction)},
        {"Funct_PANEL", false, {}, WIDE_SUB(Funct_SOLAR, SubFunction)},
        {"Funct_UoIsc", false, {}, WIDE_SUB(Funct_SOLAR, SubFunction)},
        {"Funct_UI", false, {}, WIDE_SUB(Funct_SOLAR, SubFunction)},
        {"Funct_INVERT", false, {}, WIDE_SUB(Funct_SOLAR, SubFunction)},
        {"Funct_ENV", false, {}, WIDE_SUB(Funct_SOLAR, SubFunction)},
        {"Module", true, {}, WIDE_SUB(Funct_SOLAR, SubFunction)},
        {"", true, {}, WIDE_SUB(Funct_SOLAR, SubFunction)},
    };
    return groups;
}

const std::vector<WideColumn> &Columns()
{
    static const std::vector<WideColumn> columns = [] {
        // The installation half comes first, so its columns stand left of the others. Swapping the
        // calls would reorder the written table.
        std::vector<WideColumn> all;
        AppendInstallationColumns(all);
        AppendTesterPowerPvColumns(all);
        return all;
    }();
    return columns;
}

}
