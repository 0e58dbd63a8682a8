/*
 * Lays out the single record Funct_ZLOOP for three codes. Codes 5 and 105 let the supply system
 * choose between one impedance and a pair of values, whereas code 53 shows one impedance and uses
 * the sub-function for its title. In code 5 the instrument variant also matters: VelqRows replaces
 * the usual test, fuse and limit rows. The short-circuit currents of sub-function 1 follow
 * independently of that choice.
 */
#include "results/writer/rows/TesterRowWriters.h"

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "results/writer/rows/ImpedanceRowParts.h"

// Loop impedance between a line conductor and PE (codes 5, 53, 105): the
// impedances and fault currents, the fuse and its limit, the kind of test, the
// milliohm test's short-circuit currents and the VELQ instruments' Rs(RCD) test.

using namespace ImpedanceRows;

namespace {

using L = TFunct_ZLOOP;

// The phase of sub-functions 6 to 8 and of their RCD twins 9 to 11.
QString LoopPhase(std::uint8_t subFunction)
{
    // The first number of a range is subtracted to get the index: 7 - 6 and 10 - 9 both give 1, "
    // L2/PE". The leading blank lets callers append the text directly, and other sub-functions add
    // nothing to the title.
    static const char *const phases[] = {" L1/PE", " L2/PE", " L3/PE"};
    if (subFunction >= 6 && subFunction <= 8)
        return QString::fromLatin1(phases[subFunction - 6]);
    if (subFunction >= 9 && subFunction <= 11)
        return QString::fromLatin1(phases[subFunction - 9]);
    return QString();
}

bool FuseSet(const L &r)
{
    // An empty type and the blank symbols both count as no fuse. WriteSecondSeries compares with
    // the symbols alone, so an empty type still leads to its fuse rows.
    return RowShown(r.FuseType, UnlessEmpty | UnlessBlanks);
}

// "X#PL#L3" + the test label + ": " + the test of sub-function 0 or 2.
QString TestKindRow(std::uint8_t subFunction)
{
    // Stays empty for sub-functions other than 0 and 2, which leaves a label with no text after
    // it; callers decide when the row is wanted.
    QString test;
    if (subFunction == 0)
        test = LangText("text539");
    else if (subFunction == 2)
        test = LangText("text538");
    return Labelled("X#PL#L3", LangText("text583")) + test;
}

void VelqRows(RowBuilder &b, const L &r)
{
    // Written before the fuse is looked at, so the test kind appears even without one. Other
    // variants write it inside their fuse block.
    if (r.SubFunction == 0 || r.SubFunction == 2)
        b.row(TestKindRow(r.SubFunction));
    else if (r.SubFunction == 12)
        b.row(QStringLiteral("X#PL#L3") + LangText("Test_6") + QStringLiteral(" Rs(RCD)"));
    // For sub-function 12 the RCD rows replace the fuse and limit rows, and the fuse type is not
    // consulted.
    if (r.SubFunction == 12) {
        // The RCD's rated current is shown bare, without its unit.
        b.text(QStringLiteral("X#PL#L3RCD: "), r.Rcd.Value);
        b.field("X#PL#L3Rlim: ", r.RLim).field("X#PL#L3Uc: ", r.Uc);
    } else if (FuseSet(r)) {
        FuseRows(b, r);
        CurrentLimitRow(b, r);
    }
}

void WriteFirstSeries(RowWriterContext &context)
{
    const L &r = context.results().Funct_ZLOOP;
    RowBuilder b(context);
    b.title(QStringLiteral("#K305") + (r.SubFunction == 1 ? QStringLiteral(": m#S258 L-PE") : QString()), r.Status);
    // Systems 1 and 2 have one loop, 3 to 5 two with a current each; another system writes neither
    // set and goes on with the fuse rows.
    if (r.System == 1 || r.System == 2) {
        b.field("X#PR#L2Z: ", r.Z);
        IscRow(b, r);
        b.field("X#PR#L3R: ", r.R).field("X#PR#L3Xl: ", r.Xl);
    } else if (r.System >= 3 && r.System <= 5) {
        b.fields(r, {{"X#PR#L2Z1: ", &L::Z1}, {"X#PR#L2Z2: ", &L::Z2}, {"X#PR#L3Isc1: ", &L::Isc1},
                     {"X#PR#L3Isc2: ", &L::Isc2}});
    }
    // Tested before the fuse, because a VELQ instrument has rows to show without one.
    if (b.variantIs({"VELQ"})) {
        VelqRows(b, r);
    } else if (FuseSet(r)) {
        // Sub-function 1 is already named in the title by its L-PE suffix, so it gets no test kind
        // row.
        if (r.SubFunction != 1)
            b.row(TestKindRow(r.SubFunction));
        FuseTypeRow(b, r);
        FuseCurrentRow(b, r, UnlessEmpty);
        FuseTimeRow(b, r, UnlessEmpty);
        LimitOfVariant(b, r);
    }
    if (r.SubFunction == 1)
        b.fields(r, {{"X#PR#L3IscMaxLPE: ", &L::IscMaxLPE}, {"X#PR#L3IscMinLPE: ", &L::IscMinLPE},
                     {"X#PR#L3IscStd: ", &L::IscStd}, {"X#PR#L3Ub: ", &L::Ub}});
    b.system(r.System);
}

void WriteSecondSeries(RowWriterContext &context)
{
    const L &r = context.results().Funct_ZLOOP;
    const std::uint8_t s = r.SubFunction;
    RowBuilder b(context);
    QString title;
    // The phase is added separately: 10 gives "Zs(rcd)" plus " L2/PE", while 3 and 4 have no
    // phase. Sub-functions outside both groups leave the title text empty.
    if (s == 3 || (s >= 6 && s <= 8))
        title = QStringLiteral("#K305");
    else if (s == 4 || (s >= 9 && s <= 11))
        title = QStringLiteral("Zs(rcd)");
    b.title(title + LoopPhase(s), r.Status);
    b.field("X#PR#L2Z: ", r.Z);
    IscRow(b, r);
    if (r.FuseType != QLatin1String("#S272#S272#S272")) {
        FuseRows(b, r);
        LimitOfVariant(b, r);
    }
}

void WriteThirdSeries(RowWriterContext &context)
{
    const L &r = context.results().Funct_ZLOOP;
    const std::uint8_t s = r.SubFunction;
    const bool impedance = r.System == 1 || r.System == 2;
    const bool resistance = r.System >= 3 && r.System <= 5;
    RowBuilder b(context);
    QString title;
    if (impedance) {
        // The tests without a phase are numbered 0 and 2 here, where code 53 uses 3 and 4; 6 to 11
        // mean the same in both.
        if (s == 0 || (s >= 6 && s <= 8))
            title = LangText("Funct_Z-LOOP");
        else if (s == 2 || (s >= 9 && s <= 11))
            title = LangText("Funct_ZsRCD");
        title += LoopPhase(s);
    } else if (resistance) {
        title = LangText("Funct_R-LOOP");
    }
    b.title(title, r.Status);
    if (impedance) {
        b.field("X#PR#L2Z: ", r.Z);
        IscRow(b, r);
    } else if (resistance) {
        // The fields Z1 and Z2 carry the two results under R labels, and each is followed by its
        // own current; code 5 lists both impedances first.
        b.fields(r, {{"X#PR#L2R1: ", &L::Z1}, {"X#PR#L3Isc1: ", &L::Isc1}, {"X#PR#L2R2: ", &L::Z2},
                     {"X#PR#L3Isc2: ", &L::Isc2}});
    }
    // Outside the system branches, so these rows are written even when neither main block applied.
    ThirdSeriesClosingRows(b, r);
}

}

RowWriterEntries LoopImpedanceRowWriters()
{
    return {{"5", WriteFirstSeries}, {"53", WriteSecondSeries}, {"105", WriteThirdSeries}};
}
