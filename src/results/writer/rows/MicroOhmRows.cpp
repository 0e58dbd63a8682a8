/*
 * Writes the resistance and voltage records of codes 80 and 81 and the touch voltages of codes 71
 * and 72. For resistance the numeric mode picks one of two layouts, with the mode row last in
 * both. The touch-voltage writer is registered twice and asks the context for the code to choose
 * record and title.
 */
#include "results/writer/rows/TesterRowWriters.h"

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "results/writer/RowBuilder.h"

namespace {

// "X#PR#L3" + the text of a key + ": " + value and unit.
QString LabelledStart(const QString &label)
{
    return QStringLiteral("X#PR#L3") + label + QStringLiteral(": ");
}

// The language text of modes 1 to 4 of the micro-ohm meter.
QString ModeName(std::uint8_t mode)
{
    switch (mode) {
    case 1: return LangText("Single_10");
    case 2: return LangText("text595");
    case 3: return LangText("Induct_10");
    case 4: return LangText("Contin_10");
    default: return QString();
    }
}

void WriteResistance(RowWriterContext &context)
{
    const TFunct_RES_MICRO &r = context.results().Funct_RES_MICRO;
    RowBuilder b(context);
    b.title(LangText("Funct_RESIST"), r.Status).field("X#PR#L2Rx: ", r.Rx);
    const QString modeStart = LabelledStart(LangText("Mode_10"));
    // Modes 1 to 4 use the short layout and return from inside this block. Other numbers, 0
    // included, fall through to the longer layout, which takes the mode from the record's own text
    // instead of ModeName.
    if (r.Mode >= 1 && r.Mode <= 4) {
        // The inductive mode measures no polarity pair.
        if (r.Mode != 3)
            b.field("X#PR#L2R+: ", r.Rplus, UnlessEmpty).field("X#PR#L2R-: ", r.Rminus, UnlessEmpty);
        b.field("X#PR#L2Ix: ", r.Ix, UnlessEmpty);
        b.field(LabelledStart(LangText("text560")), r.TestCurrent);
        b.row(modeStart + ModeName(r.Mode));
        return;
    }
    b.field("X#PR#L2R+: ", r.Rplus, UnlessEmpty).field("X#PR#L2R-: ", r.Rminus, UnlessEmpty);
    // Ix is written here even when empty, whereas the short layout leaves an empty one out.
    b.field("X#PR#L2Ux: ", r.Ux, UnlessEmpty).field("X#PR#L2Ix: ", r.Ix);
    b.field("X#PR#L2Amb: ", r.Amb, UnlessEmpty).field("X#PR#L2Ref: ", r.Ref, UnlessEmpty);
    b.field(LabelledStart(LangText("Range_15")), r.Range);
    b.field(LabelledStart(LangText("text560")), r.TestCurrent);
    b.field(LabelledStart(LangText("Duration_15")), r.Duration, UnlessEmpty);
    b.text(modeStart, r.ModeText, UnlessEmpty);
}

void WriteVoltage(RowWriterContext &context)
{
    const TFunct_VOLT_MICRO &r = context.results().Funct_VOLT_MICRO;
    // The unnamed builder lives until the end of the full expression, so the whole chain works on
    // it.
    RowBuilder(context).title(LangText("Funct_VOLT"), r.Status).field("X#PR#L2U: ", r.U).field("X#PR#L2f: ", r.f, UnlessEmpty);
}

// Contact voltage (71) and step voltage (72) share their rows.
void WriteTouchVoltage(RowWriterContext &context)
{
    const bool contact = context.code() == QLatin1String("71");
    // A reference to one of two records of the same shape, so the rows below are written once for
    // both codes. Whatever is not "71" is taken as step voltage.
    const TFunct_CONTVOLT &r = contact ? context.results().Funct_CONTVOLT : context.results().Funct_STEPVOLT;
    RowBuilder b(context);
    b.title(contact ? LangText("Funct_CONTVOLT") : LangText("Funct_STEPVOLT"), r.Status);
    b.field("X#PR#L2U: ", r.U).field("X#PR#L2Um: ", r.Um);
    // Exactly one of the two current rows appears: the generated current, or the set current when
    // the generated one holds the blank symbols.
    if (RowShown(r.Igen.Value, UnlessBlanks))
        b.field("X#PR#L3Igen: ", r.Igen);
    else
        b.field("X#PR#L3Iset: ", r.Iset);
    b.field("X#PR#L3Iflt: ", r.Iflt).field("X#PR#L3Rinp: ", r.Rinp).field("X#PR#L3Ulim: ", r.Ulim);
}

}

RowWriterEntries MicroOhmRowWriters()
{
    return {{"80", WriteResistance}, {"81", WriteVoltage}, {"71", WriteTouchVoltage}, {"72", WriteTouchVoltage}};
}
