/*
 * Turns ring and contact resistance results into marked-up text rows, with one writer function per
 * measurement code. Codes 25, 125, 61 and 63 read Funct_RING; codes 27, 127 and 62 read
 * Funct_CONTAT. A writer binds its record, opens a RowBuilder on the context and adds the title
 * with the status first, then values, limit and system in the order they are to appear. The
 * record's Mode decides which resistance is named and shown, except for code 63, and
 * RingContactRowWriters ties the code texts to the writers.
 */
#include "results/writer/rows/InstallationRowWriters.h"

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "results/writer/RowBuilder.h"

namespace {

using Ring = TFunct_RING;
using Contact = TFunct_CONTAT;

// The text a method adds to a title, "" for a method without one.
QString MethodText(std::uint8_t mode, std::initializer_list<std::pair<int, const char *>> texts)
{
    // The first entry whose value equals the mode wins. In WriteRing mode 2 gives "#K595", while
    // mode 3 matches nothing and leaves the bare title "#K525: ".
    for (const auto &[value, text] : texts)
        if (value == mode)
            return QString::fromLatin1(text);
    return QString();
}

void PolarityRows(RowBuilder &b, TResultValue plus, TResultValue minus)
{
    b.field("X#PR#L3R+: ", plus).field("X#PR#L3R-: ", minus);
}

// One conductor of a method, the resistance measured with both polarities.
struct Conductor
{
    int mode;
    // ConductorRows appends the name to the title as it stands, so the blank separates the words.
    // The second series trims it for the label: " r1" gives "X#PR#L2r1: ".
    const char *name;  // as the title names it, with a leading blank
    TResultValue value;
};

// The conductor tests of codes 61, 62, 125 and 127: the title names the
// conductor of the method. The second series labels the value with the
// conductor and leaves out a limit of blank symbols; the third series labels
// it R and adds the System row.
void ConductorRows(RowBuilder &b, std::uint8_t mode, std::uint8_t status, std::initializer_list<Conductor> conductors,
                   bool thirdSeries)
{
    // Points into the caller's braced list, which lives only until the call returns, so it must
    // not be kept. The loop has no break, so a repeated mode would pick its last entry.
    const Conductor *measured = nullptr;
    for (const Conductor &c : conductors)
        if (c.mode == mode)
            measured = &c;
    const QString name = measured ? QString::fromLatin1(measured->name) : QString();
    // For a mode not in the list the third series gets an empty title, while the second series
    // keeps the general title without a conductor. Neither gets a value row, but the callers still
    // go on to polarity and limit.
    b.title(measured || !thirdSeries ? LangText("Funct_CONT") + name : QString(), status);
    if (measured)
        b.field(thirdSeries ? QStringLiteral("X#PR#L2R: ") : QStringLiteral("X#PR#L2") + name.trimmed() + QStringLiteral(": "),
                measured->value);
}

void WriteRing(RowWriterContext &context)
{
    const Ring &r = context.results().Funct_RING;
    RowBuilder b(context);
    b.title(QStringLiteral("#K525: ") + MethodText(r.Mode, {{0, "#K593"}, {1, "#K594"}, {2, "#K595"}}), r.Status)
        .fields(r, {{"X#PR#L2r1: ", &Ring::r1}, {"X#PR#L2rN: ", &Ring::rn}, {"X#PR#L2r2: ", &Ring::r2}});
    // Mode 0 selects the Rn rows, mode 1 the R2 rows and mode 2 both. Testing the mode again for
    // the quarters keeps both max rows ahead of both quarter rows in mode 2.
    if (r.Mode == 0 || r.Mode == 2)
        b.field("X#PR#L2(R1+Rn)max: ", r.R1RnMax);
    if (r.Mode == 1 || r.Mode == 2)
        b.field("X#PR#L2(R1+R2)max: ", r.R1R2Max);
    if (r.Mode == 0 || r.Mode == 2)
        b.field("X#PR#L2(r1+rN)/4: ", r.r1rnQuarter);
    if (r.Mode == 1 || r.Mode == 2)
        b.field("X#PR#L2(r1+r2)/4: ", r.r1r2Quarter);
    b.system(r.System);
}

void WriteRingConductor(RowWriterContext &context)
{
    const Ring &r = context.results().Funct_RING;
    RowBuilder b(context);
    ConductorRows(b, r.Mode, r.Status, {{3, " r1", r.r1}, {4, " rn", r.rn}, {5, " r2", r.r2}}, true);
    PolarityRows(b, r.Rplus, r.Rminus);
    b.limit(r.Lim).system(r.System);
}

void WriteRingSecondSeries(RowWriterContext &context)
{
    const Ring &r = context.results().Funct_RING;
    RowBuilder b(context);
    // Mode 6 exists only in this series; it shows R1Rn, a different field from the R1RnMax of
    // codes 25 and 63.
    ConductorRows(b, r.Mode, r.Status, {{3, " r1", r.r1}, {4, " rn", r.rn}, {5, " r2", r.r2}, {6, " R1+RN", r.R1Rn}},
                  false);
    PolarityRows(b, r.Rplus, r.Rminus);
    b.limit(r.Lim, UnlessDash | UnlessBlanks);
}

void WriteRingEndToEnd(RowWriterContext &context)
{
    // Mode is not consulted here: the seven values are handed over whatever the method.
    const Ring &r = context.results().Funct_RING;
    RowBuilder(context)
        .title(QStringLiteral("#K525"), r.Status)
        .fields(r, {{"X#PR#L2r1: ", &Ring::r1},
                    {"X#PR#L2rN: ", &Ring::rn},
                    {"X#PR#L2r2: ", &Ring::r2},
                    {"X#PR#L2R1+RN: ", &Ring::R1RnMax},
                    {"X#PR#L2R1+R2: ", &Ring::R1R2Max},
                    {"X#PR#L2(r1+rN)/4: ", &Ring::r1rnQuarter},
                    {"X#PR#L2(r1+r2)/4: ", &Ring::r1r2Quarter}});
}

void WriteContact(RowWriterContext &context)
{
    const Contact &r = context.results().Funct_CONTAT;
    RowBuilder b(context);
    b.title(QStringLiteral("#K527: ") + MethodText(r.Mode, {{0, "R2"}, {1, "R1+R2"}, {2, "#K555"}}), r.Status);
    // A mode outside 0 to 2 adds no measured values, yet the limit and system calls after the
    // switch still run.
    switch (r.Mode) {
    case 0:
        b.field("X#PR#L2R2: ", r.R2);
        PolarityRows(b, r.Rplus, r.Rminus);
        break;
    case 1:
        b.field("X#PR#L2R1+R2: ", r.R1R2);
        PolarityRows(b, r.Rplus, r.Rminus);
        break;
    // The test current is compared as exact text, so "7.0" matches neither branch: no R row is
    // added, but the current itself is still passed on.
    case 2:
        // The low test current shows the resistance alone.
        if (r.TestCurrent.Value == QLatin1String("7")) {
            b.field("X#PR#L2R: ", r.R);
        } else if (r.TestCurrent.Value == QLatin1String("200")) {
            b.field("X#PR#L2R: ", r.R);
            PolarityRows(b, r.Rplus, r.Rminus);
        }
        b.field(QStringLiteral("X#PL#L3") + LangText("text560") + QStringLiteral(": "), r.TestCurrent, UnlessDash);
        break;
    default:
        break;
    }
    b.limit(r.Lim).system(r.System);
}

void WriteContactThirdSeries(RowWriterContext &context)
{
    const Contact &r = context.results().Funct_CONTAT;
    RowBuilder b(context);
    ConductorRows(b, r.Mode, r.Status, {{3, " R1+R2", r.R1R2}, {4, " R2", r.R2}}, true);
    PolarityRows(b, r.Rplus, r.Rminus);
    b.limit(r.Lim).system(r.System);
}

void WriteContactSecondSeries(RowWriterContext &context)
{
    const Contact &r = context.results().Funct_CONTAT;
    RowBuilder b(context);
    // Modes 3 and 4 mean the same conductors as in code 127; the order of the entries has no
    // effect because the modes differ.
    ConductorRows(b, r.Mode, r.Status, {{4, " R2", r.R2}, {3, " R1+R2", r.R1R2}}, false);
    PolarityRows(b, r.Rplus, r.Rminus);
    b.limit(r.Lim, UnlessDash | UnlessBlanks);
}

}

RowWriterEntries RingContactRowWriters()
{
    return {
        {"25", WriteRing},     {"125", WriteRingConductor},   {"61", WriteRingSecondSeries}, {"63", WriteRingEndToEnd},
        {"27", WriteContact},  {"127", WriteContactThirdSeries}, {"62", WriteContactSecondSeries},
    };
}
