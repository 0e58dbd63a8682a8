/*
 * Decides which readings of a voltage, current or illuminance record become rows and under which
 * labels. For voltage records PhaseMode and System make that choice, and one field can appear
 * under different names: U1pe is labelled U31 when the phases were measured against each other.
 * Codes 9, 109, 13 and 113 share one template for a single value with its limit, while code 58
 * picks its values by ClampMode. The table at the end connects each code to its writer.
 */
#include "results/writer/rows/TesterRowWriters.h"

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "results/writer/RowBuilder.h"

// Voltage and phase sequence (1, 101, 51), current (9, 109, 58) and
// illuminance (13, 113).

namespace {

using V = TFunct_VOLT;

// The three voltages between the line conductors and PE of a system.
void VoltagesOfSystem(RowBuilder &b, const V &r)
{
    // System 1 is labelled with line, neutral and PE, systems 2 to 5 with two lines and PE. Any
    // other value adds no voltage rows.
    if (r.System == 1)
        b.fields(r, {{"X#PR#L2Uln: ", &V::Uln}, {"X#PR#L2Ulpe: ", &V::Ulpe}, {"X#PR#L2Unpe: ", &V::Unpe}});
    else if (r.System >= 2 && r.System <= 5)
        b.fields(r, {{"X#PR#L2U21: ", &V::U21}, {"X#PR#L2U1pe: ", &V::U1pe}, {"X#PR#L2U2pe: ", &V::U2pe}});
}

// The three voltages between the phases, measured with the phase sequence.
void PhaseVoltages(RowBuilder &b, const V &r)
{
    // U31 and U32 are read from U1pe and U2pe, the fields that VoltagesOfSystem shows as voltages
    // to PE, so PhaseMode must be checked before either function is called.
    b.fields(r, {{"X#PR#L2U21: ", &V::U21}, {"X#PR#L2U31: ", &V::U1pe}, {"X#PR#L2U32: ", &V::U2pe}});
}

// Code 1. PhaseMode 1 and 2 add the direction after the frequency; a mode above 2 keeps the title
// and frequency but gets neither voltages nor direction.
void WriteFirstSeries(RowWriterContext &context)
{
    const V &r = context.results().Funct_VOLT;
    RowBuilder b(context);
    // The title always carries the pass text, whatever the status byte holds.
    const QString title = b.variantIs({"ORN", "Orn"}) ? QStringLiteral("#K301/PHASE SEQ.") : QStringLiteral("#K301 #K345 #S257");
    b.row(QStringLiteral("X#PR#L1") + title + QStringLiteral("#AR#K000"));
    if (r.PhaseMode == 0)
        VoltagesOfSystem(b, r);
    else if (r.PhaseMode == 1 || r.PhaseMode == 2)
        PhaseVoltages(b, r);
    b.field("X#PR#L2f: ", r.f);
    if (r.PhaseMode == 1)
        b.row(QStringLiteral("X#PR#L2#S257: 1.2.3"));
    else if (r.PhaseMode == 2)
        b.row(QStringLiteral("X#PR#L2#S257: 3.2.1"));
    b.system(r.System);
}

// Code 101. Unlike code 1, modes 1 and 2 show just the sequence under a title with the status,
// without voltages or frequency; the voltages between phases have their own mode 3.
void WriteThirdSeries(RowWriterContext &context)
{
    const V &r = context.results().Funct_VOLT;
    RowBuilder b(context);
    switch (r.PhaseMode) {
    case 0:
        b.row(QStringLiteral("X#PR#L1") + LangText("Funct_VOLT"));
        VoltagesOfSystem(b, r);
        b.field("X#PR#L2f: ", r.f);
        break;
    case 3:
        b.row(QStringLiteral("X#PR#L1") + LangText("Funct_VOLT"));
        if (r.System >= 1 && r.System <= 5)
            PhaseVoltages(b, r);
        b.field("X#PR#L2f: ", r.f);
        break;
    case 1:
    case 2:
        b.title(LangText("Funct_PHASEROT"), r.Status);
        // Mode 2 reads 2.1.3 here and 3.2.1 in the other two series. Both name the same reversed
        // rotation: 2, 1, 3 repeated also runs 3, 2, 1.
        b.row(r.PhaseMode == 1 ? QStringLiteral("X#PR#L2Ph: 1.2.3") : QStringLiteral("X#PR#L2Ph: 2.1.3"));
        break;
    default:
        break;
    }
    b.system(r.System);
}

// Code 51. Here the voltages between phases come from Uln, Ulpe and Unpe, not from U21, U1pe and
// U2pe as in the other two series, so PhaseVoltages cannot be used.
void WriteSecondSeries(RowWriterContext &context)
{
    const V &r = context.results().Funct_VOLT;
    // An unknown mode leaves before the title, so the record adds no rows, whereas code 101 still
    // reaches its system call.
    if (r.PhaseMode > 2)
        return;
    RowBuilder b(context);
    b.row(QStringLiteral("X#PR#L1") + LangText("Funct_VOLT"));
    // Just system 2 gets the two-line labels; every other system, 3 to 5 included, falls through
    // to the line and neutral labels, unlike in VoltagesOfSystem.
    if (r.PhaseMode == 0 && r.System == 2)
        b.fields(r, {{"X#PR#L2U12: ", &V::U21}, {"X#PR#L2U1pe: ", &V::U1pe, UnlessDash},
                     {"X#PR#L2U2pe: ", &V::U2pe, UnlessDash}});
    else if (r.PhaseMode == 0)
        b.fields(r, {{"X#PR#L2Uln: ", &V::Uln}, {"X#PR#L2Ulpe: ", &V::Ulpe, UnlessDash},
                     {"X#PR#L2Unpe: ", &V::Unpe, UnlessDash}});
    else
        b.fields(r, {{"X#PR#L2U12: ", &V::Uln}, {"X#PR#L2U13: ", &V::Ulpe, UnlessDash},
                     {"X#PR#L2U23: ", &V::Unpe, UnlessDash}});
    b.field("X#PR#L2f: ", r.f);
    if (r.PhaseMode == 1)
        b.row(QStringLiteral("X#PR#L2#S257: 1.2.3"));
    else if (r.PhaseMode == 2)
        b.row(QStringLiteral("X#PR#L2#S257: 3.2.1"));
}

// Current (9, 109) and illuminance (13, 113): title, the value, limit, system.
template <class R>
void WriteSingleValue(RowWriterContext &context, const R &r, const QString &title, const char *start,
                      const TResultValue &value)
{
    // R can be any record with Status, Lim and System; the value is passed separately because its
    // field differs by record.
    RowBuilder(context).title(title, r.Status).field(QString::fromLatin1(start), value).limit(r.Lim).system(r.System);
}

void WriteCurrent(RowWriterContext &context)
{
    const TFunct_CURRENT &r = context.results().Funct_CURRENT;
    const QString title = context.code() == QLatin1String("9") ? QStringLiteral("#K309") : LangText("Funct_CURRENT");
    WriteSingleValue(context, r, title, "X#PR#L2I: ", r.I);
}

void WriteIlluminance(RowWriterContext &context)
{
    const TFunct_SENSOR &r = context.results().Funct_SENSOR;
    const QString title = context.code() == QLatin1String("13") ? QStringLiteral("#K313") : LangText("Funct_ILLUM");
    WriteSingleValue(context, r, title, "X#PR#L2E: ", r.E);
}

void WriteClampCurrent(RowWriterContext &context)
{
    const TFunct_CURRENT &r = context.results().Funct_CURRENT;
    // Worked out once for both the title and the row labels, so they agree on which clamps
    // measured.
    const bool first = RowShown(r.I1.Value, UnlessDash);
    const bool second = RowShown(r.I2.Value, UnlessDash);
    QString clamps;
    if (first && second)
        clamps = QStringLiteral("  C1,C2");
    else if (first)
        clamps = QStringLiteral("  C1");
    else if (second)
        clamps = QStringLiteral("  C2");
    RowBuilder b(context);
    b.title(QStringLiteral("#K309") + clamps, r.Status);
    if (r.ClampMode == 0) {
        b.field("X#PR#L2I: ", r.I).limit(r.Lim);
    } else if (r.ClampMode == 1) {
        // Each clamp is named only when both measured.
        if (first)
            b.field(second ? "X#PR#L2I1: " : "X#PR#L2I: ", r.I1);
        // With a reading on the second clamp alone, the title ends in C2 and the row is labelled
        // I, not I2.
        if (second)
            b.field(first ? "X#PR#L2I2: " : "X#PR#L2I: ", r.I2);
    }
}

}

// Shared writers tell their codes apart by context.code(), testing for 9 and 13 alone. A further
// code given to one of them would take the LangText title.
RowWriterEntries VoltageRowWriters()
{
    return {{"1", WriteFirstSeries}, {"101", WriteThirdSeries}, {"51", WriteSecondSeries},
            {"9", WriteCurrent},     {"109", WriteCurrent},     {"58", WriteClampCurrent},
            {"13", WriteIlluminance}, {"113", WriteIlluminance}};
}
