/*
 * Writes two record kinds, Funct_IMD for codes 14, 69 and 114 and Funct_ISFL for codes 15, 68 and
 * 115. Codes of one kind share a row function and differ in the title passed to it and, for
 * Funct_IMD, in the condition on the current limit.
 */
#include "results/writer/rows/InstallationRowWriters.h"

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "results/writer/RowBuilder.h"

namespace {

// Codes 14 and 69 write the current limit whatever it holds; code 114 leaves
// out a current limit of "-".
void WriteMonitorRows(RowWriterContext &context, const QString &title, unsigned currentLimitUnless)
{
    const TFunct_IMD &r = context.results().Funct_IMD;
    RowBuilder b(context);
    b.title(title, r.Status)
        .fields(r, {{"X#PR#L2R1: ", &TFunct_IMD::R1},
                    {"X#PR#L2R2: ", &TFunct_IMD::R2},
                    {"X#PR#L2I1: ", &TFunct_IMD::I1},
                    {"X#PR#L2I2: ", &TFunct_IMD::I2}});
    // LimKind tells which limit the record carries: 1 the current, 2 the resistance. Another value
    // writes no limit row, and currentLimitUnless has no effect on the resistance.
    if (r.LimKind == 1)
        b.limit(r.LimI, currentLimitUnless);
    else if (r.LimKind == 2)
        b.limit(r.LimR, Always);
    b.system(r.System);
}

void WriteLeakageRows(RowWriterContext &context, const QString &title)
{
    const TFunct_ISFL &r = context.results().Funct_ISFL;
    RowBuilder(context)
        .title(title, r.Status)
        .field("X#PR#L2Isc1: ", r.Isc1)
        .field("X#PR#L2Isc2: ", r.Isc2)
        .limit(r.Lim)
        .system(r.System);
}

}

RowWriterEntries MonitorLeakageRowWriters()
{
    // The lambdas fix the title and condition, which gives them the one-argument form a table
    // entry needs; each is entered under two codes.
    const RowWriter monitor = [](RowWriterContext &c) { WriteMonitorRows(c, QStringLiteral("#K314"), Always); };
    const RowWriter leakage = [](RowWriterContext &c) { WriteLeakageRows(c, QStringLiteral("#K315")); };
    return {
        {"14", monitor},
        {"69", monitor},
        {"114", [](RowWriterContext &c) { WriteMonitorRows(c, LangText("Funct_IMD-CHECK"), UnlessDash); }},
        {"15", leakage},
        {"68", leakage},
        {"115", [](RowWriterContext &c) { WriteLeakageRows(c, LangText("Funct_ISFL")); }},
    };
}
