/*
 * Writes the RCD record of codes 6, 54 and 106. TestOf turns the sub-function into a kind of test,
 * and the row functions switch on that kind instead of on numbers. Codes 6 and 54 go through
 * SeriesRows, with flags for their differences, while code 106 has its own ThirdSeriesRows. The
 * automatic test of the first two is driven by a table of trip values and an order of indexes into
 * it.
 */
#include "results/writer/rows/InstallationRowWriters.h"

#include "common/LangText.h"
#include "common/ValueText.h"
#include "common/results/ResultsData.h"
#include "results/writer/RowBuilder.h"

#include <array>
#include <optional>

namespace {

using F = TFunct_RCD;

// The switches over these kinds have no default branch, so a compiler that warns about unhandled
// enumerators can point to them when a kind is added.
enum class RcdTest { TripTime, Ramp, Automatic, ContactVoltage };

// Sub-functions 0 to 3 are the tests without a phase; 4 to 15 the contact
// voltage, trip time, ramp and automatic tests at L1/PE, L2/PE and L3/PE.
std::optional<RcdTest> TestOf(std::uint8_t subFunction)
{
    static constexpr std::array withoutPhase = {RcdTest::TripTime, RcdTest::Ramp, RcdTest::Automatic,
                                                RcdTest::ContactVoltage};
    // The order differs from the list above: contact voltage comes first here and last there.
    static constexpr std::array withPhase = {RcdTest::ContactVoltage, RcdTest::TripTime, RcdTest::Ramp,
                                             RcdTest::Automatic};
    if (subFunction < 4)
        return withoutPhase[subFunction];
    // Three phases per test, so the division picks the test and the remainder in PhaseText the
    // phase: for 8, 4 / 3 = 1 is the trip time and 4 % 3 = 1 is L2/PE.
    if (subFunction < 16)
        return withPhase[(subFunction - 4) / 3];
    return std::nullopt;
}

QString PhaseText(std::uint8_t subFunction)
{
    // The same range as the tests with a phase in TestOf; the two have to change together.
    if (subFunction < 4 || subFunction > 15)
        return QString();
    static const char *const phases[] = {" L1/PE", " L2/PE", " L3/PE"};
    return QString::fromLatin1(phases[(subFunction - 4) % 3]);
}

QString TestTitle(RcdTest test)
{
    switch (test) {
    case RcdTest::TripTime: return LangText("Funct_RCD-t");
    case RcdTest::Ramp: return LangText("Funct_RCD-I") + QStringLiteral(" #S320");
    case RcdTest::Automatic: return LangText("Funct_RCD-Auto");
    case RcdTest::ContactVoltage: return LangText("Funct_RCD-Uc");
    }
    return QString();
}

void TypeRow(RowBuilder &b, const F &r)
{
    b.row(QStringLiteral("X#PR#L3") + LangText("Quant_type") + QStringLiteral(": ") + r.RcdType);
}

void MultiplierRow(RowBuilder &b, const F &r)
{
    // The label is followed by a blank alone, unlike the type row with its colon.
    b.row(QStringLiteral("X#PR#L3") + LangText("Quant_mult") + QLatin1Char(' ') + r.Mult);
}

// One trip time (or trip current) of the automatic sequence with the symbol of
// each RCD type named in the type text, AC first, then A, then B.
struct AutomaticRow
{
    // Names the field rather than holding a value, so one constant table serves every record.
    TResultValue F::*field;
    const char *symbolAC;
    const char *symbolA;
    const char *symbolB;
    bool twoTimes = false;      // 2 x rated current: only some variants show it under code 54
    bool tripCurrent = false;   // labelled I with the ramp symbol instead of t
};

// In the order of code 54.
const AutomaticRow automaticRows[] = {
    {&F::t1_0, "#S308: ", "#S310: ", "#S326: "},
    {&F::t1_180, "#S309: ", "#S311: ", "#S327: "},
    {&F::t2_0, "#S356: ", "#S358: ", "#S360: ", true},
    {&F::t2_180, "#S357: ", "#S359: ", "#S361: ", true},
    {&F::t5_0, "#S312: ", "#S314: ", "#S328: "},
    {&F::t5_180, "#S313: ", "#S315: ", "#S329: "},
    {&F::t12_0, "#S304: ", "#S306: ", "#S324: "},
    {&F::t12_180, "#S305: ", "#S307: ", "#S325: "},
    {&F::Id_0, "#S375: ", "#S377: ", "#S380: ", false, true},
    {&F::Id_180, "#S376: ", "#S378: ", "#S379: ", false, true},
};
// Code 6 starts with the half-current times and shows no trip currents.
constexpr std::array firstSeriesOrder = {6, 7, 0, 1, 2, 3, 4, 5};
// Both orders hold positions in automaticRows, so inserting an entry there shifts what they refer
// to. Positions 8 and 9 are the trip currents, which the first order leaves out.
constexpr std::array secondSeriesOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// The type numbers that count as AC, A and B in the type text.
struct TypeNumbers
{
    // Initializer lists do not own their texts' array. The object is meant to be built in a call
    // and used during it, not stored.
    std::initializer_list<const char *> ac, a, b;
};

bool HoldsAny(const QString &text, std::initializer_list<const char *> numbers)
{
    // One match is enough, and the three lists are asked separately, so a type text with both 318
    // and 319 counts as AC and A at once.
    for (const char *number : numbers)
        if (text.contains(QLatin1String(number)))
            return true;
    return false;
}

template <std::size_t N>
void WriteAutomaticRows(RowBuilder &b, const F &r, const std::array<int, N> &order, const TypeNumbers &types,
                        bool showTwoTimes)
{
    // The types belong to the whole record, so they are worked out once and hold for all rows of
    // the sequence.
    const bool ac = HoldsAny(r.RcdType, types.ac);
    const bool a = HoldsAny(r.RcdType, types.a);
    const bool bType = HoldsAny(r.RcdType, types.b);
    for (int index : order) {
        const AutomaticRow &row = automaticRows[index];
        if (row.twoTimes && !showTwoTimes)
            continue;
        // The symbols are strung together in one label: for t1_0 with AC and A it becomes
        // "X#PR#L2t#S308: #S310: ". The trip currents start with "I#S320" instead of "t".
        QString start = row.tripCurrent ? QStringLiteral("X#PR#L2I#S320") : QStringLiteral("X#PR#L2t");
        if (ac)
            start += QLatin1String(row.symbolAC);
        if (a)
            start += QLatin1String(row.symbolA);
        if (bType)
            start += QLatin1String(row.symbolB);
        // The member pointer picks the value out of this record, and steps without a result get no
        // row.
        b.field(start, r.*(row.field), UnlessEmpty);
    }
}

// The contact-voltage rows that codes 6 and 54 share.
void ContactVoltageRows(RowBuilder &b, const F &r)
{
    // Systems 1 and 2 have one contact voltage and resistance, 3 to 5 a pair of each. Another
    // system adds nothing here, and the caller continues with the rated current.
    if (r.System == 1 || r.System == 2) {
        b.field("X#PR#L2Uc: ", r.Uc).field("X#PR#L3Rl: ", r.Rl).field("X#PR#L3Rmax: ", r.Rmax, UnlessEmpty);
    } else if (r.System >= 3 && r.System <= 5) {
        b.field("X#PR#L2Uc1: ", r.Uc1)
            .field("X#PR#L2Uc2: ", r.Uc2)
            .field("X#PR#L3Rl1: ", r.Rl1)
            .field("X#PR#L3Rl2: ", r.Rl2);
    }
}

// The ramp test of code 54 shows the contact voltage at the trip current only
// while the contact voltage stays below its limit. Both are compared as
// numbers when both are numbers, else as texts.
bool ContactVoltageBelowLimit(const F &r)
{
    try {
        // Numbers must be tried first: 9 is below 50, but as text "9" sorts after "50". The
        // exception arises when either side fails to convert, and then both are compared as texts,
        // byte by byte.
        return TextToNumber(r.Uc.Value) < TextToNumber(r.Ulim.Value);
    } catch (const ValueConversionError &) {
        return r.Uc.Value.toLatin1() < r.Ulim.Value.toLatin1();
    }
}

// The rows after the title of codes 6 and 54, which differ only in the
// automatic rows and in the ramp condition.
void SeriesRows(RowBuilder &b, const F &r, RcdTest test, bool secondSeries, bool showTwoTimes)
{
    switch (test) {
    case RcdTest::TripTime:
        b.field("X#PR#L2t: ", r.t).field("X#PR#L3Uc: ", r.Uc).field("X#PR#L3Idn: ", r.Idn);
        TypeRow(b, r);
        MultiplierRow(b, r);
        break;
    case RcdTest::Ramp:
        b.field("X#PR#L2I: ", r.I);
        // Code 6 shows the contact voltage at the trip current and the time without a condition.
        // Code 54 does so below the limit only and otherwise shows the plain contact voltage
        // without a time.
        if (!secondSeries || ContactVoltageBelowLimit(r))
            b.field("X#PR#L3Uci: ", r.Uci).field("X#PR#L3t: ", r.t);
        else
            b.field("X#PR#L3Uc: ", r.Uc);
        b.field("X#PR#L3Idn: ", r.Idn);
        TypeRow(b, r);
        break;
    case RcdTest::Automatic:
        // Code 54 accepts two type numbers for AC and two for A, code 6 one of each. Code 6 also
        // passes true outright, so its two-times rows do not depend on showTwoTimes.
        if (secondSeries)
            WriteAutomaticRows(b, r, secondSeriesOrder, {{"300", "318"}, {"302", "319"}, {"323"}}, showTwoTimes);
        else
            WriteAutomaticRows(b, r, firstSeriesOrder, {{"318"}, {"319"}, {"323"}}, true);
        b.field("X#PR#L3Uc: ", r.Uc).field("X#PR#L3Idn: ", r.Idn);
        TypeRow(b, r);
        break;
    case RcdTest::ContactVoltage:
        ContactVoltageRows(b, r);
        b.field("X#PR#L3Idn: ", r.Idn);
        TypeRow(b, r);
        break;
    }
}

void WriteFirstSeries(RowWriterContext &context)
{
    const F &r = context.results().Funct_RCD;
    RowBuilder b(context);
    static const char *const tests[] = {"#K335", "#K336", "#K337", "#K338"};
    // The bound guards the index into the four texts; from 4 on, the title ends after its head.
    const QString test = r.SubFunction < 4 ? QString::fromLatin1(tests[r.SubFunction]) : QString();
    b.title(QStringLiteral("#K538: ") + test, r.Status);
    // TestOf has a value for every sub-function below 4, which is what allows the dereference
    // without a test of its own.
    if (r.SubFunction < 4)
        SeriesRows(b, r, *TestOf(r.SubFunction), false, true);
    b.field("X#PR#L3Ulim: ", r.Ulim).system(r.System);
}

void WriteSecondSeries(RowWriterContext &context)
{
    const F &r = context.results().Funct_RCD;
    RowBuilder b(context);
    const std::optional<RcdTest> test = TestOf(r.SubFunction);
    // Sub-functions from 16 up have neither test nor phase, so the title text is empty and just
    // the status and the limit remain.
    b.title((test ? TestTitle(*test) : QString()) + PhaseText(r.SubFunction), r.Status);
    // The last argument decides whether this variant shows the times at twice the rated current.
    if (test)
        SeriesRows(b, r, *test, true, b.variantIs({"ORN", "Orn", "TALVORINE"}));
    // Written after every test, known or not. This code closes without the system row that codes 6
    // and 106 have.
    b.field("X#PR#L3Ulim: ", r.Ulim);
}

void ThirdSeriesRows(RowBuilder &b, const F &r, RcdTest test)
{
    switch (test) {
    case RcdTest::TripTime:
        // The type row is missing in this function because WriteThirdSeries writes it after
        // whichever test ran.
        b.field("X#PR#L2t: ", r.t).field("X#PR#L3Uc: ", r.Uc).field("X#PR#L3Idn: ", r.Idn);
        MultiplierRow(b, r);
        break;
    case RcdTest::Ramp:
        // The contact voltage at the trip current is shown without the comparison that code 54
        // makes.
        b.field("X#PR#L2I: ", r.I).field("X#PR#L3Uci: ", r.Uci).field("X#PR#L3tI: ", r.t).field("X#PR#L3Idn: ", r.Idn);
        break;
    case RcdTest::Automatic:
        // The labels t1 to t6 are running numbers, not multiples: t1 and t2 show the half-current
        // times t12_0 and t12_180, followed by the single and fivefold ones. The two-times values
        // are not part of this layout.
        b.fields(r, {{"X#PR#L2t1: ", &F::t12_0, UnlessEmpty},
                     {"X#PR#L2t2: ", &F::t12_180, UnlessEmpty},
                     {"X#PR#L2t3: ", &F::t1_0, UnlessEmpty},
                     {"X#PR#L2t4: ", &F::t1_180, UnlessEmpty},
                     {"X#PR#L2t5: ", &F::t5_0, UnlessEmpty},
                     {"X#PR#L2t6: ", &F::t5_180, UnlessEmpty},
                     {"X#PR#L3Uc: ", &F::Uc},
                     {"X#PR#L3Idn: ", &F::Idn}});
        break;
    case RcdTest::ContactVoltage:
        // Ulim is written inside the system branches, so among the tests of code 106 the contact
        // voltage alone shows it. Rmax is labelled "Rlim" here, where the other codes use "Rmax".
        if (r.System == 1 || r.System == 2) {
            b.field("X#PR#L2Uc: ", r.Uc)
                .field("X#PR#L3Rl: ", r.Rl)
                .field("X#PR#L3Ulim: ", r.Ulim)
                .field("X#PR#L3Rlim: ", r.Rmax, UnlessEmpty);
        } else if (r.System >= 3 && r.System <= 5) {
            b.fields(r, {{"X#PR#L2Uc1: ", &F::Uc1},
                         {"X#PR#L2Uc2: ", &F::Uc2},
                         {"X#PR#L3Rl1: ", &F::Rl1},
                         {"X#PR#L3Rl2: ", &F::Rl2},
                         {"X#PR#L3Ulim: ", &F::Ulim}});
        }
        b.field("X#PR#L3Idn: ", r.Idn);
        break;
    }
}

void WriteThirdSeries(RowWriterContext &context)
{
    const F &r = context.results().Funct_RCD;
    RowBuilder b(context);
    const std::optional<RcdTest> test = TestOf(r.SubFunction);
    b.title((test ? TestTitle(*test) : QString()) + PhaseText(r.SubFunction), r.Status);
    if (test)
        ThirdSeriesRows(b, r, *test);
    // Outside the condition, so type and system follow the title even when the sub-function names
    // no known test.
    TypeRow(b, r);
    b.system(r.System);
}

}

RowWriterEntries RcdRowWriters()
{
    return {{"6", WriteFirstSeries}, {"54", WriteSecondSeries}, {"106", WriteThirdSeries}};
}
