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

// Which rows a series adds to the methods it shares with the others.
struct SeriesRows
{
    bool earthResistanceRow = false;     // Re under the method of mode 1 (code 8)
    bool probesNamedT = false;           // probe rows T1 and T2 for some variants (code 8)
    bool fourWireInMode4 = false;        // mode 4 is the 4-wire method (code 57)
    unsigned distanceUnless = Always;    // code 57 leaves out a distance of "-"
};

// The methods that codes 8, 57 and 108 share: the electrode resistance with
// its probes (3- and 4-wire), the 2-wire resistance, and the specific earth
// resistance with the probe distance.
void MethodRows(RowBuilder &b, const F &r, const SeriesRows &series)
{
    if (r.Mode == 0 || r.Mode == 1 || (r.Mode == 4 && series.fourWireInMode4)) {
        b.field("X#PR#L2R: ", r.R);
        if (r.Mode == 1 && series.earthResistanceRow)
            b.field("X#PR#L3Re: ", r.Re);
        ProbeRows(b, r, series.probesNamedT);
        b.limit(r.Lim);
    } else if (r.Mode == 2) {
        b.field("X#PR#L2R: ", r.R).limit(r.Lim);
    } else if (r.Mode == 3) {
        b.field("X#PR#L2#S274: ", r.ro);
        ProbeRows(b, r, series.probesNamedT);
        b.field(QStringLiteral("X#PR#L3") + LangText("text597") + QStringLiteral(": "), r.Dist, series.distanceUnless);
    }
}

void WriteFirstSeries(RowWriterContext &context)
{
    const F &r = context.results().Funct_EARTH;
    RowBuilder b(context);
    b.title(QStringLiteral("#K308: ") + ModeText(r.Mode, {{0, "#K340"}, {1, "#K341"}, {2, "#K342"}, {3, "#S274"}}),
            r.Status);
    SeriesRows series;
    series.earthResistanceRow = true;
    series.probesNamedT = b.variantIs({"ORN", "Orn"});
    MethodRows(b, r, series);
    b.system(r.System);
}

// Code 108 shows only the 3-wire and 2-wire methods.
void WriteThirdSeries(RowWriterContext &context)
{
    const F &r = context.results().Funct_EARTH;
    RowBuilder b(context);
    b.title(ModeText(r.Mode, {{0, LangText("Funct_EARTH")}, {2, LangText("Funct_EARTH") + QStringLiteral(" #K342")}}),
            r.Status);
    if (r.Mode == 0 || r.Mode == 2)
        MethodRows(b, r, SeriesRows());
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
    SeriesRows series;
    series.fourWireInMode4 = true;
    series.distanceUnless = UnlessDash;
    MethodRows(b, r, series);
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
