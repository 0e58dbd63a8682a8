#include "results/writer/rows/InstallationRowWriters.h"

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "results/writer/RowBuilder.h"

namespace {

using F = TFunct_EARTH;

// The numbered text or symbol of a method, "" for a mode without one.
QString ModeText(std::uint8_t mode, std::initializer_list<std::pair<int, QString>> texts)
{
    for (const auto &[value, text] : texts)
        if (value == mode)
            return text;
    return QString();
}

void ProbeRows(RowBuilder &b, const F &r, bool probesNamedT)
{
    if (probesNamedT)
        b.field("X#PR#L3T1: ", r.Rc).field("X#PR#L3T2: ", r.Rp);
    else
        b.field("X#PR#L3Rc: ", r.Rc).field("X#PR#L3Rp: ", r.Rp);
}

QString DistanceStart()
{
    return QStringLiteral("X#PR#L3") + LangText("text597") + QStringLiteral(": ");
}

void WriteFirstSeries(RowWriterContext &context)
{
    const F &r = context.results().Funct_EARTH;
    RowBuilder b(context);
    const bool probesNamedT = b.variantIs({"ORN", "Orn"});
    b.title(QStringLiteral("#K308: ") + ModeText(r.Mode, {{0, "#K340"}, {1, "#K341"}, {2, "#K342"}, {3, "#S274"}}),
            r.Status);
    switch (r.Mode) {
    case 0:
    case 1:
        b.field("X#PR#L2R: ", r.R);
        if (r.Mode == 1)
            b.field("X#PR#L3Re: ", r.Re);
        ProbeRows(b, r, probesNamedT);
        b.limit(r.Lim);
        break;
    case 2:
        b.field("X#PR#L2R: ", r.R).limit(r.Lim);
        break;
    case 3:
        b.field("X#PR#L2#S274: ", r.ro);
        ProbeRows(b, r, probesNamedT);
        b.field(DistanceStart(), r.Dist);
        break;
    default:
        break;
    }
    b.system(r.System);
}

void WriteThirdSeries(RowWriterContext &context)
{
    const F &r = context.results().Funct_EARTH;
    RowBuilder b(context);
    b.title(ModeText(r.Mode, {{0, LangText("Funct_EARTH")}, {2, LangText("Funct_EARTH") + QStringLiteral(" #K342")}}),
            r.Status);
    if (r.Mode == 0) {
        b.field("X#PR#L2R: ", r.R);
        ProbeRows(b, r, false);
        b.limit(r.Lim);
    } else if (r.Mode == 2) {
        b.field("X#PR#L2R: ", r.R).limit(r.Lim);
    }
    b.system(r.System);
}

void WriteSecondSeries(RowWriterContext &context)
{
    const F &r = context.results().Funct_EARTH;
    RowBuilder b(context);
    const QString fourWire = LangText("Funct_4WIRE");
    b.title(QStringLiteral("#K308: ")
                + ModeText(r.Mode, {{0, fourWire}, {1, "#K341"}, {2, "#K342"}, {3, "#S274"}, {4, fourWire}}),
            r.Status);
    switch (r.Mode) {
    case 0:
    case 1:
    case 4:
        b.field("X#PR#L2R: ", r.R);
        ProbeRows(b, r, false);
        b.limit(r.Lim);
        break;
    case 2:
        b.field("X#PR#L2R: ", r.R).limit(r.Lim);
        break;
    case 3:
        b.field("X#PR#L2#S274: ", r.ro);
        ProbeRows(b, r, false);
        b.field(DistanceStart(), r.Dist, UnlessDash);
        break;
    default:
        break;
    }
}

// Code 73 names the methods 3 (specific earth resistance) and 4 (Re); the
// other methods are titled with the plain function name so that their title
// row still opens the record's block.
void WriteEarthRe(RowWriterContext &context)
{
    const F &r = context.results().Funct_EARTH;
    RowBuilder b(context);
    if (r.Mode == 4)
        b.title(LangText("Funct_EARTH_RE"), r.Status).field("X#PR#L2R: ", r.R);
    else if (r.Mode == 3)
        b.title(LangText("Funct_EARTH") + QStringLiteral(" #S274"), r.Status).field("X#PR#L2#S274: ", r.ro);
    else
        b.title(LangText("Funct_EARTH"), r.Status);
    ProbeRows(b, r, false);
    if (r.Mode == 3)
        b.field("X#PR#L3Dist: ", r.Dist);
}

}

RowWriterEntries EarthRowWriters()
{
    return {{"8", WriteFirstSeries}, {"57", WriteSecondSeries}, {"73", WriteEarthRe}, {"108", WriteThirdSeries}};
}
