/*
 * Each writer here takes the insulation record from the context, derives title and rows from its
 * SubFunction or Mode, and appends them through a RowBuilder in display order. The resistance rows
 * all end in ResistanceRow, which sets a value beside its own test voltage. Codes 2 and 18 share
 * the sub-function numbering 0 to 9, where one record may show several resistances; codes 102 and
 * 55 show at most one, under a neutral label, and name the conductor pair in the title.
 */
#include "results/writer/rows/TesterRowWriters.h"

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "results/writer/RowBuilder.h"
#include <QStringBuilder>

// Insulation resistance (codes 2, 102, 18, 55, 116): the title with the
// conductor pair, one row per resistance with its test voltage, the test
// voltage, then the limit, diagnostic and System rows where the code has them.

namespace {

using I = TFunct_ISO;

// A resistance and the test voltage it was measured with.
struct Resistance
{
    const char *start;  // e.g. "X#PR#L2Rln: "
    // Pointers to members keep the table constant: the record is supplied only when a row is
    // written.
    TResultValue I::*value;
    TResultValue I::*testVoltage;
};

// Value and voltage are paired once here, so a row cannot show the test voltage of another
// conductor pair.
constexpr Resistance Rln{"X#PR#L2Rln: ", &I::Rln, &I::UmRln};
constexpr Resistance Rlpe{"X#PR#L2Rlpe: ", &I::Rlpe, &I::UmRlpe};
constexpr Resistance Rnpe{"X#PR#L2Rnpe: ", &I::Rnpe, &I::UmRnpe};
constexpr Resistance R12{"X#PR#L2R12: ", &I::R1R2, &I::UmR1R2};
constexpr Resistance R13{"X#PR#L2R13: ", &I::R1R3, &I::UmR1R3};
constexpr Resistance R23{"X#PR#L2R23: ", &I::R2R3, &I::UmR2R3};

void ResistanceRow(RowBuilder &b, const I &r, const char *start, TResultValue I::*value, TResultValue I::*testVoltage)
{
    const TResultValue &resistance = r.*value;
    const TResultValue &voltage = r.*testVoltage;
    // A value "1.5" with unit "M" and a voltage "525" with unit "V" give "X#PR#L2Rln: 1.5M  Um:
    // 525V". No Unless condition is applied, so the row is written for blank values too.
    b.row(QLatin1StringView(start) % resistance.Value % resistance.Unit % QLatin1StringView("  Um: ") % voltage.Value
          % voltage.Unit);
}

void ResistanceRows(RowBuilder &b, const I &r, std::initializer_list<Resistance> rows)
{
    for (const Resistance &row : rows)
        ResistanceRow(b, r, row.start, row.value, row.testVoltage);
}

// The resistance rows of the first-series sub-functions 0 to 9.
void FirstSeriesRows(RowBuilder &b, const I &r)
{
    switch (r.SubFunction) {
    case 0: ResistanceRows(b, r, {Rln}); break;
    case 1: ResistanceRows(b, r, {Rlpe}); break;
    case 2: ResistanceRows(b, r, {Rnpe}); break;
    case 3: ResistanceRows(b, r, {Rln, Rlpe, Rnpe}); break;
    case 4: ResistanceRows(b, r, {Rlpe, Rnpe}); break;
    case 5: ResistanceRows(b, r, {Rln, Rlpe}); break;
    case 6: ResistanceRows(b, r, {R12}); break;
    case 7: ResistanceRows(b, r, {R13}); break;
    case 8: ResistanceRows(b, r, {R23}); break;
    case 9: ResistanceRows(b, r, {R12, R13, R23}); break;
    default: break;
    }
}

// The single "R: " row of the later series: which field it shows.
void PairResistanceRow(RowBuilder &b, const I &r)
{
    // Sub-functions 10 to 13 follow the first four texts of PairSuffix: L/E shows Rlpe, L/N Rln,
    // L/L R12 and N/E Rnpe. From 14 to 23 the value comes from the common field R. The numbers 24
    // to 26 count only for code 55; under code 102 they leave shown null and no row is written, as
    // do 1 to 9.
    const std::uint8_t s = r.SubFunction;
    const Resistance *shown = nullptr;
    static constexpr Resistance R{"X#PR#L2R: ", &I::R, &I::UmR};
    if (s == 0 || s == 11 || (s >= 24 && s <= 26 && b.code() == QLatin1String("55")))
        shown = &Rln;
    else if (s == 10)
        shown = &Rlpe;
    else if (s == 12)
        shown = &R12;
    else if (s == 13)
        shown = &Rnpe;
    else if (s >= 14 && s <= 23)
        shown = &R;
    if (shown)
        ResistanceRow(b, r, "X#PR#L2R: ", shown->value, shown->testVoltage);
}

QString PairSuffix(std::uint8_t subFunction)
{
    static const char *const pairs[] = {" L/E", " L/N", " L/L", " N/E", " L1/N", " L2/N", " L3/N",
                                        " L1/PE", " L2/PE", " L3/PE", " N/PE", " L1/L2", " L1/L3", " L2/L3"};
    // The 14 texts cover 10 to 23: sub-function 21 takes index 11, " L1/L2". The leading space
    // separates the pair from the function name.
    return subFunction >= 10 && subFunction <= 23 ? QString::fromLatin1(pairs[subFunction - 10]) : QString();
}

QLatin1StringView FirstSeriesPairText(std::uint8_t subFunction)
{
    static const char *const texts[] = {"#K320", "#K321", "#K322", "#K323", "#K343",
                                        "#K344", "#K589", "#K590", "#K591", "#K592"};
    // The view points at a string literal, so it stays valid after the return; numbers above 9
    // give an empty one.
    return subFunction <= 9 ? QLatin1StringView(texts[subFunction]) : QLatin1StringView();
}

void UisoRow(RowBuilder &b, const I &r)
{
    b.field("X#PL#L3Uiso: ", r.Uiso);
}

// Title, the resistance rows, the test voltage, limit and system: the rows of
// the first series (code 2) and of the third (code 102).
void WritePairRecord(RowWriterContext &context, QStringView title, void (*resistanceRows)(RowBuilder &, const I &))
{
    const I &r = context.results().Funct_ISO;
    RowBuilder b(context);
    // The title is only a view: the caller's string must live until this call returns, which a
    // temporary in the argument list does.
    b.title(title, r.Status);
    resistanceRows(b, r);
    UisoRow(b, r);
    b.limit(r.Lim).system(r.System);
}

void WriteFirstSeries(RowWriterContext &context)
{
    const std::uint8_t s = context.results().Funct_ISO.SubFunction;
    // Symbol codes only: the titles of all sub-functions are made once.
    static const QList<QString> titles = [] {
        QList<QString> made;
        // The eleventh title, for n = 10, has no pair text and serves every sub-function above 9.
        for (std::uint8_t n = 0; n <= 10; ++n)
            made.append(QStringLiteral("#K302: ") + FirstSeriesPairText(n));
        return made;
    }();
    // Capping the index keeps it inside the list: sub-function 17 uses entry 10, "#K302: ", and
    // FirstSeriesRows then adds no resistance row.
    WritePairRecord(context, titles[std::min<int>(s, 10)], FirstSeriesRows);
}

void WriteThirdSeries(RowWriterContext &context)
{
    const std::uint8_t s = context.results().Funct_ISO.SubFunction;
    WritePairRecord(context, LangText("Funct_R-ISO") + PairSuffix(s), PairResistanceRow);
}

QString PvTitle(std::uint8_t subFunction)
{
    switch (subFunction) {
    case 24: return LangText("Funct_ISO_PV");
    case 25: return LangText("Funct_ISO_PLS");
    case 26: return LangText("Funct_ISO_MNS");
    default: return LangText("Funct_R-ISO");
    }
}

void WriteSecondSeries(RowWriterContext &context)
{
    const I &r = context.results().Funct_ISO;
    RowBuilder b(context);
    // At most one of the two parts is special: 24 to 26 have their own title and no suffix, 10 to
    // 23 the plain title and a pair.
    b.title(PvTitle(r.SubFunction) + PairSuffix(r.SubFunction), r.Status);
    PairResistanceRow(b, r);
    UisoRow(b, r);
    b.limit(r.Lim, UnlessDash | UnlessBlanks);
    // The ratios are plain numbers: their unit texts are not written.
    b.text(QStringLiteral("X#PL#L2DAR: "), r.DAR.Value, UnlessEmpty);
    b.text(QStringLiteral("X#PL#L2PI: "), r.PI.Value, UnlessEmpty);
    // R60 goes through field with its whole value, unlike the ratios above. This series ends here,
    // without a System row.
    b.field("X#PL#L2R60: ", r.R60, UnlessEmpty);
}

void WriteDiagnosis(RowWriterContext &context)
{
    const I &r = context.results().Funct_ISO;
    RowBuilder b(context);
    b.title(LangText("Funct_R_DIAGN"), r.Status);
    // Always the field R, whatever the sub-function; this code writes no limit row either.
    ResistanceRow(b, r, "X#PR#L2R: ", &I::R, &I::UmR);
    UisoRow(b, r);
    b.field("X#PL#L3R60: ", r.R60, UnlessEmpty);
    b.text(QStringLiteral("X#PL#L3DAR: "), r.DAR.Value, UnlessEmpty);
    b.text(QStringLiteral("X#PL#L3PI: "), r.PI.Value, UnlessEmpty);
    b.system(r.System);
}

QString ModeText(std::uint8_t mode)
{
    static const char *const texts[] = {"#K555", "#K576", "#K577"};
    return mode <= 2 ? QString::fromLatin1(texts[mode]) : QString();
}

void WriteModes(RowWriterContext &context)
{
    const I &r = context.results().Funct_ISO;
    RowBuilder b(context);
    QString title = QStringLiteral("#K318: ") + ModeText(r.Mode);
    // Mode 0 accepts only sub-functions 0 to 5, here and for the rows below, although
    // FirstSeriesRows knows up to 9. Sub-function 4 gives "#K318: #K555  #K343" with the rows Rlpe
    // and Rnpe.
    if (r.Mode == 0 && r.SubFunction <= 5)
        title += QStringLiteral("  ") + FirstSeriesPairText(r.SubFunction);
    b.title(title, r.Status);
    switch (r.Mode) {
    case 0:
        if (r.SubFunction <= 5)
            FirstSeriesRows(b, r);
        // Only mode 0 has this row; the limit and System rows after the switch are common to all
        // modes, unknown ones included.
        UisoRow(b, r);
        break;
    case 1: ResistanceRow(b, r, "X#PR#L2R: ", &I::R, &I::UmR); break;
    case 2: ResistanceRows(b, r, {Rlpe, Rnpe}); break;
    default: break;
    }
    b.limit(r.Lim).system(r.System);
}

}

RowWriterEntries InsulationRowWriters()
{
    return {{"2", WriteFirstSeries}, {"102", WriteThirdSeries}, {"55", WriteSecondSeries},
            {"116", WriteDiagnosis}, {"18", WriteModes}};
}
