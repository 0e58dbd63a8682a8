// Small single-test records: varistor (codes 28, 41), touch voltage (33),
// impedance with a limit (35), PE conductor resistance (40), loop impedance
// Zs (42) and socket test (64).

#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeFamilies.h"

namespace {

// Codes 28 and 41 fill the same record but number their fields differently. With a test current
// the line has one more value, It in field 7, so U, Uac and System each move up one place: U is
// field 8 for code 28 and field 7 for code 41. A change to the shared members has to be made in
// both tables.
FieldLayout<TFunct_VARISTOR> varistorLayout(bool withTestCurrent)
{
    using F = TFunct_VARISTOR;
    using Row = FieldRow<F>;
    if (withTestCurrent) {
        // It goes through prefixed(), and its key has to be the same text that is given to
        // addSplitKey for code 28.
        return {&TResultsData::Funct_VARISTOR, {
            Row::at(3).ignore(),
            Row::at(4).set(&F::Status, FieldRules::directDigit()),
            Row::at(5).value(&F::LoLim),
            Row::at(6).value(&F::HiLim),
            Row::at(7).prefixed(&F::It, "It"),
            Row::at(8).value(&F::U),
            Row::at(9).value(&F::Uac),
            Row::at(10).set(&F::System, FieldRules::supplySystem()),
            Row::from(11).unexpected(),
        }};
    }
    // Status is read by another rule than in the table for code 28, so the two rows are not
    // interchangeable.
    return {&TResultsData::Funct_VARISTOR, {
        Row::at(3).ignore(),
        Row::at(4).set(&F::Status, FieldRules::statusDigit()),
        Row::at(5).value(&F::LoLim),
        Row::at(6).value(&F::HiLim),
        Row::at(7).value(&F::U),
        Row::at(8).value(&F::Uac),
        Row::at(9).set(&F::System, FieldRules::supplySystem()),
        Row::from(10).unexpected(),
    }};
}

FieldLayout<TFunct_TCH_VOLT> touchVoltageLayout()
{
    using F = TFunct_TCH_VOLT;
    using Row = FieldRow<F>;
    // Limit is kept as text, which leaves Udc and Uac as the two values for unit positions 1 and 2
    // of code 33.
    return {&TResultsData::Funct_TCH_VOLT, {
        Row::at(3).ignore(),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),
        Row::at(5).text(&F::Limit),
        Row::at(6).value(&F::Udc),
        Row::at(7).value(&F::Uac),
        Row::at(8).set(&F::System, FieldRules::supplySystem()),
        Row::from(9).unexpected(),
    }};
}

FieldLayout<TFunct_INC_NEUTR> impedanceLayout()
{
    using F = TFunct_INC_NEUTR;
    using Row = FieldRow<F>;
    // Z, Isc, R and Xl are split by key, while ZLim is stored by value() and has no key.
    return {&TResultsData::Funct_INC_NEUTR, {
        Row::at(3).ignore(),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),
        Row::at(5).value(&F::ZLim),
        Row::at(6).prefixed(&F::Z, "Z"),
        Row::at(7).prefixed(&F::Isc, "Isc"),
        Row::at(8).prefixed(&F::R, "R"),
        Row::at(9).prefixed(&F::Xl, "Xl"),
        Row::at(10).set(&F::System, FieldRules::supplySystem()),
        Row::from(11).unexpected(),
    }};
}

FieldLayout<TFunct_RPE> protectiveConductorLayout()
{
    using F = TFunct_RPE;
    using Row = FieldRow<F>;
    // The stored mode is one less than the digit sent: "2" becomes 1.
    static const EnumMap mode{{{"1", 0}, {"2", 1}}};
    return {&TResultsData::Funct_RPE, {
        Row::at(3).set(&F::Mode, mode),
        Row::at(4).set(&F::Status, FieldRules::statusDigit()),
        Row::at(5).value(&F::Limit),
        Row::at(6).value(&F::R),
        Row::from(7).unexpected(),
    }};
}

FieldLayout<TFunct_Zs> loopZsLayout()
{
    using F = TFunct_Zs;
    using Row = FieldRow<F>;
    // RcdType is text and takes no unit, so the four unit positions of code 42 are left for Idn,
    // Limit, Zs and Uc.
    return {&TResultsData::Funct_Zs, {
        Row::at(3).ignore(),
        Row::at(4).set(&F::Status, FieldRules::statusDigit()),
        Row::at(5).value(&F::Idn),
        Row::at(6).text(&F::RcdType),
        Row::at(7).value(&F::Limit),
        Row::at(8).value(&F::Zs),
        Row::at(9).value(&F::Uc),
        Row::from(10).unexpected(),
    }};
}

FieldLayout<TFunct_SOCKET> socketLayout()
{
    using F = TFunct_SOCKET;
    using Row = FieldRow<F>;
    // Not every entry is the digit less one: "0" is stored as 2, behind the two stated positions.
    static const EnumMap switchState{{{"1", 0}, {"2", 1}, {"0", 2}}};  // on, off, not stated
    return {&TResultsData::Funct_SOCKET, {
        Row::at(3).set(&F::Switch, switchState),
        Row::at(4).set(&F::Status, FieldRules::statusDigit()),
        Row::at(5).value(&F::Limit),
        Row::at(6).value(&F::Rln),
        Row::at(7).value(&F::Rlpe),
        Row::at(8).value(&F::Rnpe),
        Row::at(9).value(&F::Rpe),
        Row::from(10).unexpected(),
    }};
}

}

// For each code the record, the unit positions and the layout have to agree. Unit positions count
// the values of the record, not the fields of the line: It arrives in field 7 of code 28 but is
// position 5, the one with the unit "A".
void RegisterSingleTestCodes(CodeRegistry &r)
{
    r.addRecord(&TResultsData::Funct_VARISTOR, {&TFunct_VARISTOR::Status, &TFunct_VARISTOR::System});
    r.addRecord(&TResultsData::Funct_TCH_VOLT, {&TFunct_TCH_VOLT::Status, &TFunct_TCH_VOLT::System});
    r.addRecord(&TResultsData::Funct_INC_NEUTR, {&TFunct_INC_NEUTR::Status, &TFunct_INC_NEUTR::System});
    r.addRecord(&TResultsData::Funct_RPE, {&TFunct_RPE::Status});
    r.addRecord(&TResultsData::Funct_Zs, {&TFunct_Zs::Status});
    r.addRecord(&TResultsData::Funct_SOCKET, {&TFunct_SOCKET::Status});

    r.addUnits({28, 41}, &TResultsData::Funct_VARISTOR, {{1, 4, "V"}, {5, 5, "A"}});
    r.addUnits({33}, &TResultsData::Funct_TCH_VOLT, {{1, 2, "V"}});
    r.addUnits({35}, &TResultsData::Funct_INC_NEUTR, {{1, 1, "#S258"}, {2, 2, "A"}, {3, 5, "#S258"}});
    r.addUnits({40}, &TResultsData::Funct_RPE, {{1, 2, "#S258"}});
    r.addUnits({42}, &TResultsData::Funct_Zs, {{1, 1, "V"}, {2, 2, "#S258"}, {3, 3, "A"}, {4, 4, "V"}});
    r.addUnits({64}, &TResultsData::Funct_SOCKET, {{1, 5, "#S258"}});
    r.addSplitKey({28}, "It", &TResultsData::Funct_VARISTOR, 5);
    // Each key pairs the text used in impedanceLayout() with its unit position. "Isc" is 2, the
    // only position of code 35 measured in "A", so renumbering here without changing the unit list
    // would give a value the wrong unit.
    const std::pair<const char *, int> impedanceKeys[] = {{"Z", 1}, {"Isc", 2}, {"R", 3}, {"Xl", 4}};
    for (const auto &[key, pair] : impedanceKeys)
        r.addSplitKey({35}, key, &TResultsData::Funct_INC_NEUTR, pair);

    r.addLayout("28", 28, varistorLayout(true));
    r.addLayout("41", 41, varistorLayout(false));
    r.addLayout("33", 33, touchVoltageLayout());
    r.addLayout("35", 35, impedanceLayout());
    r.addLayout("40", 40, protectiveConductorLayout());
    r.addLayout("42", 42, loopZsLayout());
    r.addLayout("64", 64, socketLayout());
}
