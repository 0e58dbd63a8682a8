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

// The title names the test by a symbol code; the conductor pair is left out
// where the instrument variant does not name it.
QStringView FirstSeriesTitle(const C &r, bool namesConductor)
{
    switch (r.SubFunction) {
    case 0: return namesConductor ? u"#K303: #K325 NPE" : u"#K303: #K325";
    case 1: return namesConductor ? u"#K303: #K326 NPE" : u"#K303: #K326";
    case 2: return u"#K303: #K529";
    case 3: return namesConductor ? u"#K303: #K326 LPE" : u"#K303: #K326";
    case 4: return namesConductor ? u"#K303: #K325 LPE" : u"#K303: #K325";
    case 5: return u"#K303:  R-PE(loop)";
    default: return u"#K303: ";
    }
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
