// Polarity (codes 19, 26), connection (code 20), fault-loop (code 21) and
// loop earth resistance (code 29) records. No value of these codes carries a
// unit prefix.

#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeFamilies.h"
#include "results/decode/RoutedRows.h"

using namespace RoutedRows;

namespace {

// Conductor pair of a single resistance: "0" line-neutral (1), "1" line-PE (2),
// "2" neutral-PE (3); any other text leaves 0 without a mark.
const EnumMap &conductorPair()
{
    static const EnumMap map{{{"0", 1}, {"1", 2}, {"2", 3}}, false};
    return map;
}

const EnumMap &sevenModes()
{
    // The layouts of codes 19 and 20 both test modes 0 to 6, the seven values asked for here.
    // Being static, the map outlives the layouts built with it.
    static const EnumMap map = FieldRules::counting(7);
    return map;
}

// Modes with a single resistance in field 5, shared by codes 19 and 20. The modes from 4 on differ
// between them: a voltage for code 19, three resistances for code 20.
constexpr std::initializer_list<int> Resistance = {0, 1, 2, 3};

FieldLayout<TFunct_POLAR> code19Layout()
{
    using F = TFunct_POLAR;
    using Row = FieldRow<F>;
    // In mode 3 field 6 names the conductor pair and the system moves to field 7; in the other
    // modes field 6 is the system. The RPair row must stay ahead of the general one or it would
    // never be reached. In mode 3, "1" in field 6 gives RPair 2.
    return {&TResultsData::Funct_POLAR, {
        Row::at(3).set(&F::Mode, sevenModes()),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),
        Row::at(5).when(&F::Mode, Resistance).value(&F::R),
        Row::at(5).when(&F::Mode, {4, 5, 6}).value(&F::U),
        Row::at(6).when(&F::Mode, {3}).set(&F::RPair, conductorPair()),
        Row::at(6).set(&F::System, FieldRules::supplySystem()),
        Row::at(7).set(&F::System, FieldRules::supplySystem()),
        Row::from(8).unexpected(),
    }};
}

// Code 26 never sets the mode: it keeps what the last code-19 line left.
FieldLayout<TFunct_POLAR> code26Layout()
{
    using F = TFunct_POLAR;
    using Row = FieldRow<F>;
    // Field 5 goes to R without a look at Mode, so the mode left in the record does not affect how
    // this line is read.
    return {&TResultsData::Funct_POLAR, {
        Row::at(3).ignore(),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),
        Row::at(5).value(&F::R),
        Row::at(6).set(&F::System, FieldRules::supplySystem()),
        Row::from(7).unexpected(),
    }};
}

FieldLayout<TFunct_CorrCONN> connectionLayout()
{
    using F = TFunct_CorrCONN;
    using Row = FieldRow<F>;
    const EnumMap &system = FieldRules::supplySystem();
    // Modes 5 and 6 are in both lists, since a line with limits also carries the three
    // resistances. Mode 4 has the resistances without limits.
    const std::initializer_list<int> ThreePairs = {4, 5, 6};
    const std::initializer_list<int> WithLimits = {5, 6};
    // The position of the system depends on the mode: field 7 for modes 0 to 3, field 8 for mode 4
    // and field 11 for modes 5 and 6, after the three limits. The ignoring row for 8 to 11 takes
    // what the conditions above leave over, such as field 9 in mode 4, and would swallow the
    // limits if it stood before them.
    return {&TResultsData::Funct_CorrCONN, {
        Row::at(3).set(&F::Mode, sevenModes()),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),
        Row::at(5).when(&F::Mode, Resistance).value(&F::R),
        Row::at(5).when(&F::Mode, ThreePairs).value(&F::Rln),
        Row::at(6).when(&F::Mode, Resistance).set(&F::RPair, conductorPair()),
        Row::at(6).when(&F::Mode, ThreePairs).value(&F::Rlpe),
        Row::at(7).when(&F::Mode, Resistance).set(&F::System, system),
        Row::at(7).when(&F::Mode, ThreePairs).value(&F::Rnpe),
        Row::at(8).when(&F::Mode, {4}).set(&F::System, system),
        Row::at(8).when(&F::Mode, WithLimits).value(&F::RlnLim),
        Row::at(9).when(&F::Mode, WithLimits).value(&F::RlpeLim),
        Row::at(10).when(&F::Mode, WithLimits).value(&F::RnpeLim),
        Row::at(11).when(&F::Mode, WithLimits).set(&F::System, system),
        Row::range(8, 11).ignore(),
        Row::from(12).unexpected(),
    }};
}

FieldLayout<TFunct_FOLTLOOP> faultLoopLayout()
{
    using F = TFunct_FOLTLOOP;
    using Row = FieldRow<F>;
    // The maps are static because the rows are used long after this function has returned.
    static const EnumMap mode = FieldRules::counting(2);
    // Used by both modes, for field 6 in mode 0 and for field 7 in mode 1. The record gets the
    // text on the right, so "2" is stored as "C".
    static const TextChoice fuseType{{{"0", "-"}, {"1", "B"}, {"2", "C"}, {"3", "D"}, {"4", "Fuse"}}};
    static const TextChoice device{{{"0", "FUSE"}, {"1", "RCD"}}};
    // Makes rows without a field number, to be nested in a row that has already picked the field.
    const auto any = anyField<F>;
    const std::initializer_list<int> SingleLoop = {1, 2};
    const std::initializer_list<int> DoubleLoop = {3, 4, 5};
    // Fields 11 and 12 of mode 1 depend on the mode and on the system, so the outer row tests Mode
    // and the nested rows test System. In mode 1 with System 1, field 11 is Z; with System 4,
    // field 11 is Z1 and field 12 is Z2. Field 5 must therefore be decoded before them. Device
    // takes field 6 in mode 1, so the fuse type moves to field 7, and both modes end at field 12.
    return {&TResultsData::Funct_FOLTLOOP, {
        Row::at(3).set(&F::Mode, mode),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),
        Row::at(5).set(&F::System, FieldRules::supplySystem()),
        // Mode 0: resistance.
        Row::at(6).when(&F::Mode, {0}).call(chooseText<F>(&F::FuseType, fuseType)),
        Row::at(7).when(&F::Mode, {0}).value(&F::Section1),
        Row::at(8).when(&F::Mode, {0}).value(&F::Section2),
        Row::at(9).when(&F::Mode, {0}).value(&F::FuseI),
        Row::at(10).when(&F::Mode, {0}).value(&F::RpheLim),
        Row::at(11).when(&F::Mode, {0}).value(&F::R),
        Row::at(12).when(&F::Mode, {0}).ignore(),
        // Mode 1: impedance; the impedances follow the supply system of field 5.
        Row::at(6).when(&F::Mode, {1}).call(chooseText<F>(&F::Device, device)),
        Row::at(7).when(&F::Mode, {1}).call(chooseText<F>(&F::FuseType, fuseType)),
        Row::at(8).when(&F::Mode, {1}).value(&F::FuseI),
        Row::at(9).when(&F::Mode, {1}).value(&F::FuseT),
        Row::at(10).when(&F::Mode, {1}).value(&F::ZpheLim),
        Row::at(11).when(&F::Mode, {1}).call(firstOf<F>({any().when(&F::System, SingleLoop).value(&F::Z),
                                                        any().when(&F::System, DoubleLoop).value(&F::Z1)})),
        Row::at(12).when(&F::Mode, {1}).call(firstOf<F>({any().when(&F::System, DoubleLoop).value(&F::Z2)})),
        Row::from(13).unexpected(),
    }};
}

FieldLayout<TFunct_LOOP_Re> loopEarthLayout()
{
    using F = TFunct_LOOP_Re;
    using Row = FieldRow<F>;
    // Field 3 is dropped because there is one form of this record, and the system follows directly
    // after the single value.
    return {&TResultsData::Funct_LOOP_Re, {
        Row::at(3).ignore(),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),
        Row::at(5).value(&F::Re),
        Row::at(6).set(&F::System, FieldRules::supplySystem()),
        Row::from(7).unexpected(),
    }};
}

}

void RegisterPolarityConnectionCodes(CodeRegistry &r)
{
    r.addRecord(&TResultsData::Funct_POLAR,
                {&TFunct_POLAR::Status, &TFunct_POLAR::System, &TFunct_POLAR::RPair});
    r.addRecord(&TResultsData::Funct_CorrCONN,
                {&TFunct_CorrCONN::Status, &TFunct_CorrCONN::System, &TFunct_CorrCONN::RPair});
    r.addRecord(&TResultsData::Funct_FOLTLOOP, {&TFunct_FOLTLOOP::Status, &TFunct_FOLTLOOP::System});
    r.addRecord(&TResultsData::Funct_LOOP_Re, {&TFunct_LOOP_Re::Status, &TFunct_LOOP_Re::System});

    r.addUnits({19, 26}, &TResultsData::Funct_POLAR, {{1, 1, "#S258"}, {2, 2, "V"}});
    r.addUnits({20}, &TResultsData::Funct_CorrCONN, {{1, 7, "#S258"}});
    // The numbers are not field numbers: the range 5 to 6 has "mm2", while the two sections arrive
    // in fields 7 and 8.
    r.addUnits({21}, &TResultsData::Funct_FOLTLOOP,
               {{1, 4, "#S258"}, {5, 6, "mm2"}, {7, 7, "A"}, {8, 8, "#S258"}, {9, 9, "s"}, {10, 10, "#S258"}});
    r.addUnits({29}, &TResultsData::Funct_LOOP_Re, {{1, 1, "#S258"}});

    r.addLayout("19", 19, code19Layout());
    // Codes 19 and 26 fill the same record, each under its own number, so both have to be named in
    // the unit list of that record.
    r.addLayout("26", 26, code26Layout());
    r.addLayout("20", 20, connectionLayout());
    r.addLayout("21", 21, faultLoopLayout());
    r.addLayout("29", 29, loopEarthLayout());
}
