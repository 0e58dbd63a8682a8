/*
 * Lays out the single record Funct_ZLINE in three ways, one writer per code. The first two writers
 * let the sub-function choose between an impedance block and a voltage-drop block, while the third
 * goes by the supply system. The fuse type then decides whether fuse and limit rows follow in the
 * first two. The row helpers come from ImpedanceRows, which the loop impedance writers use as
 * well.
 */
#include "results/writer/rows/TesterRowWriters.h"

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "results/writer/rows/ImpedanceRowParts.h"

// Line impedance (codes 4, 52, 104): impedance and fault current, the fuse
// and its limit, the short-circuit currents of the high-resolution tests and
// the voltage-drop test.

using namespace ImpedanceRows;

namespace {

using Z = TFunct_ZLINE;

// The text that stands for "no fuse" in the fuse type and fuse current. The static is built on the
// first call and handed out by reference, so the comparisons below do not build a new string each
// time.
const QString &NoFuseSymbols()
{
    static const QString text = QStringLiteral("#S272#S272#S272");
    return text;
}

// Fuse type, current and time, each only when the line carries it.
void SentFuseRows(RowBuilder &b, const Z &r)
{
    if (!r.FuseType.isEmpty())
        FuseTypeRow(b, r);
    FuseCurrentRow(b, r, UnlessEmpty);
    FuseTimeRow(b, r, UnlessEmpty);
}

// Used for every sub-function of code 4 except 17.
void FirstSeriesImpedance(RowBuilder &b, const Z &r)
{
    b.field("X#PR#L2Z: ", r.Z);
    IscRow(b, r);
    b.field("X#PR#L3R: ", r.R).field("X#PR#L3Xl: ", r.Xl);
    // An empty fuse type differs from the blank symbols and so enters this block. There a
    // current-limit instrument with an empty type and the symbols as fuse current ends up with no
    // limit row, while one with a real type gets the current limit.
    if (r.FuseType != NoFuseSymbols()) {
        SentFuseRows(b, r);
        // A current-limit instrument without a fuse type still has an impedance
        // limit, unless the fuse current says no fuse was set.
        if (!IsCurrentLimitVariant(b))
            ImpedanceLimitRow(b, r);
        else if (!r.FuseType.isEmpty())
            CurrentLimitRow(b, r);
        else if (r.FUSE_I.Value != NoFuseSymbols())
            ImpedanceLimitRow(b, r);
    }
    // Sub-functions 1 and 9 close with the line-to-neutral currents, 2 and 16 with the three-phase
    // and two-phase ones; at most one of the two conditions can hold.
    if (r.SubFunction == 1 || r.SubFunction == 9)
        b.fields(r, {{"X#PR#L3IscMaxLN: ", &Z::IscMaxLN}, {"X#PR#L3IscMinLN: ", &Z::IscMinLN},
                     {"X#PR#L3IscStd: ", &Z::IscStd}});
    if (r.SubFunction == 2 || r.SubFunction == 16)
        b.fields(r, {{"X#PR#L3IscMax3ph: ", &Z::IscMax3ph}, {"X#PR#L3IscMin3ph: ", &Z::IscMin3ph},
                     {"X#PR#L3IscMax2ph: ", &Z::IscMax2ph}, {"X#PR#L3IscMin2ph: ", &Z::IscMin2ph},
                     {"X#PR#L3IscStd: ", &Z::IscStd}});
}

void FirstSeriesVoltageDrop(RowBuilder &b, const Z &r)
{
    b.field("X#PR#L2dU: ", r.dU);
    IscRow(b, r);
    // The flags are combined: the reference impedance is left out when empty or when it holds the
    // blank symbols. Code 52 tests the same field for emptiness only.
    b.field("X#PR#L3Z: ", r.Z).field("X#PR#L3Zref: ", r.Z_ref, UnlessEmpty | UnlessBlanks);
    // The limit of the voltage drop takes the place of the impedance or current limit, so it is
    // written whether or not a fuse is set.
    b.field("X#PR#L3dU_lim: ", r.dU_lim);
    if (r.FuseType != NoFuseSymbols())
        SentFuseRows(b, r);
}

void WriteFirstSeries(RowWriterContext &context)
{
    const Z &r = context.results().Funct_ZLINE;
    RowBuilder b(context);
    QString title = QStringLiteral("#K304");
    if (r.SubFunction == 17)
        title += QStringLiteral(" dU");
    else if (r.SubFunction == 1)
        title += QStringLiteral(": m#S258 L-N");
    else if (r.SubFunction == 2)
        title += QStringLiteral(": m#S258 L-L");
    b.title(title, r.Status);
    if (r.SubFunction == 17)
        FirstSeriesVoltageDrop(b, r);
    else
        FirstSeriesImpedance(b, r);
    b.system(r.System);
}

void WriteSecondSeries(RowWriterContext &context)
{
    const Z &r = context.results().Funct_ZLINE;
    const std::uint8_t s = r.SubFunction;
    // 16 lies outside this set and outside the impedance set below. Such a sub-function, like 1, 2
    // or 9, gets the title row alone.
    const bool voltageDrop = (s >= 10 && s <= 15) || s == 17;
    const bool fuseSet = r.FuseType != NoFuseSymbols();
    RowBuilder b(context);
    b.title(QStringLiteral("#K304") + (voltageDrop ? QStringLiteral(" dU") : QString()) + LinePair(s), r.Status);
    if (s == 0 || (s >= 3 && s <= 8)) {
        b.field("X#PR#L2Z: ", r.Z);
        IscRow(b, r);
        // The three percentage currents sit inside this condition, so a VELQ record whose fuse
        // type is the blank text shows none of them.
        if (fuseSet) {
            FuseRows(b, r);
            LimitOfVariant(b, r);
            if (b.variantIs({"VELQ"}))
                b.fields(r, {{"X#PR#L3Isc(0.38%): ", &Z::Isc038, UnlessEmpty},
                             {"X#PR#L3Isc(0.76%): ", &Z::Isc076, UnlessEmpty},
                             {"X#PR#L3Isc(1.15%): ", &Z::Isc115, UnlessEmpty}});
        }
    } else if (voltageDrop) {
        b.field("X#PR#L2dU: ", r.dU);
        // Fuse rows come before the limit here, the reverse of the voltage-drop rows of code 4.
        if (fuseSet)
            FuseRows(b, r);
        b.field("X#PR#L3dU_lim: ", r.dU_lim);
        IscRow(b, r);
        b.field("X#PR#L3Z: ", r.Z).field("X#PR#L3Zref: ", r.Z_ref, UnlessEmpty);
    }
}

void WriteThirdSeries(RowWriterContext &context)
{
    const Z &r = context.results().Funct_ZLINE;
    const std::uint8_t s = r.SubFunction;
    // Systems 1 and 2 report an impedance, 3 to 5 a resistance. Another value leaves the title
    // without its name and drops the main value, but the current and closing rows are still
    // written.
    const bool impedance = r.System == 1 || r.System == 2;
    const bool resistance = r.System >= 3 && r.System <= 5;
    RowBuilder b(context);
    QString title = impedance ? LangText("Funct_Z-LINE") : resistance ? LangText("Funct_R-LINE") : QString();
    if (s <= 8)
        title += LinePair(s);
    b.title(title, r.Status);
    // Both labels show the same field: r.Z also holds the result when it is reported as R.
    if (impedance)
        b.field("X#PR#L2Z: ", r.Z);
    else if (resistance)
        b.field("X#PR#L2R: ", r.Z);
    IscRow(b, r);
    ThirdSeriesClosingRows(b, r);
}

}

RowWriterEntries LineImpedanceRowWriters()
{
    return {{"4", WriteFirstSeries}, {"52", WriteSecondSeries}, {"104", WriteThirdSeries}};
}
