// Insulation resistance record TFunct_ISO (codes 2, 102, 18, 55, 116).

#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeFamilies.h"

namespace {

using F = TFunct_ISO;
using Row = FieldRow<F>;

// Sub-function texts of codes 2 and 102 ("10" is not one).
const EnumMap &firstSeriesPairs()
{
    // The lambda runs once, on the first call, and the static map then lives to the end of the
    // program, so the returned reference stays valid.
    static const EnumMap map = [] {
        EnumMap m = FieldRules::counting(10);
        // Texts "11" to "14" become 10 to 13. The number is one below the text because "10" has no
        // entry.
        for (int i = 0; i < 4; ++i)
            m.entries.emplace_back(QString::number(11 + i), 10 + i);
        // Texts "20" to "29" become 14 to 23, so the gap from "15" to "19" leaves no hole in the
        // numbers.
        for (int i = 0; i < 10; ++i)
            m.entries.emplace_back(QString::number(20 + i), 14 + i);
        return m;
    }();
    return map;
}

// Sub-function texts of code 55, mapped into the same numbering.
const EnumMap &secondSeriesPairs()
{
    static const EnumMap map = [] {
        // The same number means the same pair as in the first series: "1" becomes 10, the Rlpe
        // case, and "4" becomes 13, the Rnpe case. Texts "5" to "7" have no counterpart there and
        // take 24 to 26, just past its highest number, 23.
        EnumMap m{{{"0", 0}, {"1", 10}, {"2", 11}, {"3", 12}, {"4", 13}, {"5", 24}, {"6", 25}, {"7", 26}}};
        // Texts "8" to "17" become 14 to 23, the block that the first series reaches with "20" to
        // "29".
        for (int i = 0; i < 10; ++i)
            m.entries.emplace_back(QString::number(8 + i), 14 + i);
        return m;
    }();
    return map;
}

// Modes 0 to 2 of code 18; code18Layout has a separate set of rows for each of them.
const EnumMap &threeModes()
{
    static const EnumMap map = FieldRules::counting(3);
    return map;
}

// Sub-functions 0 to 5 of code 18 in mode 0. They select the same resistances as 0 to 5 of the
// first series.
const EnumMap &sixPairs()
{
    static const EnumMap map = FieldRules::counting(6);
    return map;
}

// Cells of the per-sub-function tables.
Row skip() { return Row::cell().ignore(); }
// Like the other cell helpers, this leaves the field number open; addLine assigns it from the
// start field and the cell's place in the list.
Row val(TResultValue F::*target) { return Row::cell().value(target); }
// The keys passed here are the names that RegisterInsulationCodes registers as split keys, so a
// new key needs an entry there as well.
Row pre(TResultValue F::*target, const char *key) { return Row::cell().prefixed(target, key); }
Row sys() { return Row::cell().set(&F::System, FieldRules::supplySystem()); }
// Needed because codes 2 and 102 share one layout but carry the system in different fields for
// most sub-functions.
Row sysFor(const char *code) { return Row::cell().forCode(code).set(&F::System, FieldRules::supplySystem()); }
// Adds the mode test to the sub-function test of the line. Modes 1 and 2 do not read a
// sub-function, so a test of SubFunction alone could match whatever value it happens to hold.
Row mode0(Row cell) { return std::move(cell).when(&F::Mode, {0}); }

// Field 3 selects the sub-function, and that decides the meaning of fields 7 to 13. The layout is
// registered for both "2" and "102".
FieldLayout<F> firstSeriesLayout()
{
    FieldLayout<F> layout{&TResultsData::Funct_ISO, {
        Row::at(3).set(&F::SubFunction, firstSeriesPairs()),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),
        Row::at(5).value(&F::Uiso),
        Row::at(6).prefixed(&F::Lim, "Lim"),
    }};
    // Fields 7 to 13 by sub-function; "S2" and "S102" read the system only for that code.
    const auto S2 = [] { return sysFor("2"); };
    const auto S102 = [] { return sysFor("102"); };
    const auto sub = &F::SubFunction;
    // For sub-function 0, field 7 is Rln, field 8 its voltage, field 9 the system of code 2 and
    // field 13 the system of code 102. Fields 10 to 12 are skipped but need their cells, or the
    // last one would land on the wrong field.
    layout.addLine(sub, {0}, 7, {pre(&F::Rln, "Rln"), val(&F::UmRln), S2(), skip(), skip(), skip(), S102()});
    layout.addLine(sub, {1}, 7, {pre(&F::Rlpe, "Rlpe"), val(&F::UmRlpe), S2(), skip(), skip(), skip(), S102()});
    layout.addLine(sub, {2}, 7, {pre(&F::Rnpe, "Rnpe"), val(&F::UmRnpe), S2(), skip(), skip(), skip(), S102()});
    // Three resistances and three voltages fill fields 7 to 12, which leaves field 13 for the
    // system under both codes.
    layout.addLine(sub, {3}, 7, {pre(&F::Rln, "Rln"), pre(&F::Rlpe, "Rlpe"), pre(&F::Rnpe, "Rnpe"),
                                 val(&F::UmRln), val(&F::UmRlpe), val(&F::UmRnpe), sys()});
    // With two pairs the system is in field 11 for both codes, and code 102 reads it from field 13
    // as well.
    layout.addLine(sub, {4}, 7, {pre(&F::Rlpe, "Rlpe"), pre(&F::Rnpe, "Rnpe"), val(&F::UmRlpe),
                                 val(&F::UmRnpe), sys(), skip(), S102()});
    layout.addLine(sub, {5}, 7, {pre(&F::Rln, "Rln"), pre(&F::Rlpe, "Rlpe"), val(&F::UmRln),
                                 val(&F::UmRlpe), sys(), skip(), S102()});
    layout.addLine(sub, {6}, 7, {pre(&F::R1R2, "R1R2"), val(&F::UmR1R2), S2(), skip(), skip(), skip(), S102()});
    layout.addLine(sub, {7}, 7, {pre(&F::R1R3, "R1R3"), val(&F::UmR1R3), S2(), skip(), skip(), skip(), S102()});
    layout.addLine(sub, {8}, 7, {pre(&F::R2R3, "R2R3"), val(&F::UmR2R3), S2(), skip(), skip(), skip(), S102()});
    layout.addLine(sub, {9}, 7, {pre(&F::R1R2, "R1R2"), pre(&F::R1R3, "R1R3"), pre(&F::R2R3, "R2R3"),
                                 val(&F::UmR1R2), val(&F::UmR1R3), val(&F::UmR2R3), sys()});
    // Sub-functions 10 to 13 have no system cell for code 2, so under that code System is not set
    // by these lines.
    layout.addLine(sub, {10}, 7, {pre(&F::Rlpe, "Rlpe"), val(&F::UmRlpe), skip(), skip(), skip(), skip(), S102()});
    layout.addLine(sub, {11}, 7, {pre(&F::Rln, "Rln"), val(&F::UmRln), skip(), skip(), skip(), skip(), S102()});
    layout.addLine(sub, {12}, 7, {pre(&F::R1R2, "R1R2"), val(&F::UmR1R2), skip(), skip(), skip(), skip(), S102()});
    layout.addLine(sub, {13}, 7, {pre(&F::Rnpe, "Rnpe"), val(&F::UmRnpe), skip(), skip(), skip(), skip(), S102()});
    // Ten sub-functions share R and UmR; only SubFunction tells afterwards which pair was
    // measured.
    layout.addLine(sub, 14, 23, 7, {pre(&F::R, "R"), val(&F::UmR), skip(), skip(), skip(), skip(), S102()});
    // The system field of the other code is dropped.
    layout.rows.push_back(Row::range(7, 13).whenBetween(sub, 0, 23).ignore());
    // The ignoring row overlaps every cell above it and therefore stands last, behind the specific
    // ones.
    return layout;
}

// Field 3 selects one of three line formats, so the same field changes meaning: field 6 is R in
// mode 1, Rlpe in mode 2 and Uiso in mode 0.
FieldLayout<F> code18Layout()
{
    FieldLayout<F> layout{&TResultsData::Funct_ISO, {
        Row::at(3).set(&F::Mode, threeModes()),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),
        // Mode 1: one pair.
        Row::at(5).when(&F::Mode, {1}).prefixed(&F::Lim, "Lim"),
        Row::at(6).when(&F::Mode, {1}).prefixed(&F::R, "R"),
        Row::at(7).when(&F::Mode, {1}).value(&F::UmR),
        Row::at(8).when(&F::Mode, {1}).set(&F::System, FieldRules::supplySystem()),
        Row::range(9, 14).when(&F::Mode, {1}).ignore(),
        // Mode 2: L-PE and N-PE.
        Row::at(5).when(&F::Mode, {2}).prefixed(&F::Lim, "Lim"),
        Row::at(6).when(&F::Mode, {2}).prefixed(&F::Rlpe, "Rlpe"),
        Row::at(7).when(&F::Mode, {2}).value(&F::UmRlpe),
        Row::at(8).when(&F::Mode, {2}).prefixed(&F::Rnpe, "Rnpe"),
        Row::at(9).when(&F::Mode, {2}).value(&F::UmRnpe),
        Row::at(10).when(&F::Mode, {2}).set(&F::System, FieldRules::supplySystem()),
        Row::range(11, 14).when(&F::Mode, {2}).ignore(),
        // Mode 0: sub-function in field 5, then fields 8 to 14 by sub-function.
        Row::at(5).when(&F::Mode, {0}).set(&F::SubFunction, sixPairs()),
        Row::at(6).when(&F::Mode, {0}).value(&F::Uiso),
        Row::at(7).when(&F::Mode, {0}).prefixed(&F::Lim, "Lim"),
    }};
    const auto sub = &F::SubFunction;
    // Field 8 is Rln, field 9 UmRln and field 10 the system; fields 11 to 14 are left to the
    // ignoring row below.
    layout.addLine(sub, {0}, 8, {mode0(pre(&F::Rln, "Rln")), mode0(val(&F::UmRln)), mode0(sys())});
    layout.addLine(sub, {1}, 8, {mode0(pre(&F::Rlpe, "Rlpe")), mode0(val(&F::UmRlpe)), mode0(sys())});
    layout.addLine(sub, {2}, 8, {mode0(pre(&F::Rnpe, "Rnpe")), mode0(val(&F::UmRnpe)), mode0(sys())});
    // The longest case: its seven cells reach field 14, with the system last, and set the upper
    // end of the range ignored below.
    layout.addLine(sub, {3}, 8, {mode0(pre(&F::Rln, "Rln")), mode0(pre(&F::Rlpe, "Rlpe")),
                                 mode0(pre(&F::Rnpe, "Rnpe")), mode0(val(&F::UmRln)), mode0(val(&F::UmRlpe)),
                                 mode0(val(&F::UmRnpe)), mode0(sys())});
    layout.addLine(sub, {4}, 8, {mode0(pre(&F::Rlpe, "Rlpe")), mode0(pre(&F::Rnpe, "Rnpe")),
                                 mode0(val(&F::UmRlpe)), mode0(val(&F::UmRnpe)), mode0(sys())});
    layout.addLine(sub, {5}, 8, {mode0(pre(&F::Rln, "Rln")), mode0(pre(&F::Rlpe, "Rlpe")),
                                 mode0(val(&F::UmRln)), mode0(val(&F::UmRlpe)), mode0(sys())});
    // Takes whatever the shorter lines leave over, such as fields 11 to 14 of sub-function 0. It
    // is limited to mode 0 because the other modes have ignoring rows of their own.
    layout.rows.push_back(Row::range(8, 14).when(&F::Mode, {0}).whenBetween(sub, 0, 5).ignore());
    return layout;
}

// Rows are chosen by the mapped number, not by the text: text "2" becomes 11, so fields 7 and 8 go
// to Rln and UmRln, while text "9" becomes 15 and goes to R and UmR. Numbers 24 to 26 are read as
// Rln too. Status and Lim use other rules than the remaining insulation codes, and no system is
// read.
FieldLayout<F> code55Layout()
{
    const auto sub = &F::SubFunction;
    return {&TResultsData::Funct_ISO, {
        Row::at(3).set(&F::SubFunction, secondSeriesPairs()),
        Row::at(4).set(&F::Status, FieldRules::statusDigit()),
        Row::at(5).value(&F::Uiso),
        Row::at(6).prefixedDash(&F::Lim, "Lim"),
        Row::at(7).when(sub, {0, 11, 24, 25, 26}).prefixed(&F::Rln, "Rln"),
        Row::at(7).when(sub, {10}).prefixed(&F::Rlpe, "Rlpe"),
        Row::at(7).when(sub, {12}).prefixed(&F::R1R2, "R1R2"),
        Row::at(7).when(sub, {13}).prefixed(&F::Rnpe, "Rnpe"),
        Row::at(7).whenBetween(sub, 14, 23).prefixed(&F::R, "R"),
        Row::at(8).when(sub, {0, 11, 24, 25, 26}).value(&F::UmRln),
        Row::at(8).when(sub, {10}).value(&F::UmRlpe),
        Row::at(8).when(sub, {12}).value(&F::UmR1R2),
        Row::at(8).when(sub, {13}).value(&F::UmRnpe),
        Row::at(8).whenBetween(sub, 14, 23).value(&F::UmR),
        Row::at(9).value(&F::DAR),
        Row::at(10).value(&F::PI),
        Row::at(11).value(&F::R60),
    }};
}

// The one insulation layout with no sub-function, mode or limit. R is read as a plain value
// without a key, and R60 comes before DAR and PI, whereas code 55 sends it after them.
FieldLayout<F> code116Layout()
{
    return {&TResultsData::Funct_ISO, {
        Row::at(3).ignore(),
        Row::at(4).set(&F::Status, FieldRules::directDigit()),
        Row::at(5).value(&F::R),
        Row::at(6).value(&F::UmR),
        Row::at(7).value(&F::R60),
        Row::at(8).value(&F::DAR),
        Row::at(9).value(&F::PI),
        Row::at(10).value(&F::Uiso),
        Row::at(11).set(&F::System, FieldRules::supplySystem()),
    }};
}

}

// Connects the four layouts to the shared record. Units and split keys refer to values by their
// position in the name list that AddFrameRecordNames gives for this record.
void RegisterInsulationCodes(CodeRegistry &r)
{
    r.addRecord(&TResultsData::Funct_ISO, {&F::Status, &F::System});
    r.addUnits({2, 18, 55, 116}, &TResultsData::Funct_ISO,
               {{1, 7, "#S258"}, {8, 15, "V"}, {16, 16, "#S258"}, {17, 18, ""}, {19, 19, "#S258"}});
    // Code 116 is left out because its layout has no prefixed cells.
    const std::initializer_list<int> splitCodes{2, 18, 55};
    const char *keys[] = {"Rln", "Rlpe", "Rnpe", "R", "R1R2", "R1R3", "R2R3"};
    // The index plus one is the value number, so the keys must keep the order of the first seven
    // value names: "R1R2" has index 4 and is value 5.
    for (int i = 0; i < 7; ++i)
        r.addSplitKey(splitCodes, keys[i], &TResultsData::Funct_ISO, i + 1);
    r.addSplitKey(splitCodes, "Lim", &TResultsData::Funct_ISO, 16);

    r.addLayout("2", 2, firstSeriesLayout());
    // Text "102" is registered under number 2, the number used for the units and split keys above.
    // The text still matters, since the system cells test it.
    r.addLayout("102", 2, firstSeriesLayout());
    r.addLayout("18", 18, code18Layout());
    r.addLayout("55", 55, code55Layout());
    r.addLayout("116", 116, code116Layout());
}
