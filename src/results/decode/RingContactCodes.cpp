// Ring continuity (codes 25, 125, 61, 63) and circuit conductor continuity
// (codes 27, 127, 62) records. No value of these codes carries a unit prefix.

#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeFamilies.h"
#include "results/decode/LowCurrentCheck.h"
#include "results/decode/RoutedRows.h"

using namespace RoutedRows;
using LowCurrentCheck::byTestCurrent;
using LowCurrentCheck::testCurrentTexts;

namespace {

// Codes 25 and 125: the status digit is the value, and "255" stands for 3.
const EnumMap &ringStatus()
{
    static const EnumMap map = [] {
        // The extra entry goes into a local map, so "255" is accepted only where ringStatus() is
        // used.
        EnumMap m = FieldRules::counting(7);
        m.entries.emplace_back("255", 3);
        return m;
    }();
    return map;
}

// Fields 5 to 7 are the same in every mode; from field 8 the stored Mode decides. Modes 0 and 1
// carry one maximum, one quarter value and the system in field 10. Mode 2 carries both maxima (8,
// 9) and both quarter values (10, 11), which moves the system to field 12.
FieldLayout<TFunct_RING> ringFirstSeriesLayout()
{
    using F = TFunct_RING;
    using Row = FieldRow<F>;
    // Stored modes are consecutive although the text "3" has no entry: "4" gives 3 and "6" gives
    // 5. The conditions below compare the stored numbers, not the texts.
    static const EnumMap mode{{{"0", 0}, {"1", 1}, {"2", 2}, {"4", 3}, {"5", 4}, {"6", 5}}};
    const EnumMap &system = FieldRules::supplySystem();
    const std::initializer_list<int> SingleConductor = {3, 4, 5};
    // The ignore row for fields 8 to 12 must follow the rows with a mode condition, because it
    // covers the same numbers. With mode 0, for example, fields 11 and 12 reach it and are
    // dropped, while field 13 is unexpected in every mode.
    return {&TResultsData::Funct_RING, {
        Row::at(3).set(&F::Mode, mode),
        Row::at(4).set(&F::Status, ringStatus()),
        Row::at(5).value(&F::r1),
        Row::at(6).value(&F::rn),
        Row::at(7).value(&F::r2),
        Row::at(8).when(&F::Mode, {0}).value(&F::R1RnMax),
        Row::at(8).when(&F::Mode, {1}).value(&F::R1R2Max),
        Row::at(8).when(&F::Mode, {2}).value(&F::R1RnMax),
        Row::at(8).when(&F::Mode, SingleConductor).value(&F::Rplus),
        Row::at(9).when(&F::Mode, {0}).value(&F::r1rnQuarter),
        Row::at(9).when(&F::Mode, {1}).value(&F::r1r2Quarter),
        Row::at(9).when(&F::Mode, {2}).value(&F::R1R2Max),
        Row::at(9).when(&F::Mode, SingleConductor).value(&F::Rminus),
        Row::at(10).when(&F::Mode, {0, 1}).set(&F::System, system),
        Row::at(10).when(&F::Mode, {2}).value(&F::r1rnQuarter),
        Row::at(10).when(&F::Mode, SingleConductor).set(&F::System, system),
        Row::at(11).when(&F::Mode, {2}).value(&F::r1r2Quarter),
        Row::at(11).when(&F::Mode, SingleConductor).value(&F::Lim),
        Row::at(12).when(&F::Mode, {2}).set(&F::System, system),
        Row::range(8, 12).ignore(),  // a field the mode does not carry (also mode 6 of code 61)
        Row::from(13).unexpected(),
    }};
}

// Code 61: one conductor per line.
FieldLayout<TFunct_RING> ringConductorLayout()
{
    using F = TFunct_RING;
    using Row = FieldRow<F>;
    // The texts differ from those of code 25, but the stored modes agree: "2" here and "4" there
    // both give 3. Only "7" adds a new mode, 6.
    static const EnumMap mode{{{"2", 3}, {"3", 4}, {"4", 5}, {"7", 6}}};
    const std::initializer_list<int> Measured = {3, 4, 5, 6};
    // Mode picks the target of field 6, so text "3" gives mode 4 and stores the value in rn. The
    // limit and the R+ and R- values have the same place in all four modes. If no listed mode is
    // stored, fields 5 to 8 are dropped without a mark.
    return {&TResultsData::Funct_RING, {
        Row::at(3).set(&F::Mode, mode),
        Row::at(4).set(&F::Status, FieldRules::statusDigit()),
        Row::at(5).when(&F::Mode, Measured).dash(&F::Lim),
        Row::at(6).when(&F::Mode, {3}).value(&F::r1),
        Row::at(6).when(&F::Mode, {4}).value(&F::rn),
        Row::at(6).when(&F::Mode, {5}).value(&F::r2),
        Row::at(6).when(&F::Mode, {6}).value(&F::R1Rn),
        Row::at(7).when(&F::Mode, Measured).value(&F::Rplus),
        Row::at(8).when(&F::Mode, Measured).value(&F::Rminus),
        Row::range(5, 8).ignore(),
        Row::from(9).unexpected(),
    }};
}

// Code 63: the whole ring in one line; it has no method field.
FieldLayout<TFunct_RING> ringWholeLayout()
{
    using F = TFunct_RING;
    using Row = FieldRow<F>;
    // The quarter values come before the maxima here, the reverse of mode 2 in code 25, so the
    // rows cannot be shared. Neither Mode nor System is set by this layout.
    return {&TResultsData::Funct_RING, {
        Row::at(3).ignore(),
        Row::at(4).set(&F::Status, FieldRules::statusDigit()),
        Row::at(5).value(&F::r1),
        Row::at(6).value(&F::rn),
        Row::at(7).value(&F::r2),
        Row::at(8).value(&F::r1rnQuarter),
        Row::at(9).value(&F::r1r2Quarter),
        Row::at(10).value(&F::R1RnMax),
        Row::at(11).value(&F::R1R2Max),
        Row::from(12).unexpected(),
    }};
}

// Field 5 changes its meaning with the mode: a test current in mode 2, an accessory in modes 0 and
// 1, nothing stored in 3 and 4. Field 7 then names the measured resistance: R2 for modes 0 and 4,
// R1R2 for 1 and 3, R for 2.
FieldLayout<TFunct_CONTAT> contactFirstSeriesLayout()
{
    using F = TFunct_CONTAT;
    using Row = FieldRow<F>;
    // As with the ring modes, the text "3" is left out: "4" gives 3 and "5" gives 4.
    static const EnumMap mode{{{"0", 0}, {"1", 1}, {"2", 2}, {"4", 3}, {"5", 4}}};
    // The false turns off the corrupt mark: a text other than "0" or "1" leaves Accessory as it
    // was and the line unmarked.
    static const TextChoice accessory{{{"0", "Plug"}, {"1", "Universal"}}, false};
    const EnumMap &system = FieldRules::supplySystem();
    const auto any = anyField<F>;
    const std::initializer_list<int> Polarities = {0, 1, 3, 4};  // R+ and R- follow
    // In mode 2 byTestCurrent chooses between two line forms: fields 8 and 9 hold R+ and R-, or
    // field 8 holds the supply system and field 9 is dropped. Field 10 sets the system in modes 0
    // to 4.
    return {&TResultsData::Funct_CONTAT, {
        Row::at(3).set(&F::Mode, mode),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),
        Row::at(5).when(&F::Mode, {2}).call(chooseText<F>(&F::TestCurrent, testCurrentTexts())),
        Row::at(5).when(&F::Mode, {0, 1}).call(chooseText<F>(&F::Accessory, accessory)),
        Row::at(5).when(&F::Mode, {3, 4}).ignore(),
        Row::at(6).value(&F::Lim),
        Row::at(7).when(&F::Mode, {0, 4}).value(&F::R2),
        Row::at(7).when(&F::Mode, {1, 3}).value(&F::R1R2),
        Row::at(7).when(&F::Mode, {2}).value(&F::R),
        Row::at(8).when(&F::Mode, Polarities).value(&F::Rplus),
        Row::at(8).when(&F::Mode, {2}).call(byTestCurrent<F>(any().value(&F::Rplus), any().set(&F::System, system))),
        Row::at(9).when(&F::Mode, Polarities).value(&F::Rminus),
        Row::at(9).when(&F::Mode, {2}).call(byTestCurrent<F>(any().value(&F::Rminus), any().ignore())),
        Row::at(10).whenBetween(&F::Mode, 0, 4).set(&F::System, system),
        Row::from(11).unexpected(),
    }};
}

// The limit precedes the resistance as in the first series, but with no test-current or accessory
// field both stand one field earlier, in 5 and 6.
FieldLayout<TFunct_CONTAT> contactSecondSeriesLayout()
{
    using F = TFunct_CONTAT;
    using Row = FieldRow<F>;
    // The texts "5" and "6" reach the modes that code 27 writes as "4" and "5", so mode 3 means
    // R1R2 and mode 4 means R2 in both layouts.
    static const EnumMap mode{{{"5", 3}, {"6", 4}}};
    return {&TResultsData::Funct_CONTAT, {
        Row::at(3).set(&F::Mode, mode),
        Row::at(4).set(&F::Status, FieldRules::statusDigit()),
        Row::at(5).when(&F::Mode, {3, 4}).dash(&F::Lim),
        Row::at(6).when(&F::Mode, {4}).value(&F::R2),
        Row::at(6).when(&F::Mode, {3}).value(&F::R1R2),
        Row::at(7).when(&F::Mode, {3, 4}).value(&F::Rplus),
        Row::at(8).when(&F::Mode, {3, 4}).value(&F::Rminus),
        Row::range(5, 8).ignore(),
        Row::from(9).unexpected(),
    }};
}

}

// Several layouts fill one record type, so the stored modes must mean the same in each of them,
// whichever code wrote the record.
void RegisterRingContactCodes(CodeRegistry &r)
{
    r.addRecord(&TResultsData::Funct_RING, {&TFunct_RING::Status, &TFunct_RING::System});
    r.addRecord(&TResultsData::Funct_CONTAT, {&TFunct_CONTAT::Status, &TFunct_CONTAT::System});

    r.addUnits({25, 61, 63}, &TResultsData::Funct_RING, {{1, 11, "#S258"}});
    // Pairs 1 to 6 share one unit; pair 7 alone is in mA.
    r.addUnits({27, 62}, &TResultsData::Funct_CONTAT, {{1, 6, "#S258"}, {7, 7, "mA"}});

    r.addLayout("25", 25, ringFirstSeriesLayout());
    // Codes 125 and 127 pass the numbers 25 and 27, the ones the units above are listed under.
    r.addLayout("125", 25, ringFirstSeriesLayout());
    r.addLayout("61", 61, ringConductorLayout());
    r.addLayout("63", 63, ringWholeLayout());
    r.addLayout("27", 27, contactFirstSeriesLayout());
    r.addLayout("127", 27, contactFirstSeriesLayout());
    r.addLayout("62", 62, contactSecondSeriesLayout());
}
