// RCD test record (codes 6, 106, 54).

#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeFamilies.h"
#include "results/decode/RoutedRows.h"

using namespace RoutedRows;

namespace {

using F = TFunct_RCD;
using Row = FieldRow<F>;

// Sub-function groups; each holds the test without a phase and at L1, L2, L3/PE.
constexpr std::initializer_list<int> TripTime = {0, 7, 8, 9};
// Stored values, not field texts: value 1 comes from "1" in the first series and from "2" in the
// second, while 10 to 12 come from "16" to "18" in both. Changing the order in subFunctionMap
// would break these groups.
constexpr std::initializer_list<int> Ramp = {1, 10, 11, 12};
// Value 2 is the test without a phase; 13 to 15 are the last three texts, "19" to "21".
constexpr std::initializer_list<int> Automatic = {2, 13, 14, 15};
// The phase texts "10" to "12" come first in the numbering loop, so here the phase values 4 to 6
// follow directly on 3, and the trip-time phases begin at 7.
constexpr std::initializer_list<int> ContactVoltage = {3, 4, 5, 6};

// Field 3; the phase tests ("10" to "21") are alike in both series.
EnumMap subFunctionMap(std::initializer_list<const char *> withoutPhase)
{
    EnumMap map;
    // One counter runs through both loops, so the phase texts continue where withoutPhase stops.
    // With four texts there, "10" becomes 4, "13" becomes 7 and "21" becomes 15. A list of another
    // length would shift every phase value away from the groups above.
    int value = 0;
    for (const char *text : withoutPhase)
        map.entries.emplace_back(text, value++);
    for (int text = 10; text <= 21; ++text)
        map.entries.emplace_back(QString::number(text), value++);
    return map;
}

// Here the texts without a phase equal their stored values: "0" gives 0 (trip time) and "3" gives
// 3 (contact voltage).
const EnumMap &subFunctionFirstSeries()
{
    static const EnumMap map = subFunctionMap({"0", "1", "2", "3"});
    return map;
}

// The texts are one higher than in the first series for the same stored value: "1" is trip time
// (0) here but ramp (1) there. Mapping both to the same values lets the two layouts share the
// groups, and "0" has no entry here.
const EnumMap &subFunctionSecondSeries()
{
    static const EnumMap map = subFunctionMap({"1", "2", "3", "4"});
    return map;
}

// Contact-voltage fields of codes 6 and 106: the single-loop target with
// supply systems 1 and 2, the double-loop one with 3 to 5, else dropped.
Row::CustomFn bySystem(Row singleLoop, Row doubleLoop)
{
    // firstOf tests the conditions when a field arrives, against the System already in the record,
    // so field 5 has to be stored before fields 9 to 12 are routed. The two system lists do not
    // overlap, so their order does not matter.
    return firstOf<F>({std::move(singleLoop).when(&F::System, {1, 2}),
                       std::move(doubleLoop).when(&F::System, {3, 4, 5})});
}

FieldLayout<F> firstSeriesLayout()
{
    // Holds the function, not a row: each any() call makes a fresh inner row that starts at field
    // 0, so the number check in firstOf, which passes 0, does not exclude it.
    const auto any = anyField<F>;
    // Rows with a condition stand ahead of the open row for the same field, as with Mult and Ulim
    // in field 8. The unexpected row from 12 on has to stay last, since it also covers the numbers
    // of the automatic test's fields 12 to 17.
    return {&TResultsData::Funct_RCD, {
        Row::at(3).set(&F::SubFunction, subFunctionFirstSeries()),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),
        Row::at(5).set(&F::System, FieldRules::supplySystem()),
        Row::at(6).prefixed(&F::Idn, "Idn"),
        Row::at(7).text(&F::RcdType),

        Row::at(8).when(&F::SubFunction, TripTime).text(&F::Mult),
        Row::at(8).value(&F::Ulim),

        Row::at(9).when(&F::SubFunction, TripTime).value(&F::Ulim),
        Row::at(9).when(&F::SubFunction, Ramp).prefixed(&F::I, "I"),
        Row::at(9).when(&F::SubFunction, Automatic).prefixed(&F::t12_0, "t12_0"),
        Row::at(9).when(&F::SubFunction, ContactVoltage).call(bySystem(any().value(&F::Uc), any().value(&F::Uc1))),

        Row::at(10).when(&F::SubFunction, TripTime).prefixed(&F::t, "t"),
        Row::at(10).when(&F::SubFunction, Ramp).value(&F::Uci),
        Row::at(10).when(&F::SubFunction, Automatic).prefixed(&F::t12_180, "t12_180"),
        Row::at(10).when(&F::SubFunction, ContactVoltage).call(bySystem(any().value(&F::Rl), any().value(&F::Rl1))),

        Row::at(11).when(&F::SubFunction, TripTime).value(&F::Uc),
        Row::at(11).when(&F::SubFunction, Ramp).prefixed(&F::t, "t"),
        Row::at(11).when(&F::SubFunction, Automatic).prefixed(&F::t1_0, "t1_0"),
        Row::at(11).when(&F::SubFunction, ContactVoltage).call(bySystem(any().value(&F::Rmax), any().value(&F::Uc2))),

        Row::at(12).when(&F::SubFunction, Automatic).prefixed(&F::t1_180, "t1_180"),
        Row::at(12).when(&F::SubFunction, ContactVoltage).call(bySystem(any().ignore(), any().value(&F::Rl2))),
        Row::at(13).when(&F::SubFunction, Automatic).prefixed(&F::t5_0, "t5_0"),
        Row::at(14).when(&F::SubFunction, Automatic).prefixed(&F::t5_180, "t5_180"),
        Row::at(15).when(&F::SubFunction, Automatic).value(&F::Uc),
        Row::at(15).ignore(),
        Row::at(16).when(&F::SubFunction, Automatic).prefixed(&F::t2_0, "t2_0"),
        Row::at(17).when(&F::SubFunction, Automatic).prefixed(&F::t2_180, "t2_180"),
        Row::from(12).unexpected(),
    }};
}

// Without a supply-system field, Idn, RcdType and the measured values sit one field earlier than
// in the first series. Contact-voltage lines therefore need no routing by system and fill Uc, Rl
// and Rmax directly.
FieldLayout<F> secondSeriesLayout()
{
    const auto any = anyField<F>;
    // Later format versions insert the t2 pair after t1, which pushes the rest of an automatic
    // line two fields on. Field 12 is t12_0 in version 1 but t5_0 later, and Uc moves from field
    // 16 to 18. Each target is passed with its own key because the key has to name the same value
    // as the member.
    const auto autoField = [any](TResultValue F::*versionOne, const char *keyOne, TResultValue F::*later,
                                 const char *keyLater) {
        // Both rows are built with the layout; line.protVer picks one for each line, and 2 or more
        // selects the later one.
        return Row::CustomFn(byFormatVersion(any().prefixed(versionOne, keyOne), any().prefixed(later, keyLater)));
    };
    return {&TResultsData::Funct_RCD, {
        Row::at(3).set(&F::SubFunction, subFunctionSecondSeries()),
        Row::at(4).set(&F::Status, FieldRules::statusDigit()),
        Row::at(5).prefixed(&F::Idn, "Idn"),
        Row::at(6).text(&F::RcdType),

        Row::at(7).when(&F::SubFunction, TripTime).text(&F::Mult),
        Row::at(7).value(&F::Ulim),

        Row::at(8).when(&F::SubFunction, TripTime).value(&F::Ulim),
        Row::at(8).when(&F::SubFunction, Ramp).prefixed(&F::I, "I"),
        Row::at(8).when(&F::SubFunction, Automatic).prefixed(&F::t1_0, "t1_0"),
        Row::at(8).when(&F::SubFunction, ContactVoltage).value(&F::Uc),

        Row::at(9).when(&F::SubFunction, TripTime).prefixed(&F::t, "t"),
        Row::at(9).when(&F::SubFunction, Ramp).value(&F::Uci),
        Row::at(9).when(&F::SubFunction, Automatic).prefixed(&F::t1_180, "t1_180"),
        Row::at(9).when(&F::SubFunction, ContactVoltage).value(&F::Rl),

        Row::at(10).when(&F::SubFunction, TripTime).value(&F::Uc),
        Row::at(10).when(&F::SubFunction, Ramp).prefixed(&F::t, "t"),
        Row::at(10).when(&F::SubFunction, Automatic).call(autoField(&F::t5_0, "t5_0", &F::t2_0, "t2_0")),
        Row::at(10).when(&F::SubFunction, ContactVoltage).value(&F::Rmax),

        // A trip-time line's field 11 replaces the contact voltage of field 10.
        Row::at(11).when(&F::SubFunction, TripTime).value(&F::Uc),
        Row::at(11).when(&F::SubFunction, Ramp).value(&F::Uc),
        Row::at(11).when(&F::SubFunction, Automatic).call(autoField(&F::t5_180, "t5_180", &F::t2_180, "t2_180")),
        Row::at(11).when(&F::SubFunction, ContactVoltage).ignore(),

        Row::at(12).when(&F::SubFunction, Automatic).call(autoField(&F::t12_0, "t12_0", &F::t5_0, "t5_0")),
        Row::at(13).when(&F::SubFunction, Automatic).call(autoField(&F::t12_180, "t12_180", &F::t5_180, "t5_180")),
        Row::at(14).when(&F::SubFunction, Automatic).call(autoField(&F::Id_0, "Id_0", &F::t12_0, "t12_0")),
        Row::at(15).when(&F::SubFunction, Automatic).call(autoField(&F::Id_180, "Id_180", &F::t12_180, "t12_180")),
        Row::range(12, 15).unexpected(),
        Row::at(16).when(&F::SubFunction, Automatic).call(byFormatVersion(any().value(&F::Uc), any().prefixed(&F::Id_0, "Id_0"))),
        Row::at(16).ignore(),
        Row::at(17).call(byFormatVersion(any().ignore(), any().prefixed(&F::Id_180, "Id_180"))),
        Row::at(18).call(byFormatVersion(any().ignore(), any().value(&F::Uc))),
        Row::from(19).unexpected(),
    },
    // The second series has no supply-system field: always TN/TT.
    [](DecodeLine &, F &rec) { rec.System = 1; }};
}

}

// Each key given to prefixed() in the layouts has its counterpart in the list of split keys here,
// so a new prefixed field needs an entry in both places.
void RegisterRcdCodes(CodeRegistry &r)
{
    r.addRecord(&TResultsData::Funct_RCD, {&F::Status, &F::System});

    // Entries give the first and last pair number and their unit: 7 to 14 are the eight automatic
    // trip times in seconds. The numbers must agree with the split keys below, where t12_0 is 7
    // and t2_180 is 14.
    r.addUnits({6, 54}, &TResultsData::Funct_RCD,
               {{1, 1, "A"}, {2, 2, "V"}, {3, 3, "s"}, {4, 6, "V"}, {7, 14, "s"}, {15, 16, "A"},
                {17, 19, "#S258"}, {20, 20, "A"}, {21, 21, "V"}, {22, 22, "#S258"}});
    const std::pair<const char *, int> keys[] = {
        {"I", 1},       {"t", 3},     {"t12_0", 7},   {"t12_180", 8}, {"t1_0", 9},    {"t1_180", 10}, {"t5_0", 11},
        {"t5_180", 12}, {"t2_0", 13}, {"t2_180", 14}, {"Id_0", 15},   {"Id_180", 16}, {"Idn", 20}};
    // Both codes get the whole list, though only the second-series layout uses the Id_0 and Id_180
    // keys.
    for (const auto &[key, pair] : keys)
        r.addSplitKey({6, 54}, key, &TResultsData::Funct_RCD, pair);

    r.addLayout("6", 6, firstSeriesLayout());
    // The number stays 6 for the text code "106"; units and split keys above are listed under 6
    // and 54 only.
    r.addLayout("106", 6, firstSeriesLayout());
    r.addLayout("54", 54, secondSeriesLayout());
}
