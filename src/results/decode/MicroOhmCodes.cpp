// Micro-ohm, micro-ohm voltage, contact- and step-voltage records (codes 80, 81, 71, 72).

#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeFamilies.h"

namespace {

// Field 3 of code 80: "2" and "4" swap places; other texts are not marked.
const EnumMap &microOhmMode()
{
    // Text "2" is stored as 4 and "4" as 2, yet both fall in the range 1 to 4 that the layout
    // tests, so the swap changes the stored mode but not the way the line is read. An unlisted
    // text sets nothing, and the layout then goes by the mode the record already holds.
    static const EnumMap map{{{"0", 0}, {"1", 1}, {"2", 4}, {"3", 3}, {"4", 2}}, false};
    return map;
}

// The caller passes which member of TResultsData to fill, so one set of rows serves two codes.
// Passing Funct_STEPVOLT compiles only if it has exactly the type TFunct_CONTVOLT; giving it a
// type of its own would need a separate layout or a template.
FieldLayout<TFunct_CONTVOLT> contactVoltageLayout(TFunct_CONTVOLT TResultsData::*record)
{
    using F = TFunct_CONTVOLT;
    using Row = FieldRow<F>;
    return {record, {
        Row::at(3).ignore(),
        Row::at(4).set(&F::Status, FieldRules::statusDigit()),
        Row::at(5).ignore(),
        Row::at(6).value(&F::Iflt),
        Row::at(7).value(&F::Iset),
        Row::at(8).value(&F::Igen),
        Row::at(9).dash(&F::Rinp),
        Row::at(10).value(&F::Ulim),
        Row::at(11).value(&F::U),
        Row::at(12).value(&F::Um),
    }};
}

}

void RegisterMicroOhmCodes(CodeRegistry &r)
{
    r.addRecord(&TResultsData::Funct_RES_MICRO, {&TFunct_RES_MICRO::Status});
    r.addRecord(&TResultsData::Funct_VOLT_MICRO, {&TFunct_VOLT_MICRO::Status});
    r.addRecord(&TResultsData::Funct_CONTVOLT, {&TFunct_CONTVOLT::Status});
    r.addRecord(&TResultsData::Funct_STEPVOLT, {&TFunct_STEPVOLT::Status});

    r.addUnits({80}, &TResultsData::Funct_RES_MICRO,
               {{1, 3, "#S258"}, {4, 4, "V"}, {5, 6, "A"}, {7, 7, "#S258"}, {8, 8, ""}, {9, 10, "°C"}});
    r.addUnits({81}, &TResultsData::Funct_VOLT_MICRO, {{1, 1, "V"}, {2, 2, "Hz"}});
    // The unit numbers do not follow the order of the fields: "A" stands at 3 to 5, while the line
    // sends its three currents in fields 6 to 8, ahead of the voltages.
    r.addUnits({71}, &TResultsData::Funct_CONTVOLT, {{1, 2, "V"}, {3, 5, "A"}, {6, 6, "#S258"}, {7, 7, "V"}});
    r.addUnits({72}, &TResultsData::Funct_STEPVOLT, {{1, 2, "V"}, {3, 5, "A"}, {6, 6, "#S258"}, {7, 7, "V"}});

    {
        using F = TFunct_RES_MICRO;
        using Row = FieldRow<F>;
        // Mode decides the meaning of nearly all later fields, so field 3 must be decoded first.
        // The two groups of conditions do not overlap. In modes 1 to 4 Rx is field 5, Rplus field
        // 6 and TestCurrent field 9; in mode 0 they are fields 6, 14 and 10. Ix is field 8 in
        // both. A new mode would need rows of its own, because no row from field 5 on is free of a
        // condition.
        r.addLayout("80", 80, FieldLayout<F>{&TResultsData::Funct_RES_MICRO, {
            Row::at(3).set(&F::Mode, microOhmMode()),
            Row::at(4).set(&F::Status, FieldRules::extendedStatusDigit()),
            // Modes 1 to 4: one reading.
            Row::at(5).whenBetween(&F::Mode, 1, 4).value(&F::Rx),
            Row::at(6).whenBetween(&F::Mode, 1, 4).value(&F::Rplus),
            Row::at(7).whenBetween(&F::Mode, 1, 4).value(&F::Rminus),
            Row::at(8).whenBetween(&F::Mode, 1, 4).value(&F::Ix),
            Row::at(9).whenBetween(&F::Mode, 1, 4).value(&F::TestCurrent),
            Row::from(10).whenBetween(&F::Mode, 1, 4).ignore(),
            // Mode 0: the extended record.
            Row::at(5).when(&F::Mode, {0}).ignore(),
            Row::at(6).when(&F::Mode, {0}).value(&F::Rx),
            Row::at(7).when(&F::Mode, {0}).value(&F::Ux),
            Row::at(8).when(&F::Mode, {0}).value(&F::Ix),
            Row::at(9).when(&F::Mode, {0}).value(&F::Range),
            Row::at(10).when(&F::Mode, {0}).value(&F::TestCurrent),
            Row::at(11).when(&F::Mode, {0}).value(&F::Duration),
            Row::range(12, 13).when(&F::Mode, {0}).ignore(),
            Row::at(14).when(&F::Mode, {0}).value(&F::Rplus),
            Row::at(15).when(&F::Mode, {0}).value(&F::Rminus),
            Row::at(16).when(&F::Mode, {0}).value(&F::Amb),
            Row::at(17).when(&F::Mode, {0}).value(&F::Ref),
            Row::at(18).when(&F::Mode, {0}).text(&F::ModeText),
        }});
    }
    {
        using F = TFunct_VOLT_MICRO;
        using Row = FieldRow<F>;
        // Field 3 is dropped because this record has a single form and no row here tests a mode.
        r.addLayout("81", 81, FieldLayout<F>{&TResultsData::Funct_VOLT_MICRO, {
            Row::at(3).ignore(),
            Row::at(4).set(&F::Status, FieldRules::extendedStatusDigit()),
            Row::at(5).value(&F::U),
            Row::at(6).value(&F::f),
        }});
    }
    r.addLayout("71", 71, contactVoltageLayout(&TResultsData::Funct_CONTVOLT));
    // Code 72 has the same rows as code 71 but fills its own record, so a result of one does not
    // overwrite the other.
    r.addLayout("72", 72, contactVoltageLayout(&TResultsData::Funct_STEPVOLT));
}
