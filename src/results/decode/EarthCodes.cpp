// Earth resistance record (codes 8, 108, 57, 73).

#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeFamilies.h"

namespace {

using F = TFunct_EARTH;
using Row = FieldRow<F>;

// Codes 8 and 108 (one layout; the supply system of mode 0 and mode 2 is read by code 8 only).
FieldLayout<F> firstSeriesLayout()
{
    static const EnumMap mode = FieldRules::counting(4);
    // The Mode from field 3 decides what fields 5 to 9 mean: field 7 is Rc in mode 0, Re in mode
    // 1, System in mode 2 and ro in mode 3. For code 108 in mode 0, field 9 misses the code 8 row
    // and is ignored, so System comes from field 10 alone. The ignoring range must follow the
    // specific rows, as the first match wins.
    return {&TResultsData::Funct_EARTH, {
        Row::at(3).set(&F::Mode, mode),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),
        Row::at(5).when(&F::Mode, {0, 1, 2}).value(&F::Lim),
        Row::at(5).when(&F::Mode, {3}).prefixed(&F::Dist, "Dist"),
        Row::at(6).when(&F::Mode, {0, 1, 2}).value(&F::R),
        Row::at(7).when(&F::Mode, {0}).prefixed(&F::Rc, "Rc"),
        Row::at(7).when(&F::Mode, {1}).prefixed(&F::Re, "Re"),
        Row::at(7).when(&F::Mode, {2}).forCode("8").set(&F::System, FieldRules::supplySystem()),
        Row::at(7).when(&F::Mode, {3}).prefixed(&F::ro, "ro"),
        Row::at(8).when(&F::Mode, {0}).prefixed(&F::Rp, "Rp"),
        Row::at(8).when(&F::Mode, {1, 3}).prefixed(&F::Rc, "Rc"),
        Row::at(9).when(&F::Mode, {0}).forCode("8").set(&F::System, FieldRules::supplySystem()),
        Row::at(9).when(&F::Mode, {1, 3}).prefixed(&F::Rp, "Rp"),
        Row::range(5, 9).ignore(),  // a field the mode does not carry
        Row::at(10).set(&F::System, FieldRules::supplySystem()),
        Row::from(11).unexpected(),
    }};
}

// Mode 3 reads Dist and ro where the other modes read Lim and R. Dist loses its unit prefix before
// the dash rule looks at it, while ro is stored with its text whole, unlike in code 73.
FieldLayout<F> code57Layout()
{
    static const EnumMap mode = FieldRules::counting(5);
    return {&TResultsData::Funct_EARTH, {
        Row::at(3).set(&F::Mode, mode),
        Row::at(4).set(&F::Status, FieldRules::statusDigit()),
        Row::at(5).ignore(),
        Row::at(6).when(&F::Mode, {0, 1, 2, 4}).dash(&F::Lim),
        Row::at(6).when(&F::Mode, {3}).prefixedDash(&F::Dist, "Dist"),
        Row::at(7).when(&F::Mode, {0, 1, 2, 4}).value(&F::R),
        Row::at(7).when(&F::Mode, {3}).value(&F::ro),
        Row::at(8).when(&F::Mode, {0, 1, 3, 4}).prefixed(&F::Rc, "Rc"),
        Row::at(9).when(&F::Mode, {0, 1, 3, 4}).prefixed(&F::Rp, "Rp"),
        Row::range(6, 9).ignore(),
        Row::from(10).unexpected(),
    }};
}

// Modes 0 to 2 are accepted, but of their measured values only Rc and Rp are kept; fields 6 and 7
// are dropped. No field sets System here.
FieldLayout<F> code73Layout()
{
    static const EnumMap mode = FieldRules::counting(5);
    return {&TResultsData::Funct_EARTH, {
        Row::at(3).set(&F::Mode, mode),
        Row::at(4).set(&F::Status, FieldRules::statusDigit()),
        Row::at(5).ignore(),
        Row::at(6).when(&F::Mode, {4}).dash(&F::Lim),
        Row::at(6).when(&F::Mode, {3}).dash(&F::Dist),
        Row::at(7).when(&F::Mode, {4}).value(&F::R),
        Row::at(7).when(&F::Mode, {3}).prefixed(&F::ro, "ro"),
        Row::range(6, 7).ignore(),
        Row::at(8).prefixed(&F::Rc, "Rc"),
        Row::at(9).prefixed(&F::Rp, "Rp"),
        Row::from(10).unexpected(),
    }};
}

}

void RegisterEarthCodes(CodeRegistry &r)
{
    r.addRecord(&TResultsData::Funct_EARTH, {&F::Status, &F::System});

    r.addUnits({8, 57, 73}, &TResultsData::Funct_EARTH, {{1, 5, "#S258"}, {6, 7, ""}});
    // Each number is the unit pair that takes the prefix split from a field with that key: a
    // prefix on Rc changes the unit of pair 3. DecodeResultRecord sets the default units before it
    // handles the fields, so the prefix has a unit to join. Code 108 shares these keys through
    // unit code 8.
    const std::pair<const char *, int> keys[] = {{"Re", 2}, {"Rc", 3}, {"Rp", 4}, {"ro", 6}, {"Dist", 7}};
    for (const auto &[key, pair] : keys)
        r.addSplitKey({8, 57, 73}, key, &TResultsData::Funct_EARTH, pair);

    r.addLayout("8", 8, firstSeriesLayout());
    r.addLayout("108", 8, firstSeriesLayout());
    r.addLayout("57", 57, code57Layout());
    r.addLayout("73", 73, code73Layout());
}
