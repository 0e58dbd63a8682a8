/*
 * Writes the rows of single measurements, such as varistor, touch voltage, PE resistance, Zs and
 * socket tests, each from a results record of its own. A writer chains its calls on a RowBuilder,
 * and the call order is the row order, starting with title and status. SingleTestRowWriters maps
 * the measurement codes to these functions; codes 28 and 41 share one writer and one record.
 */
#include "results/writer/rows/InstallationRowWriters.h"

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "results/writer/RowBuilder.h"

namespace {

// Codes 28 and 41 show the same varistor rows; only code 28 has a test current.
void WriteVaristor(RowWriterContext &context, bool withTestCurrent)
{
    using F = TFunct_VARISTOR;
    const F &r = context.results().Funct_VARISTOR;
    RowBuilder b(context);
    b.title(QStringLiteral("#K528: "), r.Status)
        .fields(r, {{"X#PR#L2U: ", &F::U},
                    {"X#PR#L2Uac: ", &F::Uac},
                    {"X#PR#L3Lo lim: ", &F::LoLim},
                    {"X#PR#L3Hi lim: ", &F::HiLim}});
    if (withTestCurrent)
        b.field("X#PR#L3It: ", r.It);
    b.system(r.System);
}

void WriteTouchVoltage(RowWriterContext &context)
{
    const TFunct_TCH_VOLT &r = context.results().Funct_TCH_VOLT;
    RowBuilder b(context);
    b.title(QStringLiteral("#K533: "), r.Status).field("X#PR#L2Udc: ", r.Udc).field("X#PR#L2Uac: ", r.Uac);
    // The record holds the limit as a bare value, so it is paired with an empty text to form the
    // argument that limit() takes.
    b.limit({r.Limit, QString()}, UnlessDash | UnlessBlanks).system(r.System);
}

void WriteNeutralImpedance(RowWriterContext &context)
{
    using F = TFunct_INC_NEUTR;
    const F &r = context.results().Funct_INC_NEUTR;
    RowBuilder(context)
        .title(QStringLiteral("#K535"), r.Status)
        .field("X#PR#L2Z: ", r.Z)
        .field(QStringLiteral("X#PR#L3") + LangText("Quant_Isc") + QStringLiteral(": "), r.Isc)
        .fields(r, {{"X#PR#L3R: ", &F::R}, {"X#PR#L3Xl: ", &F::Xl}, {"X#PR#L3Z_lim: ", &F::ZLim}})
        .system(r.System);
}

// The limit of the PE and Zs tests is a parameter row written whatever it holds.
QString LimitStart()
{
    // Gives only the start of the row; WriteProtectiveConductor and WriteZs pass it to field()
    // together with their limit instead of calling limit().
    return QStringLiteral("X#PR#L3") + LangText("text559") + QStringLiteral(": ");
}

void WriteProtectiveConductor(RowWriterContext &context)
{
    const TFunct_RPE &r = context.results().Funct_RPE;
    // The colon belongs to the mode text: mode 0 gives "Rpe:", mode 1 "Rpe(rcd):" and any other
    // mode plain "Rpe".
    const QString kind = r.Mode == 0 ? QStringLiteral(":") : r.Mode == 1 ? QStringLiteral("(rcd):") : QString();
    RowBuilder(context)
        .title(QStringLiteral("Rpe") + kind, r.Status)
        .field("X#PR#L2R: ", r.R)
        .field(LimitStart(), r.Limit);
}

void WriteZs(RowWriterContext &context)
{
    // RcdType is joined to its label as plain text and goes through row(), whereas the other
    // values go through field().
    const TFunct_Zs &r = context.results().Funct_Zs;
    RowBuilder(context)
        .title(QStringLiteral("Zs:"), r.Status)
        .field("X#PR#L2Zs: ", r.Zs)
        .field("X#PR#L2Uc: ", r.Uc)
        .field("X#PR#L3Idn: ", r.Idn)
        .row(QStringLiteral("X#PR#L3") + LangText("Quant_type") + QStringLiteral(": ") + r.RcdType)
        .field(LimitStart(), r.Limit);
}

void WriteSocket(RowWriterContext &context)
{
    using F = TFunct_SOCKET;
    const F &r = context.results().Funct_SOCKET;
    RowBuilder b(context);
    b.title(LangText("Funct_SOCKET"), r.Status)
        .fields(r, {{"X#PR#L2Rln: ", &F::Rln}, {"X#PR#L2Rlpe: ", &F::Rlpe}, {"X#PR#L2Rnpe: ", &F::Rnpe}});
    // A switch value other than 0 or 1 adds no Limits row but still passes on Rpe, because the
    // later test excludes only 1.
    if (r.Switch == 0)
        b.row(QStringLiteral("X#PR#L3Limits: Socket switch ON"));
    else if (r.Switch == 1)
        b.row(QStringLiteral("X#PR#L3Limits: Socket switch OFF"));
    // With the socket switched off the PE resistance is not measured.
    if (r.Switch != 1)
        b.field("X#PR#L2Rpe: ", r.Rpe);
    b.limit(r.Limit, UnlessDash | UnlessBlanks);
}

}

RowWriterEntries SingleTestRowWriters()
{
    // WriteVaristor takes a second argument, so lambdas adapt it to the one-argument form of the
    // other writers and fix whether It is shown.
    return {
        {"28", [](RowWriterContext &c) { WriteVaristor(c, true); }},
        {"41", [](RowWriterContext &c) { WriteVaristor(c, false); }},
        {"33", WriteTouchVoltage},
        {"35", WriteNeutralImpedance},
        {"40", WriteProtectiveConductor},
        {"42", WriteZs},
        {"64", WriteSocket},
    };
}
