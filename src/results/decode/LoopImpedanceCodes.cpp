// Loop impedance record (codes 5, 105, 53).

#include "results/decode/CodeRegistry.h"
#include "results/decode/CurrentLimitVariant.h"
#include "results/decode/DecodeFamilies.h"
#include "results/decode/RoutedRows.h"

using namespace RoutedRows;

namespace {

using F = TFunct_ZLOOP;
using Row = FieldRow<F>;

// firstSeriesLimit treats a fuse type with this text like an empty one when it decides on the
// report mark, but not when it chooses between the two limits.
const QString NoFuse = QStringLiteral("#S272#S272#S272");

// Field 3 of codes 5 and 105; "1" and "3" both are the Zs(rcd) test.
const EnumMap &subFunctionFirstSeries()
{
    // The stored values cross over: "2" is 1, while "1" and "3" are both 2. Values 3 and 4 do not
    // occur here because they come from code 53.
    static const EnumMap map{{{"0", 0}, {"2", 1}, {"1", 2}, {"3", 2}, {"5", 5}, {"10", 6}, {"11", 7},
                              {"12", 8}, {"13", 9}, {"14", 10}, {"15", 11}, {"9", 12}}};
    return map;
}

// Field 3 of code 53.
const EnumMap &subFunctionSecondSeries()
{
    // Texts "10" to "15" give 6 to 11 as in the first series, but "1" and "2" give 3 and 4, so the
    // two maps cannot be merged.
    static const EnumMap map{{{"1", 3}, {"2", 4}, {"10", 6}, {"11", 7}, {"12", 8}, {"13", 9}, {"14", 10}, {"15", 11}}};
    return map;
}

// A marker field: "3" marks the result for the report summary, any other text does nothing.
const EnumMap &reportMarker()
{
    static const EnumMap map{{{"3", 1}}, false};
    return map;
}

// Field 9 of codes 5 and 105: the limit, and the report mark of a result
// without a fuse whose impedance limit is exactly "70.0".
void firstSeriesLimit(DecodeLine &line, F &rec, QString &text)
{
    // FuseType comes from field 6 and must be stored before field 9 is handled. A text equal to
    // NoFuse is not empty, so it still sends the limit of a current-limit variant to IscLim.
    if (IsCurrentLimitVariant(line) && !rec.FuseType.isEmpty())
        rec.IscLim.Value = text;
    else
        rec.ZLim.Value = text;
    // The comparison is on text, not on the number, so "70" or "70.00" does not count. The mark is
    // set here and not cleared, and a later marker field with a text other than "3" leaves it
    // standing.
    if ((rec.FuseType.isEmpty() || rec.FuseType == NoFuse) && rec.ZLim.Value == u"70.0")
        rec.ReportMark = 1;
}

// Field 8 of code 53.
void secondSeriesLimit(DecodeLine &line, F &rec, QString &text)
{
    (IsCurrentLimitVariant(line) ? rec.IscLim : rec.ZLim).Value = text;
}

constexpr std::initializer_list<int> SingleLoop = {1, 2};   // TN/TT and IT
// These are values of System as stored from field 5. They decide whether fields 10 to 13 hold one
// set of loop values or two.
constexpr std::initializer_list<int> DoubleLoop = {3, 4, 5};
// Stored for text "9" of field 3. It gives fields 6 to 8 another meaning, so that field 6 goes to
// Rcd and the line supplies no fuse type.
constexpr int RsRcd = 12;

FieldLayout<F> firstSeriesLayout()
{
    // For each field the conditional rows come first and the plain or ignoring row last, since the
    // first fitting row takes the field. With System 1, field 12 is R; with System 3 it is Isc1;
    // with a value in neither list it is dropped. Fields 3 and 5 must be decoded before the fields
    // that depend on them. The report mark is normally field 14, but sub-function 1 uses that
    // field for IscMaxLPE and has its mark in field 18.
    return {&TResultsData::Funct_ZLOOP, {
        Row::at(3).set(&F::SubFunction, subFunctionFirstSeries()),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),
        Row::at(5).set(&F::System, FieldRules::supplySystem()),
        Row::at(6).when(&F::SubFunction, {RsRcd}).value(&F::Rcd),
        Row::at(6).text(&F::FuseType),
        Row::at(7).when(&F::SubFunction, {RsRcd}).value(&F::RLim),
        Row::at(7).prefixed(&F::FUSE_I, "FUSE_I"),
        Row::at(8).when(&F::SubFunction, {RsRcd}).value(&F::Uc),
        Row::at(8).prefixed(&F::FUSE_t, "FUSE_t"),
        Row::at(9).call(firstSeriesLimit),
        Row::at(10).when(&F::System, SingleLoop).prefixed(&F::Z, "Z"),
        Row::at(10).when(&F::System, DoubleLoop).value(&F::Z1),
        Row::at(10).ignore(),
        Row::at(11).when(&F::System, SingleLoop).prefixed(&F::Isc, "Isc"),
        Row::at(11).when(&F::System, DoubleLoop).value(&F::Z2),
        Row::at(11).ignore(),
        Row::at(12).when(&F::System, SingleLoop).prefixed(&F::R, "R"),
        Row::at(12).when(&F::System, DoubleLoop).prefixed(&F::Isc1, "Isc1"),
        Row::at(12).ignore(),
        Row::at(13).when(&F::System, SingleLoop).prefixed(&F::Xl, "Xl"),
        Row::at(13).when(&F::System, DoubleLoop).prefixed(&F::Isc2, "Isc2"),
        Row::at(13).ignore(),
        Row::at(14).when(&F::SubFunction, {0, 2, 3, 4, 5}).set(&F::ReportMark, reportMarker()),
        Row::at(14).when(&F::SubFunction, {1}).value(&F::IscMaxLPE),
        Row::at(14).ignore(),
        Row::at(15).value(&F::IscMinLPE),
        Row::at(16).value(&F::IscStd),
        Row::at(17).value(&F::Ub),
        Row::at(18).when(&F::SubFunction, {1}).set(&F::ReportMark, reportMarker()),
        Row::at(18).ignore(),
        Row::from(19).unexpected(),
    }};
}

FieldLayout<F> secondSeriesLayout()
{
    // No row depends on the system here, so fields 9 to 12 go straight to the single-loop members.
    // The limit in field 8 is chosen by the variant alone, without a look at the fuse type.
    return {&TResultsData::Funct_ZLOOP, {
        Row::at(3).set(&F::SubFunction, subFunctionSecondSeries()),
        Row::at(4).set(&F::Status, FieldRules::statusDigit()),
        Row::at(5).text(&F::FuseType),
        Row::at(6).prefixed(&F::FUSE_I, "FUSE_I"),
        Row::at(7).prefixed(&F::FUSE_t, "FUSE_t"),
        Row::at(8).call(secondSeriesLimit),
        Row::at(9).prefixed(&F::Z, "Z"),
        Row::at(10).prefixed(&F::Isc, "Isc"),
        Row::at(11).prefixed(&F::R, "R"),
        Row::at(12).prefixed(&F::Xl, "Xl"),
        Row::from(13).unexpected(),
    },
    // The second series has no supply-system field: always TN/TT.
    [](DecodeLine &, F &rec) { rec.System = 1; }};
}

}

void RegisterLoopImpedanceCodes(CodeRegistry &r)
{
    r.addRecord(&TResultsData::Funct_ZLOOP, {&F::Status, &F::System, &F::ReportMark});

    r.addUnits({5, 53}, &TResultsData::Funct_ZLOOP,
               {{1, 1, "#S258"}, {2, 2, "A"}, {3, 3, "#S258"}, {4, 4, "A"}, {5, 5, "#S258"}, {6, 6, "A"},
                {7, 8, "#S258"}, {9, 10, ""}, {11, 11, "A"}, {12, 12, "#S258"}, {13, 15, "A"}, {16, 16, "V"},
                {17, 17, "mA"}, {18, 18, "#S258"}, {19, 19, "V"}});
    // These are the eight names that the prefixed rows of both layouts pass. The numbers select
    // the unit ranges above and are not field numbers: Isc1 is 4 and Isc2 is 6, both with "A". Z1
    // and Z2 are stored by plain value rows and have no key.
    const std::pair<const char *, int> keys[] = {{"Z", 1},      {"Isc", 2},    {"Isc1", 4},   {"Isc2", 6},
                                                 {"R", 7},      {"Xl", 8},     {"FUSE_I", 9}, {"FUSE_t", 10}};
    for (const auto &[key, pair] : keys)
        r.addSplitKey({5, 53}, key, &TResultsData::Funct_ZLOOP, pair);

    r.addLayout("5", 5, firstSeriesLayout());
    // Codes 5 and 105 are decoded alike, with no row that tells them apart. Code 105 is filed
    // under number 5 and so uses the units and keys registered for 5.
    r.addLayout("105", 5, firstSeriesLayout());
    r.addLayout("53", 53, secondSeriesLayout());
}
