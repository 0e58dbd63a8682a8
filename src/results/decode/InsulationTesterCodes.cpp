// High-voltage insulation tester records (codes 201, 202, 204, 206, 207).

#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeFamilies.h"

#include "common/StructItem.h"
#include "platform/WholeNumber.h"

namespace {

// The numbers do not follow the digits: "1" becomes 5, while "2" and "3" become 1 and 2.
const EnumMap &statusOf201And202()
{
    static const EnumMap map{{{"0", 0}, {"1", 5}, {"2", 1}, {"3", 2}, {"9", 11}}};
    return map;
}

// Differs from the map of 201 and 202 in two digits: "0" becomes 3 instead of 0, and "1" becomes 0
// instead of 5. Using the wrong map would still give a valid number, so the mistake would not be
// obvious.
const EnumMap &statusOf204To207()
{
    static const EnumMap map{{{"0", 3}, {"1", 0}, {"2", 1}, {"3", 2}, {"9", 11}}};
    return map;
}

// Sub-function texts of 201 and 207: "0" and "1"; any other text is dropped unmarked.
const EnumMap &twoSubFunctions()
{
    static const EnumMap map{{{"0", 0}, {"1", 1}}, false};
    return map;
}

// Sub-function texts of 204 and 206: "0" to "2"; any other text is dropped unmarked.
const EnumMap &threeSubFunctionsUnmarked()
{
    // Takes only the entries from the counting map, so that the flag can be set to false here.
    static const EnumMap map{FieldRules::counting(3).entries, false};
    return map;
}

// Used by code 202. It accepts the same texts as the unmarked map and differs only in how other
// texts are treated, because it keeps the flag that counting sets.
const EnumMap &threeSubFunctions()
{
    static const EnumMap map = FieldRules::counting(3);
    return map;
}

// Fields 3 to 8 shared by the resistance records 202, 204 and 206.
template <class R>
std::vector<FieldRow<R>> resistanceHead(const EnumMap &subFunction, const EnumMap &status)
{
    using Row = FieldRow<R>;
    // Both maps are parameters because code 202 uses different ones from 204 and 206. A record
    // type used here must have members with all six of these names.
    return {
        Row::at(3).set(&R::SubFunction, subFunction),
        Row::at(4).set(&R::Status, status),
        Row::at(5).value(&R::R),
        Row::at(6).value(&R::U),
        Row::at(7).value(&R::I),
        Row::at(8).value(&R::C),
    };
}

// Rows after the shared head.
template <class R>
std::vector<FieldRow<R>> withHead(std::vector<FieldRow<R>> head, std::vector<FieldRow<R>> rest)
{
    // Both vectors are the function's own copies, so moving the rows out of the second one does
    // not touch the caller's data.
    head.insert(head.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    return head;
}

// Code 207, field 16: a number kept with the item's recorded graph; it never
// sizes the graph's points.
void storeWithstandNumber(DecodeLine &line, TFunct_WITHST_TO &, QString &text)
{
    // The number belongs to the item, not to the record, so without an item it is dropped. A text
    // that does not parse as a whole number is stored as 0.
    if (line.item)
        line.item->GraphData.AuxNumber = ParseWholeNumber(text).value_or(0);
}

}

// Registers, for each of the five codes, the record, its units and the layout that fills it. Unit
// ranges and split keys count the value names of AddFrameRecordNames, while the layouts count
// fields in the line; the two numberings are independent.
void RegisterInsulationTesterCodes(CodeRegistry &r)
{
    r.addRecord(&TResultsData::Funct_VOLT_TO, {&TFunct_VOLT_TO::Status});
    r.addRecord(&TResultsData::Funct_ISO_TO, {&TFunct_ISO_TO::Status});
    r.addRecord(&TResultsData::Funct_DIAGN_TO, {&TFunct_DIAGN_TO::Status});
    r.addRecord(&TResultsData::Funct_STEPV_TO, {&TFunct_STEPV_TO::Status});
    r.addRecord(&TResultsData::Funct_WITHST_TO, {&TFunct_WITHST_TO::Status});

    r.addUnits({201}, &TResultsData::Funct_VOLT_TO, {{1, 1, ""}, {2, 2, "Hz"}});
    // Rmax and Rmin are values 5 and 6, Un is 7, and Lim at 10 has the same unit text as the
    // resistances.
    r.addUnits({202}, &TResultsData::Funct_ISO_TO,
               {{1, 1, "#S258"}, {2, 2, "V"}, {3, 3, "A"}, {4, 4, "F"}, {5, 6, "#S258"}, {7, 7, "V"},
                {8, 9, ""}, {10, 10, "#S258"}});
    // Values 13 to 15 are t1 to t3. AVG, value 16, is in no range.
    r.addUnits({204}, &TResultsData::Funct_DIAGN_TO,
               {{1, 1, "#S258"}, {2, 2, "V"}, {3, 3, "A"}, {4, 4, "F"}, {5, 7, "#S258"}, {8, 10, ""},
                {11, 11, "V"}, {12, 12, ""}, {13, 15, "s"}});
    // Values 5 to 9 are R1 to R5, 10 to 15 are U1 to U5 with Un, and 17 to 21 are the five step
    // voltages. AVG, value 22, is in no range.
    r.addUnits({206}, &TResultsData::Funct_STEPV_TO,
               {{1, 1, "#S258"}, {2, 2, "V"}, {3, 3, "A"}, {4, 4, "F"}, {5, 9, "#S258"}, {10, 15, "V"},
                {16, 16, ""}, {17, 21, "V"}});
    r.addUnits({207}, &TResultsData::Funct_WITHST_TO,
               {{1, 1, "V"}, {2, 2, "A"}, {3, 4, "V"}, {5, 5, "A"}, {6, 9, ""}});

    using Mode = CodeRegistry::PrefixMode;
    // These three keys serve the prefixed cells of the 204 layout. They pass the prefix mode
    // explicitly, which the keys of the insulation resistance codes do not.
    r.addSplitKey({204}, "t1", &TResultsData::Funct_DIAGN_TO, 13, Mode::Replace);
    r.addSplitKey({204}, "t2", &TResultsData::Funct_DIAGN_TO, 14, Mode::Replace);
    r.addSplitKey({204}, "t3", &TResultsData::Funct_DIAGN_TO, 15, Mode::Replace);

    {
        using F = TFunct_VOLT_TO;
        using Row = FieldRow<F>;
        r.addLayout("201", 201, FieldLayout<F>{&TResultsData::Funct_VOLT_TO, {
            Row::at(3).set(&F::SubFunction, twoSubFunctions()),
            Row::at(4).set(&F::Status, statusOf201And202()),
            Row::at(5).value(&F::U),
            Row::at(6).value(&F::f),
            Row::at(7).text(&F::Time),
            Row::at(8).text(&F::Date),
        }});
    }
    {
        using F = TFunct_ISO_TO;
        using Row = FieldRow<F>;
        const auto head = resistanceHead<F>(threeSubFunctions(), statusOf201And202());
        // Field and value numbers drift apart after the head: Rmax is field 9 but value 5, and AVG
        // is field 15 but value 9, because Time and Date lie between and are not values.
        r.addLayout("202", 202, FieldLayout<F>{&TResultsData::Funct_ISO_TO, withHead(head, {
            Row::at(9).value(&F::Rmax),
            Row::at(10).value(&F::Rmin),
            Row::at(11).value(&F::Un),
            Row::at(12).value(&F::Timer),
            Row::at(13).text(&F::Time),
            Row::at(14).text(&F::Date),
            Row::at(15).value(&F::AVG),
            Row::at(16).value(&F::Lim),
        })});
    }
    {
        using F = TFunct_DIAGN_TO;
        using Row = FieldRow<F>;
        const auto head = resistanceHead<F>(threeSubFunctionsUnmarked(), statusOf204To207());
        // Fields 17 to 19 have two rows each. For sub-function 0 the text goes through the keys
        // "t1" to "t3"; the unconditional rows serve the other sub-functions. The conditional rows
        // come first, since the later ones would match sub-function 0 too.
        r.addLayout("204", 204, FieldLayout<F>{&TResultsData::Funct_DIAGN_TO, withHead(head, {
            Row::at(9).value(&F::R1),
            Row::at(10).value(&F::R2),
            Row::at(11).value(&F::R3),
            Row::at(12).value(&F::DAR),
            Row::at(13).value(&F::PI),
            Row::at(14).value(&F::DD),
            Row::at(15).value(&F::Un),
            Row::at(16).value(&F::tm),
            Row::at(17).when(&F::SubFunction, {0}).prefixed(&F::t1, "t1"),
            Row::at(18).when(&F::SubFunction, {0}).prefixed(&F::t2, "t2"),
            Row::at(19).when(&F::SubFunction, {0}).prefixed(&F::t3, "t3"),
            Row::at(17).value(&F::t1),
            Row::at(18).value(&F::t2),
            Row::at(19).value(&F::t3),
            Row::at(20).text(&F::Time),
            Row::at(21).text(&F::Date),
            Row::at(22).value(&F::AVG),
        })});
    }
    {
        using F = TFunct_STEPV_TO;
        using Row = FieldRow<F>;
        const auto head = resistanceHead<F>(threeSubFunctionsUnmarked(), statusOf204To207());
        // After the head come R1 to R5 in fields 9 to 13, U1 to U5 in 14 to 18 and the step
        // voltages in 21 to 25. AVG follows Time and Date, in field 28.
        r.addLayout("206", 206, FieldLayout<F>{&TResultsData::Funct_STEPV_TO, withHead(head, {
            Row::at(9).value(&F::R1),
            Row::at(10).value(&F::R2),
            Row::at(11).value(&F::R3),
            Row::at(12).value(&F::R4),
            Row::at(13).value(&F::R5),
            Row::at(14).value(&F::U1),
            Row::at(15).value(&F::U2),
            Row::at(16).value(&F::U3),
            Row::at(17).value(&F::U4),
            Row::at(18).value(&F::U5),
            Row::at(19).value(&F::Un),
            Row::at(20).value(&F::Timer),
            Row::at(21).value(&F::Ustep1),
            Row::at(22).value(&F::Ustep2),
            Row::at(23).value(&F::Ustep3),
            Row::at(24).value(&F::Ustep4),
            Row::at(25).value(&F::Ustep5),
            Row::at(26).text(&F::Time),
            Row::at(27).text(&F::Date),
            Row::at(28).value(&F::AVG),
        })});
    }
    {
        using F = TFunct_WITHST_TO;
        using Row = FieldRow<F>;
        r.addLayout("207", 207, FieldLayout<F>{&TResultsData::Funct_WITHST_TO, {
            Row::at(3).set(&F::SubFunction, twoSubFunctions()),
            Row::at(4).set(&F::Status, statusOf204To207()),
            Row::at(5).value(&F::U),
            Row::at(6).value(&F::I),
            Row::at(7).value(&F::Ustart),
            Row::at(8).value(&F::Uend),
            Row::at(9).value(&F::Itrigg),
            Row::at(10).value(&F::Tramp),
            Row::at(11).value(&F::Tend),
            Row::at(12).value(&F::tm),
            Row::at(13).text(&F::Time),
            Row::at(14).text(&F::Date),
            Row::at(15).value(&F::Tstart),
            Row::at(16).call(storeWithstandNumber),
        }});
    }
}
