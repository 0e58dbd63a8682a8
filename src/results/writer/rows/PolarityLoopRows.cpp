/*
 * Writes the polarity, connection, fault-loop and earth-resistance records of codes 19, 20, 21, 26
 * and 29. A mode number in the record selects the title and the group of values, and codes 19 and
 * 26 read the same record in different ways. PairRow and FuseRow are shared between the writers,
 * and the supply system closes the rows in all of them.
 */
#include "results/writer/rows/InstallationRowWriters.h"

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "results/writer/RowBuilder.h"

namespace {

// "X#PR#L2R" + the conductor pair of the resistance + ": " + R.
void PairRow(RowBuilder &b, std::uint8_t pair, const TResultValue &r)
{
    // Pair 2 gives "X#PR#L2Rlpe: ". Pair 0 and numbers from 4 up give the plain label "R", the
    // comparison keeping the index inside the array.
    static const char *const pairs[] = {"", "ln", "lpe", "npe"};
    b.field(QStringLiteral("X#PR#L2R") + QLatin1String(pair < 4 ? pairs[pair] : "") + QStringLiteral(": "), r);
}

// The protective device row of the fault-loop test: "___" for none, "Fuse" in
// the user's language, else the breaker characteristic.
void FuseRow(RowBuilder &b, const QString &fuseType)
{
    QString text = fuseType;
    if (fuseType == QLatin1String("-"))
        text = QStringLiteral("#S272#S272#S272");
    else if (fuseType == QLatin1String("Fuse"))
        text = LangText("text585");
    // Just the shown text is replaced. Callers go on comparing the record's own fuse type with "-"
    // and "Fuse", so those words must stay unchanged there.
    b.row(QStringLiteral("X#PR#L3") + LangText("text561") + QStringLiteral(": ") + text);
}

// A mode above 6 gives an empty text, so the polarity title then ends after its label.
QString ModeKey(std::uint8_t mode)
{
    switch (mode) {
    case 0: return LangText("text565");
    case 1: return LangText("text566");
    case 2: return LangText("text567");
    case 3: return LangText("text568");
    case 4: return LangText("text569");
    case 5: return LangText("text570");
    case 6: return LangText("text571");
    default: return QString();
    }
}

// The polarity title names the pair in a whole sentence: it is wrapped to the
// table width, the status on its first line, the further lines indented under
// the sentence.
void WritePolarity(RowWriterContext &context)
{
    const TFunct_POLAR &r = context.results().Funct_POLAR;
    RowBuilder b(context);
    // The row start is part of the wrapped text, so the first line already has its "X#PR#L1";
    // further lines need their own start below.
    const QStringList lines = context.wrappedLines(QStringLiteral("X#PR#L1#K319: ") + ModeKey(r.Mode));
    // As many blanks as the translated text319 has characters, so the indent follows the chosen
    // language.
    const QString indent(LangText("text319").size(), QLatin1Char(' '));
    for (int i = 0; i < lines.size(); ++i)
        b.row(i == 0 ? lines[i] + StatusSuffix(r.Status, SuffixSetForCode(b.code()))
                     : QStringLiteral("X#PR#L2") + indent + lines[i]);
    // Modes 0 to 3 measured a resistance, 4 to 6 a voltage; a higher mode shows no measured value.
    if (r.Mode <= 3)
        PairRow(b, r.RPair, r.R);
    else if (r.Mode <= 6)
        b.field("X#PR#L2U: ", r.U);
    b.system(r.System);
}

void WritePolarityResistance(RowWriterContext &context)
{
    // The same record as code 19, but neither its mode nor its conductor pair is read.
    const TFunct_POLAR &r = context.results().Funct_POLAR;
    RowBuilder(context).title(QStringLiteral("#K526"), r.Status).field("X#PR#L2R: ", r.R).system(r.System);
}

void WriteConnection(RowWriterContext &context)
{
    using F = TFunct_CorrCONN;
    const F &r = context.results().Funct_CorrCONN;
    RowBuilder b(context);
    static const char *const modes[] = {"#K572", "#K573", "#K574", "#K575", "General", "Switch ON", "Switch OFF"};
    // Modes 0 to 3 and 4 to 6 have different heads; mode 5 gives "#K549: Switch ON". The same
    // bound of 6 guards the index into the seven texts, so a new mode needs both changed.
    const QString head = r.Mode <= 3 ? QStringLiteral("#K520: ") : r.Mode <= 6 ? QStringLiteral("#K549: ") : QString();
    b.title(head + QLatin1String(r.Mode <= 6 ? modes[r.Mode] : ""), r.Status);
    if (r.Mode <= 3) {
        PairRow(b, r.RPair, r.R);
    } else if (r.Mode <= 6) {
        b.fields(r, {{"X#PR#L2Rlpe: ", &F::Rlpe}, {"X#PR#L2Rnpe: ", &F::Rnpe}, {"X#PR#L2Rln: ", &F::Rln}});
        // Mode 4 shows the three resistances without limits, modes 5 and 6 with them.
        if (r.Mode >= 5)
            b.fields(r, {{"X#PR#L3Rlpe_lim: ", &F::RlpeLim},
                         {"X#PR#L3Rnpe_lim: ", &F::RnpeLim},
                         {"X#PR#L3Rln_lim: ", &F::RlnLim}});
    }
    b.system(r.System);
}

void WriteFaultLoopResistance(RowBuilder &b, const TFunct_FOLTLOOP &r)
{
    b.title(QStringLiteral("#K521: ") + LangText("text580"), r.Status).field("X#PR#L2R: ", r.R);
    FuseRow(b, r.FuseType);
    // Without a protective device there is nothing to list: the heading, both sections, the
    // current and the limit are dropped together. The heading has no value of its own, and the two
    // blanks in the labels after it indent them beneath it.
    if (r.FuseType != QLatin1String("-")) {
        b.row(QStringLiteral("X#PR#L3") + LangText("text562") + QStringLiteral(": "))
            .field(QStringLiteral("X#PR#L3  ") + LangText("text578") + QStringLiteral(": "), r.Section1)
            .field(QStringLiteral("X#PR#L3  ") + LangText("text579") + QStringLiteral(": "), r.Section2)
            .field(QStringLiteral("X#PR#L3  ") + LangText("text564") + QStringLiteral(": "), r.FuseI)
            .field("X#PR#L3  Rphe_lim: ", r.RpheLim);
    }
}

void WriteFaultLoopImpedance(RowBuilder &b, const TFunct_FOLTLOOP &r)
{
    b.title(QStringLiteral("#K521: ") + LangText("text581"), r.Status);
    if (r.System == 1 || r.System == 2)
        b.field("X#PR#L2Z: ", r.Z);
    else if (r.System >= 3 && r.System <= 5)
        b.field("X#PR#L2Z1: ", r.Z1).field("X#PR#L2Z2: ", r.Z2);
    // The device text is turned into a yes or no for the RCD row. The comparison is exact, and
    // another text leaves the row with its label alone.
    const QString rcd = r.Device == QLatin1String("FUSE") ? QStringLiteral("NO")
                        : r.Device == QLatin1String("RCD") ? QStringLiteral("YES")
                                                           : QString();
    b.row(QStringLiteral("X#PR#L3RCD: ") + rcd);
    FuseRow(b, r.FuseType);
    if (r.FuseType != QLatin1String("-")) {
        b.field(QStringLiteral("X#PR#L3  ") + LangText("text564") + QStringLiteral(": "), r.FuseI);
        // A time is shown for a fuse only, and not when it is "-"; with a breaker characteristic
        // the current is followed directly by the limit.
        if (r.FuseType == QLatin1String("Fuse"))
            b.field(QStringLiteral("X#PR#L3  ") + LangText("text584") + QStringLiteral(": "), r.FuseT, UnlessDash);
        b.field("X#PR#L3  Zphe_lim:  ", r.ZpheLim);
    }
}

void WriteFaultLoop(RowWriterContext &context)
{
    const TFunct_FOLTLOOP &r = context.results().Funct_FOLTLOOP;
    RowBuilder b(context);
    // A mode other than 0 or 1 writes no title or values, just the system row after this choice.
    if (r.Mode == 0)
        WriteFaultLoopResistance(b, r);
    else if (r.Mode == 1)
        WriteFaultLoopImpedance(b, r);
    b.system(r.System);
}

void WriteLoopEarthResistance(RowWriterContext &context)
{
    const TFunct_LOOP_Re &r = context.results().Funct_LOOP_Re;
    RowBuilder(context).title(QStringLiteral("#K529: "), r.Status).field("X#PR#L2Re: ", r.Re).system(r.System);
}

}

RowWriterEntries PolarityLoopRowWriters()
{
    return {{"19", WritePolarity},
            {"26", WritePolarityResistance},
            {"20", WriteConnection},
            {"21", WriteFaultLoop},
            {"29", WriteLoopEarthResistance}};
}
