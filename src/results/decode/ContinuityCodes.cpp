// Continuity record TFunct_CONT (codes 3, 103, 56).

#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeFamilies.h"

namespace {

using F = TFunct_CONT;
using Row = FieldRow<F>;

// The maps are static because set() keeps only a map's address, and the finished layout outlives
// this call.
const EnumMap &subFunctions(int count)
{
    static const EnumMap two = FieldRules::counting(2);
    static const EnumMap six = FieldRules::counting(6);
    return count == 2 ? two : six;
}

Row skip() { return Row::cell().ignore(); }
Row val(TResultValue F::*target) { return Row::cell().value(target); }
Row sys() { return Row::cell().set(&F::System, FieldRules::supplySystem()); }
// On a code 103 line this row does not match, so the field goes on to the ignoring row at the end
// of the layout.
Row sys3() { return Row::cell().forCode("3").set(&F::System, FieldRules::supplySystem()); }

// Sub-function 2 carries the fuse current and contact voltage only when RpeMode is "0".
Row whenRpeModeZero(TResultValue F::*target)
{
    // RpeMode is stored from field 5, before fields 6 and 7 get here. With another mode the row
    // still counts as matched, so the text is dropped without marking the data corrupt.
    return Row::cell().call([target](DecodeLine &, F &record, QString &text) {
        if (record.RpeMode == u"0")
            (record.*target).Value = text;
    });
}

// Rows from field 5 on test the SubFunction byte set by field 3; an unlisted text there leaves the
// byte as it was. The ignoring row must stay last, because the first matching row wins.
FieldLayout<F> firstSeriesLayout()
{
    FieldLayout<F> layout{&TResultsData::Funct_CONT, {
        Row::at(3).set(&F::SubFunction, subFunctions(6)),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),
    }};
    const auto sub = &F::SubFunction;
    // Cells take consecutive fields from 5: Lim is 5, R 6, System 7 (code 3 only), Val598 11 and
    // System 12. For code 3 a listed text in field 12 overwrites the System of field 7.
    layout.addLine(sub, {0, 4}, 5, {val(&F::Lim), val(&F::R), sys3(), skip(), skip(), skip(), val(&F::Val598), sys()});
    layout.addLine(sub, {1, 3}, 5, {val(&F::Lim), val(&F::R), val(&F::Rpl), val(&F::Rmi), sys3(), skip(),
                                    val(&F::Val598), sys()});
    layout.addLine(sub, {2}, 5, {Row::cell().text(&F::RpeMode), whenRpeModeZero(&F::Fuse_I), whenRpeModeZero(&F::Uc),
                                 val(&F::Lim_Re), val(&F::Re_DB), val(&F::Rpe), val(&F::Val598), sys()});
    layout.addLine(sub, {5}, 5, {Row::cell().prefixed(&F::Fuse_I, "FUSE_I"), val(&F::Uc), val(&F::Rpe_Lim),
                                 val(&F::Rpe_Cal), val(&F::Rpe), sys3(), val(&F::Val598), sys()});
    // The system field of code 3 is dropped by code 103.
    layout.rows.push_back(Row::range(5, 12).whenBetween(sub, 0, 5).ignore());
    return layout;
}

// Status uses another map than the first series: "1" is stored as 5 here but as 1 there. A field
// after 8 matches no row and marks the data corrupt.
FieldLayout<F> secondSeriesLayout()
{
    const auto sub = &F::SubFunction;
    return {&TResultsData::Funct_CONT, {
        Row::at(3).set(&F::SubFunction, subFunctions(2)),
        Row::at(4).set(&F::Status, FieldRules::statusDigit()),
        Row::at(5).when(sub, {0, 1}).dash(&F::Lim),
        Row::at(6).when(sub, {0, 1}).value(&F::R),
        Row::at(7).when(sub, {1}).value(&F::Rpl),
        Row::at(8).when(sub, {1}).value(&F::Rmi),
        // Sub-function 0 has no R+ and R-; a sub-function left by code 3 reads nothing.
        Row::range(5, 8).ignore(),
    }};
}

}

void RegisterContinuityCodes(CodeRegistry &r)
{
    r.addRecord(&TResultsData::Funct_CONT, {&F::Status, &F::System});
    r.addUnits({3, 56}, &TResultsData::Funct_CONT,
               {{1, 6, "#S258"}, {7, 7, "Unit_A", true}, {8, 8, "Unit_V", true}, {9, 12, "#S258"}});
    // The fuse-current split of code 3 drops its prefix: no split key names a unit.

    r.addLayout("3", 3, firstSeriesLayout());
    // Unit code 3 gives code 103 the default units registered for code 3.
    r.addLayout("103", 3, firstSeriesLayout());
    r.addLayout("56", 56, secondSeriesLayout());
}
