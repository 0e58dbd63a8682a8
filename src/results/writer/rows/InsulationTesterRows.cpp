/*
 * Turns the stored records of codes 201, 202, 204, 206 and 207 into report rows. The function at
 * the end pairs code texts with writers; a writer takes its record from the context's results,
 * sets up a RowBuilder on the same context, lets Opening put down the date and title, and then
 * adds the values. Codes 202, 204 and 206 reduce the sub-function to one flag that governs title,
 * labels and closing rows together. Codes 201 and 207 test for sub-function 1 themselves and keep
 * a title without status.
 */
#include "results/writer/rows/TesterRowWriters.h"

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "results/writer/RowBuilder.h"

// The high-voltage insulation tester: every record opens with its date row.
// Sub-functions 1 and 2 are the tester's verdict-carrying layouts; any other
// value is the older layout whose title carries no status.

namespace {

bool HasVerdictLayout(std::uint8_t subFunction)
{
    return subFunction == 1 || subFunction == 2;
}

// "R1(" to "R5(" in the verdict layouts, "R(" in the older ones.
QString TimedPrefix(bool numbered, int k)
{
    // With numbered set, k = 3 gives "R3("; otherwise k is ignored and several rows of one record
    // share the same start.
    return numbered ? QStringLiteral("R%1(").arg(k) : QStringLiteral("R(");
}

// The date row, then the title with the status suffix or without one.
template <class R>
RowBuilder &Opening(RowBuilder &b, const R &r, const QString &title, bool withStatus)
{
    b.row(QStringLiteral("X#PD") + r.Date + QStringLiteral("  ") + r.Time);
    // Returns the builder so that a caller can chain its first values to the title. Both branches
    // are compiled for whatever record type is passed, so R needs a Status member even where the
    // caller passes false.
    return withStatus ? b.title(title, r.Status) : b.row(QStringLiteral("X#PR#L1") + title);
}

// The measured resistance, voltage, current and capacitance rows.
template <class R>
void MainValues(RowBuilder &b, const R &r)
{
    b.field("X#PR#L2R: ", r.R).field("X#PR#L2U: ", r.U).field("X#PR#L2I: ", r.I).field("X#PR#L2C: ", r.C);
}

void WriteVoltage(RowWriterContext &context)
{
    const TFunct_VOLT_TO &r = context.results().Funct_VOLT_TO;
    RowBuilder b(context);
    // Sub-function 1 keeps the bare title; other values get the " TRMS" suffix, while the rows
    // below are the same for both.
    const QString title = LangText("Funct_VOLTAGE") + (r.SubFunction == 1 ? QString() : QStringLiteral(" TRMS"));
    Opening(b, r, title, false).field("X#PR#L2U: ", r.U).field("X#PR#L2f: ", r.f);
}

void WriteInsulation(RowWriterContext &context)
{
    using R = TFunct_ISO_TO;
    const R &r = context.results().Funct_ISO_TO;
    RowBuilder b(context);
    // Taken once and used for the title as well as the rows, so that the two cannot disagree about
    // the layout.
    const bool verdict = HasVerdictLayout(r.SubFunction);
    Opening(b, r, LangText("Funct_INSUL-RES"), verdict);
    MainValues(b, r);
    if (verdict) {
        // The same Timer field is labelled "Timer1" here and "tm" in the older layout; an empty
        // one gets no row in either.
        b.field("X#PR#L3Un: ", r.Un).field("X#PR#L3Timer1: ", r.Timer, UnlessEmpty);
        b.field("X#PR#L3Lim: ", r.Lim).field("X#PR#L3AVG: ", r.AVG);
    } else {
        // The member pointers are read from r in list order. UnlessEmpty belongs to the timer
        // entry alone.
        b.fields(r, {{"X#PR#L2Rmax: ", &R::Rmax}, {"X#PR#L2Rmin: ", &R::Rmin}, {"X#PR#L3Un: ", &R::Un},
                     {"X#PR#L3tm: ", &R::Timer, UnlessEmpty}});
    }
}

void WriteDiagnosis(RowWriterContext &context)
{
    const TFunct_DIAGN_TO &r = context.results().Funct_DIAGN_TO;
    RowBuilder b(context);
    const bool verdict = HasVerdictLayout(r.SubFunction);
    Opening(b, r, LangText("Funct_DIAGN-TEST"), verdict);
    MainValues(b, r);
    // Pairs of pointers into the record, so the values are not copied; the time goes inside the
    // brackets and the resistance after them.
    const std::pair<const TResultValue *, const TResultValue *> timed[] = {{&r.t1, &r.R1}, {&r.t2, &r.R2}, {&r.t3, &r.R3}};
    int k = 0;
    for (const auto &[time, resistance] : timed) {
        // Counted before the test for an empty time, so a skipped point does not renumber the
        // later ones: with t1 empty, t2 still gives "R2(" in the verdict layouts.
        ++k;
        if (!time->Value.isEmpty())
            b.row(QStringLiteral("X#PR#L2") + TimedPrefix(verdict, k) + ValueWithUnit(*time) + QStringLiteral("): ") + ValueWithUnit(*resistance));
    }
    // Un appears in both layouts but in different places: here before DAR, together with tm, or
    // after DD, together with AVG.
    if (!verdict)
        b.field("X#PR#L3Un: ", r.Un).field("X#PR#L3tm: ", r.tm);
    b.field("X#PR#L3DAR: ", r.DAR).field("X#PR#L3PI: ", r.PI, UnlessEmpty).field("X#PR#L3DD: ", r.DD, UnlessEmpty);
    if (verdict)
        b.field("X#PR#L3Un: ", r.Un).field("X#PR#L3AVG: ", r.AVG);
}

void WriteStepVoltage(RowWriterContext &context)
{
    const TFunct_STEPV_TO &r = context.results().Funct_STEPV_TO;
    RowBuilder b(context);
    const bool verdict = HasVerdictLayout(r.SubFunction);
    Opening(b, r, LangText("Funct_STEP-VOLT"), verdict);
    MainValues(b, r);
    const TResultValue *steps[][3] = {{&r.Ustep1, &r.R1, &r.U1}, {&r.Ustep2, &r.R2, &r.U2}, {&r.Ustep3, &r.R3, &r.U3},
                                      {&r.Ustep4, &r.R4, &r.U4}, {&r.Ustep5, &r.R5, &r.U5}};
    // k is the printed number, hence k - 1 as index; the bound 5 must match the entries of steps.
    // Unlike the points of WriteDiagnosis, a step with empty values still gets its row.
    for (int k = 1; k <= 5; ++k) {
        const auto &[set, resistance, measured] = steps[k - 1];
        // For k = 2 the verdict layouts give "X#PR#L2R2(" and the older one "X#PR#L2R(", but the
        // measured voltage is labelled "U2: " in both.
        b.row(QStringLiteral("X#PR#L2") + TimedPrefix(verdict, k) + ValueWithUnit(*set) + QStringLiteral("): ") + ValueWithUnit(*resistance)
              + QStringLiteral("        U%1: ").arg(k) + ValueWithUnit(*measured));
    }
    b.field("X#PR#L3Un: ", r.Un);
    if (verdict)
        b.field("X#PR#L3Timer1: ", r.Timer).field("X#PR#L3AVG: ", r.AVG);
    else
        b.field("X#PR#L3tm: ", r.Timer);
}

void WriteWithstand(RowWriterContext &context)
{
    using R = TFunct_WITHST_TO;
    const R &r = context.results().Funct_WITHST_TO;
    RowBuilder b(context);
    Opening(b, r, LangText("Funct_WITH-VOLT"), false).field("X#PR#L2U: ", r.U).field("X#PR#L2I: ", r.I);
    // Ustart, Uend and Tramp are written in both branches under different labels, Tramp becoming
    // "Tstep" in the second. Tstart belongs to sub-function 1 alone and tm to the others.
    if (r.SubFunction == 1)
        b.fields(r, {{"X#PR#L3Itrigg: ", &R::Itrigg}, {"X#PR#L3Ustart: ", &R::Ustart}, {"X#PR#L3Uend: ", &R::Uend},
                     {"X#PR#L3Tramp: ", &R::Tramp}, {"X#PR#L3Tstart: ", &R::Tstart}, {"X#PR#L3Tend: ", &R::Tend}});
    else
        b.fields(r, {{"X#PR#L3Un_start: ", &R::Ustart}, {"X#PR#L3Un_stop: ", &R::Uend}, {"X#PR#L3Itrigg: ", &R::Itrigg},
                     {"X#PR#L3Tstep: ", &R::Tramp}, {"X#PR#L3Tend: ", &R::Tend}, {"X#PR#L3tm: ", &R::tm}});
}

}

RowWriterEntries InsulationTesterRowWriters()
{
    return {{"201", WriteVoltage}, {"202", WriteInsulation}, {"204", WriteDiagnosis},
            {"206", WriteStepVoltage}, {"207", WriteWithstand}};
}
