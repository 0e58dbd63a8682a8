// Voltage, current and illuminance records (codes 1, 101, 51, 9, 109, 58, 13, 113).

#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeFamilies.h"

namespace {

// Field 6 of codes 1 and 101: "1" to "5" replace the system of field 5,
// "0" and "255" leave it.
const EnumMap &secondSupplySystem()
{
    static const EnumMap map{{{"0", EnumMap::Accept}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5},
                              {"255", EnumMap::Accept}}};
    return map;
}

// Any count other than 3 gives the map for four modes.
const EnumMap &phaseModes(int count)
{
    static const EnumMap three = FieldRules::counting(3);
    static const EnumMap four = FieldRules::counting(4);
    return count == 3 ? three : four;
}

// The clamp modes are not consecutive on the line: "4" is stored as 1, the value that the rows of
// code 58 test for.
const EnumMap &clampModes()
{
    static const EnumMap map{{{"0", 0}, {"4", 1}}};
    return map;
}

FieldLayout<TFunct_VOLT> firstSeriesVoltage()
{
    using F = TFunct_VOLT;
    using Row = FieldRow<F>;
    // Fields 8 to 10 each have two rows, and the one with conditions has to come first, or the
    // general row would take the field. The conditions use the system as field 6 left it: if that
    // field sends "2", field 8 goes to U21 even in phase mode 0. With "1" and phase mode 0 it goes
    // to Uln.
    return {&TResultsData::Funct_VOLT, {
        Row::at(3).ignore(),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),
        Row::at(5).set(&F::System, FieldRules::supplySystem()),
        Row::at(6).set(&F::System, secondSupplySystem()),
        Row::at(7).set(&F::PhaseMode, phaseModes(4)),
        // Single phase in a TN/TT system: line voltages to N and PE.
        Row::at(8).when(&F::PhaseMode, {0}).when(&F::System, {1}).value(&F::Uln),
        Row::at(9).when(&F::PhaseMode, {0}).when(&F::System, {1}).value(&F::Ulpe),
        Row::at(10).when(&F::PhaseMode, {0}).when(&F::System, {1}).value(&F::Unpe),
        // Other systems and three-phase modes.
        Row::at(8).value(&F::U21),
        Row::at(9).value(&F::U1pe),
        Row::at(10).value(&F::U2pe),
        Row::at(11).value(&F::f),
    }};
}

}

void RegisterVoltageCodes(CodeRegistry &r)
{
    r.addRecord(&TResultsData::Funct_VOLT, {&TFunct_VOLT::Status, &TFunct_VOLT::System});
    r.addRecord(&TResultsData::Funct_CURRENT, {&TFunct_CURRENT::Status, &TFunct_CURRENT::System});
    r.addRecord(&TResultsData::Funct_SENSOR, {&TFunct_SENSOR::Status, &TFunct_SENSOR::System});

    // Codes 101, 109 and 113 are missing from these lists because their layouts are registered
    // below under the numbers 1, 9 and 13.
    r.addUnits({1, 51}, &TResultsData::Funct_VOLT, {{1, 6, "V"}, {7, 7, "Hz"}});
    r.addUnits({9, 58}, &TResultsData::Funct_CURRENT, {{1, 4, "A"}});
    r.addUnits({13}, &TResultsData::Funct_SENSOR, {{1, 2, "lux"}});

    // The numbers are unit positions of the current record. Position 2 has no key, as Lim is not
    // split from a prefix.
    r.addSplitKey({9, 58}, "I", &TResultsData::Funct_CURRENT, 1);
    r.addSplitKey({9, 58}, "I1", &TResultsData::Funct_CURRENT, 3);
    r.addSplitKey({9, 58}, "I2", &TResultsData::Funct_CURRENT, 4);

    r.addLayout("1", 1, firstSeriesVoltage());
    // The line code "101" is decoded as code 1, with the same layout and units.
    r.addLayout("101", 1, firstSeriesVoltage());
    {
        using F = TFunct_VOLT;
        using Row = FieldRow<F>;
        // Code 51 has no second system field, so the later fields stand one place lower than in
        // code 1: the frequency is field 10, not 11. The choice between the two sets of voltages
        // rests on System alone, with 2 selecting U21, U1pe and U2pe; the phase mode is stored but
        // not tested. The rows with a condition again have to come before the general ones.
        r.addLayout("51", 51, FieldLayout<F>{&TResultsData::Funct_VOLT, {
            Row::at(3).ignore(),
            Row::at(4).set(&F::Status, FieldRules::statusDigit()),
            Row::at(5).set(&F::System, FieldRules::supplySystem()),
            Row::at(6).set(&F::PhaseMode, phaseModes(3)),
            Row::at(7).when(&F::System, {2}).value(&F::U21),
            Row::at(8).when(&F::System, {2}).dash(&F::U1pe),
            Row::at(9).when(&F::System, {2}).dash(&F::U2pe),
            Row::at(7).value(&F::Uln),
            Row::at(8).dash(&F::Ulpe),
            Row::at(9).dash(&F::Unpe),
            Row::at(10).value(&F::f),
        }});
    }

    {
        using F = TFunct_CURRENT;
        using Row = FieldRow<F>;
        const FieldLayout<F> firstSeries{&TResultsData::Funct_CURRENT, {
            Row::at(3).ignore(),
            Row::at(4).set(&F::Status, FieldRules::directDigit()),
            Row::at(5).value(&F::Lim),
            Row::at(6).prefixed(&F::I, "I"),
            Row::at(7).set(&F::System, FieldRules::supplySystem()),
        }};
        r.addLayout("9", 9, firstSeries);
        r.addLayout("109", 9, firstSeries);
        // Clamp mode decides what fields 5 and 6 hold: a limit and one current in mode 0, two
        // currents in mode 1. Field 3 therefore has to be decoded first. The conditions exclude
        // each other, so the order of these four rows does not matter.
        r.addLayout("58", 58, FieldLayout<F>{&TResultsData::Funct_CURRENT, {
            Row::at(3).set(&F::ClampMode, clampModes()),
            Row::at(4).set(&F::Status, FieldRules::statusDigit()),
            Row::at(5).when(&F::ClampMode, {0}).dash(&F::Lim),
            Row::at(6).when(&F::ClampMode, {0}).prefixed(&F::I, "I"),
            Row::at(5).when(&F::ClampMode, {1}).prefixed(&F::I1, "I1"),
            Row::at(6).when(&F::ClampMode, {1}).prefixed(&F::I2, "I2"),
        }});
    }

    {
        using F = TFunct_SENSOR;
        using Row = FieldRow<F>;
        // Lim and E are the two values behind unit positions 1 and 2, both in lux.
        const FieldLayout<F> sensor{&TResultsData::Funct_SENSOR, {
            Row::at(3).ignore(),
            Row::at(4).set(&F::Status, FieldRules::directDigit()),
            Row::at(5).value(&F::Lim),
            Row::at(6).value(&F::E),
            Row::at(7).set(&F::System, FieldRules::supplySystem()),
        }};
        r.addLayout("13", 13, sensor);
        r.addLayout("113", 13, sensor);
    }
}
