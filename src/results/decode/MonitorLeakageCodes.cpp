// Insulation monitor (codes 14, 114, 69) and leakage current (codes 15, 115, 68) records.

#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeFamilies.h"

namespace {

// Field 5 of the monitor codes: "1" announces a resistance limit, "2" a current limit.
const EnumMap &limitKind()
{
    // The numbers are crossed: text "1" is stored as 2 and "2" as 1. The rows for field 6 test the
    // stored value, so 2 there means a resistance limit.
    static const EnumMap map{{{"0", 0}, {"1", 2}, {"2", 1}}};
    return map;
}

FieldLayout<TFunct_IMD> monitorLayout(bool firstSeries)
{
    using F = TFunct_IMD;
    using Row = FieldRow<F>;
    // Field 5 must be decoded before field 6, whose target depends on it. Text "1" gives LimKind 2
    // and sends field 6 to LimR, "2" gives 1 and sends it to LimI, and with kind 0 the last row
    // drops the field. The series also differ in how field 4 is turned into a status.
    FieldLayout<F> layout{&TResultsData::Funct_IMD, {
        Row::at(3).ignore(),
        Row::at(4).set(&F::Status, firstSeries ? FieldRules::directDigit() : FieldRules::statusDigit()),
        Row::at(5).set(&F::LimKind, limitKind()),
        Row::at(6).when(&F::LimKind, {2}).prefixed(&F::LimR, "LimR"),
        Row::at(6).when(&F::LimKind, {1}).prefixed(&F::LimI, "LimI"),
        Row::at(6).ignore(),
    }};
    // The same positions carry different quantities in the two series: field 8 is I2 in the first
    // and I1 in the second. Calling this with the wrong flag would store currents as resistances.
    // Only the first series has a row for System.
    if (firstSeries) {
        // Currents first, then resistances.
        layout.rows.insert(layout.rows.end(), {
            Row::at(7).prefixed(&F::I1, "I1"),
            Row::at(8).prefixed(&F::I2, "I2"),
            Row::at(9).prefixed(&F::R1, "R1"),
            Row::at(10).prefixed(&F::R2, "R2"),
            Row::at(11).set(&F::System, FieldRules::supplySystem()),
            Row::from(12).unexpected(),
        });
    } else {
        // Resistance and current alternate; trailing fields are accepted.
        layout.rows.insert(layout.rows.end(), {
            Row::at(7).prefixed(&F::R1, "R1"),
            Row::at(8).prefixed(&F::I1, "I1"),
            Row::at(9).prefixed(&F::R2, "R2"),
            Row::at(10).prefixed(&F::I2, "I2"),
            Row::from(11).ignore(),
        });
    }
    return layout;
}

FieldLayout<TFunct_ISFL> leakageLayout(bool firstSeries)
{
    using F = TFunct_ISFL;
    using Row = FieldRow<F>;
    FieldLayout<F> layout{&TResultsData::Funct_ISFL, {
        Row::at(3).ignore(),
        Row::at(4).set(&F::Status, firstSeries ? FieldRules::directDigit() : FieldRules::statusDigit()),
        Row::at(5).prefixed(&F::Lim, "Lim"),
        Row::at(6).prefixed(&F::Isc1, "Isc1"),
        Row::at(7).prefixed(&F::Isc2, "Isc2"),
    }};
    // Fields 5 to 7 are common to both series. The first adds the supply system in field 9, with
    // field 8 skipped, and treats anything from field 10 on as unexpected.
    if (firstSeries) {
        layout.rows.insert(layout.rows.end(), {
            Row::at(8).ignore(),
            Row::at(9).set(&F::System, FieldRules::supplySystem()),
            Row::from(10).unexpected(),
        });
    } else {
        // Code 68 may send further fields; they are accepted and dropped, and none of them sets
        // System.
        layout.rows.push_back(Row::from(8).ignore());
    }
    return layout;
}

}

void RegisterMonitorLeakageCodes(CodeRegistry &r)
{
    r.addRecord(&TResultsData::Funct_IMD, {&TFunct_IMD::Status, &TFunct_IMD::System, &TFunct_IMD::LimKind});
    r.addRecord(&TResultsData::Funct_ISFL, {&TFunct_ISFL::Status, &TFunct_ISFL::System});

    r.addUnits({14, 69}, &TResultsData::Funct_IMD, {{1, 2, "#S258"}, {3, 5, "A"}, {6, 6, "#S258"}});
    r.addUnits({15, 68}, &TResultsData::Funct_ISFL, {{1, 3, "A"}});
    // The numbers must agree with the unit ranges above, where 3 to 5 are "A". LimI is therefore
    // 5, next to I1 and I2, and LimR is 6, in a range of its own.
    const std::pair<const char *, int> monitorKeys[] = {{"R1", 1}, {"R2", 2},   {"I1", 3},
                                                        {"I2", 4}, {"LimI", 5}, {"LimR", 6}};
    for (const auto &[key, pair] : monitorKeys)
        r.addSplitKey({14, 69}, key, &TResultsData::Funct_IMD, pair);
    // Lim is the first of the three on the line, in field 5, but has the last number. All three
    // lie in the one range 1 to 3.
    const std::pair<const char *, int> leakageKeys[] = {{"Isc1", 1}, {"Isc2", 2}, {"Lim", 3}};
    for (const auto &[key, pair] : leakageKeys)
        r.addSplitKey({15, 68}, key, &TResultsData::Funct_ISFL, pair);

    r.addLayout("14", 14, monitorLayout(true));
    // Codes 114 and 115 are filed under 14 and 15 and use their units and keys, so only the plain
    // codes and the second series appear in the lists above.
    r.addLayout("114", 14, monitorLayout(true));
    r.addLayout("69", 69, monitorLayout(false));
    r.addLayout("15", 15, leakageLayout(true));
    r.addLayout("115", 15, leakageLayout(true));
    r.addLayout("68", 68, leakageLayout(false));
}
