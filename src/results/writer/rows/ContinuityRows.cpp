#include "results/writer/rows/TesterRowWriters.h"

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "results/writer/RowBuilder.h"

// Continuity (codes 3, 103, 56): low-ohm resistance with or without the
// polarity pair, the PE resistance with its fuse data, and the loop PE test.

namespace {

using C = TFunct_CONT;

void PolarityRows(RowBuilder &b, const C &r)
{
    b.fields(r, {{"X#PR#L2R: ", &C::R}, {"X#PR#L3R+: ", &C::Rpl}, {"X#PR#L3R-: ", &C::Rmi}});
}

QString FirstSeriesTitle(const C &r, bool namesConductor)
{
    const std::uint8_t s = r.SubFunction;
    QString text;
    if (s == 1 || s == 3)
        text += QStringLiteral("#K326");
    else if (s == 0 || s == 4)
        text += QStringLiteral("#K325");
    else if (s == 2)
        text += QStringLiteral("#K529");
    if (namesConductor && (s == 0 || s == 1))
        text += QStringLiteral(" NPE");
    if (namesConductor && (s == 3 || s == 4))
        text += QStringLiteral(" LPE");
    if (s == 5)
        text += QStringLiteral(" R-PE(loop)");
    return QStringLiteral("#K303: ") + text;
}

void WriteFirstSeries(RowWriterContext &context)
{
    const C &r = context.results().Funct_CONT;
    RowBuilder b(context);
    b.title(FirstSeriesTitle(r, !b.variantIs({"ORN", "Orn", "BRISKOLD"})), r.Status);
    switch (r.SubFunction) {
    case 1:
    case 3:
        PolarityRows(b, r);
        b.limit(r.Lim);
        break;
    case 0:
    case 4:
        b.field("X#PR#L2R: ", r.R).limit(r.Lim);
        break;
    case 2:
        b.field("X#PR#L2Rpe: ", r.Rpe);
        b.field(QStringLiteral("X#PR#L2") + LangText("text598") + QStringLiteral(": "), r.Val598);
        if (r.RpeMode == QLatin1String("0"))
            b.field("X#PR#L3Fuse_I: ", r.Fuse_I).field("X#PR#L3Uc: ", r.Uc);
        b.limit(r.Lim_Re);
        b.field(QStringLiteral("X#PL#L3") + LangText("text596") + QStringLiteral(": "), r.Re_DB);
        break;
    case 5:
        b.fields(r, {{"X#PR#L2Rpe: ", &C::Rpe}, {"X#PR#L3RPEcal: ", &C::Rpe_Cal}, {"X#PR#L3Fuse_I: ", &C::Fuse_I},
                     {"X#PR#L3Uc: ", &C::Uc}});
        // Without a fuse there is no limit to compare with.
        if (RowShown(r.Fuse_I.Value, UnlessBlanks))
            b.field("X#PR#L3RPE_lim: ", r.Rpe_Lim);
        break;
    default:
        break;
    }
    b.system(r.System);
}

// Codes 103 and 56 share their rows; code 56 has no System row and also
// leaves out a limit of three blank symbols.
void WriteLaterSeries(RowWriterContext &context)
{
    const C &r = context.results().Funct_CONT;
    const bool secondSeries = context.code() == QLatin1String("56");
    RowBuilder b(context);
    QString title;
    if (r.SubFunction == 1)
        title = LangText("Funct_R-LowOhm");
    else if (r.SubFunction == 0)
        title = LangText("Funct_CONT");
    b.title(title, r.Status);
    if (r.SubFunction == 1)
        PolarityRows(b, r);
    else if (r.SubFunction == 0)
        b.field("X#PR#L2R: ", r.R);
    if (r.SubFunction <= 1)
        b.limit(r.Lim, secondSeries ? UnlessDash | UnlessBlanks : UnlessDash);
    if (!secondSeries)
        b.system(r.System);
}

}

RowWriterEntries ContinuityRowWriters()
{
    return {{"3", WriteFirstSeries}, {"103", WriteLaterSeries}, {"56", WriteLaterSeries}};
}
