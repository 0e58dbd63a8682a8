// Line impedance record TFunct_ZLINE (codes 4, 104, 52).

#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeFamilies.h"

#include "platform/WholeNumber.h"

namespace {

using F = TFunct_ZLINE;
using Row = FieldRow<F>;

// Instruments of these market variants store an impedance limit, all others
// a current limit.
bool isCurrentLimitVariant(const DecodeLine &line)
{
    const QString &variant = line.context.VariantName;
    // The comparison is exact and case-sensitive, so a variant spelled in another case, or an
    // empty name, counts as a current-limit variant.
    return variant != u"BRISKOLD" && variant != u"Orn" && variant != u"TALVORINE";
}

// Field 3: the listed texts, or any other whole number in [plainLow, 9] for
// the plain line impedance (sub-function 0).
Row subFunction(const EnumMap &listed, int plainLow)
{
    // The lambda holds the map by reference and runs whenever a line is decoded, long after this
    // function has returned. The caller must therefore pass a map that lives as long as the
    // layout, as the function-local statics below do.
    return Row::at(3).call([&listed, plainLow](DecodeLine &line, F &record, QString &text) {
        // Listed texts win over the plain range, so a listed "3" of the first series gives 17,
        // while an unlisted "4" passes on to the number test and gives 0.
        if (const auto value = listed.lookup(text)) {
            record.SubFunction = std::uint8_t(*value);
            return;
        }
        const auto number = ParseWholeNumber(text);
        // Text that is no whole number, or one outside the range, marks the line corrupt and
        // leaves SubFunction untouched. With plainLow 4, "9" gives 0 and "16" is corrupt.
        if (number && *number >= plainLow && *number <= 9)
            record.SubFunction = 0;
        else
            line.markCorrupt();
    });
}

const EnumMap &firstSeriesSubFunctions()
{
    // Texts "0" to "3" are all listed, which is why the first series starts its plain range at 4.
    // The stored values do not follow the texts: "3" is 17 and "10" is 3, and the row conditions
    // below test the stored values.
    static const EnumMap map{{{"0", 0}, {"1", 1}, {"2", 2}, {"3", 17}, {"10", 3}, {"11", 4}, {"12", 5},
                              {"13", 6}, {"14", 7}, {"15", 8}, {"98", 9}, {"99", 16}}};
    return map;
}

const EnumMap &secondSeriesSubFunctions()
{
    // The same text can mean another sub-function than in the first series: "1" is 17 here and 1
    // there. Only "0" and "1" are listed below 10, so the plain range starts at 2.
    static const EnumMap map{{{"0", 0}, {"1", 17}, {"10", 3}, {"11", 4}, {"12", 5}, {"13", 6}, {"14", 7},
                              {"15", 8}, {"16", 10}, {"17", 11}, {"18", 12}, {"19", 13}, {"20", 14}, {"21", 15}}};
    return map;
}

// "3" marks the result for the test-report summary; other texts change nothing.
const EnumMap &reportMark()
{
    static const EnumMap map{{{"3", 1}}, false};
    return map;
}

// The limit of field 8: a current limit or an impedance limit.
Row limit(bool needsFuseType)
{
    return Row::at(8).call([needsFuseType](DecodeLine &line, F &record, QString &text) {
        // FuseType is read while field 8 is decoded, so field 5 must have been stored before. With
        // needsFuseType set, a current-limit variant without a fuse type still fills ZLim; without
        // it, the variant alone decides.
        const bool currentLimit = isCurrentLimitVariant(line) && (!needsFuseType || !record.FuseType.isEmpty());
        (currentLimit ? record.IscLim : record.ZLim).Value = text;
    });
}

// Rows made by cell() have no field number of their own. addLine numbers them from its start field
// by their place in the list, so skip() holds a position and removing one would shift all fields
// after it.
Row skip() { return Row::cell().ignore(); }
Row val(TResultValue F::*target) { return Row::cell().value(target); }
Row mark() { return Row::cell().set(&F::ReportMark, reportMark()); }
Row sys() { return Row::cell().set(&F::System, FieldRules::supplySystem()); }
// Codes 4 and 104 are registered under the same number 4 and share this layout, so a row for one
// of them has to test the code text.
Row sysFor(const char *code) { return Row::cell().forCode(code).set(&F::System, FieldRules::supplySystem()); }
Row markFor(const char *code) { return Row::cell().forCode(code).set(&F::ReportMark, reportMark()); }

FieldLayout<F> firstSeriesLayout()
{
    const auto sub = &F::SubFunction;
    // The first row that fits a field takes it. The sub-function 17 rows must therefore stand
    // before the general rows of fields 8, 9, 11 and 12, and field 3 must be decoded first because
    // they test its result. Field 10 has no special row and is Isc for sub-function 17 too.
    FieldLayout<F> layout{&TResultsData::Funct_ZLINE, {
        subFunction(firstSeriesSubFunctions(), 4),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),
        Row::at(5).text(&F::FuseType),
        Row::at(6).prefixed(&F::FUSE_I, "FUSE_I"),
        Row::at(7).prefixed(&F::FUSE_t, "FUSE_t"),
        // Sub-function 17 is the voltage-drop test.
        Row::at(8).when(sub, {17}).value(&F::dU_lim),
        Row::at(9).when(sub, {17}).prefixed(&F::dU, "dU"),
        Row::at(11).when(sub, {17}).value(&F::Z),
        Row::at(12).when(sub, {17}).value(&F::Z_ref),
        limit(true),
        Row::at(9).prefixed(&F::Z, "Z"),
        Row::at(10).prefixed(&F::Isc, "Isc"),
        Row::at(11).prefixed(&F::R, "R"),
        Row::at(12).prefixed(&F::Xl, "Xl"),
    }};
    // Fields 13 to 19 by sub-function.
    layout.addLine(sub, {0}, 13, {mark(), sysFor("4"), skip(), skip(), skip(), sysFor("104"), skip()});
    // Counted from 13, the mark is field 16 and the system field 17 for both codes. Code 104 has
    // its system in field 18 in each of these groups.
    layout.addLine(sub, {1, 9}, 13, {val(&F::IscMaxLN), val(&F::IscMinLN), val(&F::IscStd), mark(), sys(),
                                     sysFor("104"), skip()});
    layout.addLine(sub, {2, 16}, 13, {val(&F::IscMax3ph), val(&F::IscMin3ph), val(&F::IscMax2ph),
                                      val(&F::IscMin2ph), val(&F::IscStd), sysFor("104"), sys()});
    // Field 18 is the system for code 104 but the mark for code 4. One list holds one row per
    // position, so the second meaning needs a list of its own that starts at 18.
    layout.addLine(sub, {2, 16}, 18, {markFor("4")});
    layout.addLine(sub, {3, 4, 5, 6, 7, 8, 17}, 13, {skip(), skip(), skip(), skip(), skip(), sysFor("104"), skip()});
    // The system and mark fields of the other code are dropped.
    layout.rows.push_back(Row::range(13, 19).ignore());
    return layout;
}

FieldLayout<F> secondSeriesLayout()
{
    const auto sub = &F::SubFunction;
    // The two condition lists for fields 11 to 13 share no value and together cover each
    // sub-function this series can store, so their relative order does not matter. Text "16" gives
    // 10 and puts field 11 in dU_lim; text "10" gives 3 and puts it in Isc038.
    FieldLayout<F> layout{&TResultsData::Funct_ZLINE, {
        subFunction(secondSeriesSubFunctions(), 2),
        Row::at(4).set(&F::Status, FieldRules::statusDigit()),
        Row::at(5).text(&F::FuseType),
        Row::at(6).prefixed(&F::FUSE_I, "FUSE_I"),
        Row::at(7).prefixed(&F::FUSE_t, "FUSE_t"),
        limit(false),
        Row::at(9).prefixed(&F::Z, "Z"),
        Row::at(10).prefixed(&F::Isc, "Isc"),
        // Voltage-drop tests.
        Row::at(11).when(sub, {10, 11, 12, 13, 14, 15, 17}).prefixed(&F::dU_lim, "dU_lim"),
        Row::at(12).when(sub, {10, 11, 12, 13, 14, 15, 17}).prefixed(&F::dU, "dU"),
        Row::at(13).when(sub, {10, 11, 12, 13, 14, 15, 17}).prefixed(&F::Z_ref, "Z_ref"),
        Row::at(11).when(sub, {0, 3, 4, 5, 6, 7, 8}).prefixed(&F::Isc038, "Isc038"),
        Row::at(12).when(sub, {0, 3, 4, 5, 6, 7, 8}).prefixed(&F::Isc076, "Isc076"),
        Row::at(13).when(sub, {0, 3, 4, 5, 6, 7, 8}).prefixed(&F::Isc115, "Isc115"),
    }};
    // Code 52 carries no system field: its system is TN/TT.
    layout.onStart = [](DecodeLine &, F &record) { record.System = 1; };
    return layout;
}

}

void RegisterLineImpedanceCodes(CodeRegistry &r)
{
    r.addRecord(&TResultsData::Funct_ZLINE, {&F::Status, &F::System, &F::ReportMark});
    r.addUnits({4, 52}, &TResultsData::Funct_ZLINE,
               {{1, 1, "#S258"}, {2, 2, "A"}, {3, 4, "#S258"}, {5, 6, ""}, {7, 7, "A"}, {8, 8, "#S258"},
                {9, 15, "A"}, {16, 17, ""}, {18, 18, "#S258"}, {19, 21, "A"}});
    const char *keys[] = {"Z", "Isc", "R", "Xl", "FUSE_I", "FUSE_t"};
    // The number comes from the position in the array, Z being 1 and FUSE_t 6, and must agree with
    // the unit ranges above. Reordering the names would give them the wrong units.
    for (int i = 0; i < 6; ++i)
        r.addSplitKey({4, 52}, keys[i], &TResultsData::Funct_ZLINE, i + 1);
    const char *voltageDropKeys[] = {"dU_lim", "dU", "Z_ref", "Isc038", "Isc076", "Isc115"};
    // These names continue at 16, so Z_ref is 18 and the three Isc names are 19 to 21, the last
    // range with "A".
    for (int i = 0; i < 6; ++i)
        r.addSplitKey({4, 52}, voltageDropKeys[i], &TResultsData::Funct_ZLINE, 16 + i);

    r.addLayout("4", 4, firstSeriesLayout());
    // Code 104 goes in under number 4 and so shares the units and split keys of code 4, which is
    // why 104 is missing from those lists.
    r.addLayout("104", 4, firstSeriesLayout());
    r.addLayout("52", 52, secondSeriesLayout());
}
