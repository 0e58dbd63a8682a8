// PV tester record TFunct_SOLAR (code 66) and the item's I-U curve.

#include "results/decode/ArrayCount.h"
#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeFamilies.h"
#include "results/decode/SolarCurve.h"
#include "results/decode/UnitPrefix.h"

#include "common/StructItem.h"

namespace {

using F = TFunct_SOLAR;
using Row = FieldRow<F>;

// These are the stored values, one less than the digit on the line: "5" is stored as Curve = 4.
// The when() conditions in solarLayout() compare against them.
enum SolarSubFunction : std::uint8_t { Panel = 0, UocIsc = 1, Inverter = 2, Environment = 3, Curve = 4 };

const EnumMap &subFunctions()
{
    static const EnumMap map{{{"1", Panel}, {"2", UocIsc}, {"3", Inverter}, {"4", Environment}, {"5", Curve}}};
    return map;
}

const EnumMap &temperatureKinds()
{
    static const EnumMap map{{{"1", 0}, {"2", 1}}};
    return map;
}

const EnumMap &threeValues()
{
    static const EnumMap map = FieldRules::counting(3);
    return map;
}

// Makes a row without a field number; addLine() numbers such cells in sequence from the first
// field it is given.
Row val(TResultValue F::*target) { return Row::cell().value(target); }

// The environment and module block, fields b to b + 21.
void addModuleBlock(FieldLayout<F> &layout, std::initializer_list<int> subs, int b)
{
    // The order of the 22 cells is the order on the line, so a cell added or removed moves all
    // that follow. With b = 15 the block covers fields 15 to 36 and alfa is field 27; with b = 9
    // it ends at 30 and alfa is field 21. For a curve the block has to end at 36, because field 37
    // is the point count.
    layout.addLine(&F::SubFunction, subs, b, {
        Row::cell().set(&F::TempKind, temperatureKinds()),
        Row::cell().set(&F::EnvMode, threeValues()),
        val(&F::Irr), val(&F::Temp), Row::cell().text(&F::Module), val(&F::Pmax), val(&F::ModuleExtra),
        val(&F::NOCT), val(&F::Umpp), val(&F::Impp), val(&F::Isc), val(&F::Uoc),
        Row::cell().prefixed(&F::alfa, "alfa"), val(&F::beta), val(&F::gamma), val(&F::Rs),
        Row::cell().text(&F::TestStd), Row::cell().text(&F::IrrSensor), Row::cell().text(&F::TempSensor),
        Row::cell().text(&F::IrrMin), Row::cell().text(&F::ModSer), Row::cell().text(&F::ModPar),
    });
}

// Field 37 of an I-U curve line: the point count; the item's curve is emptied
// and given that many empty points.
void readPointCount(DecodeLine &line, F &, QString &text)
{
    line.curvePoints = ReadArrayCount(line, 37, text);
    // Without an item, the rest of the line is skipped only if it fits: 3 points allow 18 fields,
    // 38 to 55. A longer line is read on, so that readCurvePoint() can mark it corrupt.
    if (line.item) {
        TGraphData_Solar &curve = line.item->GraphData_Solar;
        curve.PointCount = line.curvePoints;
        // Emptying first matters: resize() alone would keep the values of points left from an
        // earlier curve.
        curve.Points.clear();
        curve.Points.resize(line.curvePoints);
    } else if (line.curvePoints > 0 && line.fieldsAfter(37) <= 6 * line.curvePoints) {
        // Without an item the points are only counted, and they all fit.
        line.restHasNoEffect = true;
    }
}

// Fields 38 on: n values of each series in the order U, I, Ustc, Istc, P, Pstc.
void readCurvePoint(DecodeLine &line, F &, QString &text)
{
    // This table and seriesOf run in parallel and follow the order on the line; a change to one
    // needs the same change in the other.
    static constexpr TResultValue TGraph_Piont::*lineOrder[] = {
        &TGraph_Piont::U, &TGraph_Piont::I, &TGraph_Piont::Ustc,
        &TGraph_Piont::Istc, &TGraph_Piont::P, &TGraph_Piont::Pstc};
    static constexpr TSolarSeries seriesOf[] = {ssU, ssI, ssUstc, ssIstc, ssP, ssPstc};

    // The count comes from field 37, which has to be read before any point. It is also the size
    // given to Points, so the index computed below stays within the list.
    const int n = line.curvePoints;
    const int index = line.field - 38;
    // A count of 0 has to stop here, since n is the divisor below. The check comes before the item
    // test, so surplus fields are noticed even when nothing is stored.
    if (n == 0 || index >= 6 * n) {
        line.markCorrupt();
        return;
    }
    if (!line.item)
        return;
    // With n = 3, field 45 has index 7, giving series 2 (Ustc) and point 1, the second point.
    const int series = index / n;
    const int point = index % n;
    // Three or four of these symbols in a row count as zero. The replacement comes before the
    // prefix split, which leaves texts beginning with "#S" whole.
    if (text == u"#S272#S272#S272#S272" || text == u"#S272#S272#S272")
        text = QStringLiteral("0");
    TGraphData_Solar &curve = line.item->GraphData_Solar;
    TResultValue &value = curve.Points[point].*lineOrder[series];
    // Only the two power series can carry a prefix: "1.2k" is stored as the value "1.2" with "k"
    // put in front of the unit.
    if (seriesOf[series] == ssP || seriesOf[series] == ssPstc)
        StorePrefixedValue(value, text);
    else
        value.Value = text;
    // Scaling waits for the last value of a series, when all its points are filled. With n = 3,
    // Ustc is scaled at field 46.
    if (point == n - 1)
        ScaleSolarCurve(curve, seriesOf[series]);
}

FieldLayout<F> solarLayout()
{
    const auto sub = &F::SubFunction;
    const auto inverterMode = &F::InverterMode;
    // Rows for one field number are told apart by their conditions, so field 3 has to set
    // SubFunction, and field 5 InverterMode, before the later fields are matched.
    FieldLayout<F> layout{&TResultsData::Funct_SOLAR, {
        Row::at(3).set(&F::SubFunction, subFunctions()),
        Row::at(4).set(&F::Status, FieldRules::statusDigit()),
        // Environment.
        Row::at(5).when(sub, {Environment}).set(&F::TempKind, temperatureKinds()),
        Row::at(6).when(sub, {Environment}).set(&F::EnvMode, threeValues()),
        Row::at(7).when(sub, {Environment}).value(&F::Irr),
        Row::at(8).when(sub, {Environment}).value(&F::Temp),
        // Inverter: the mode in field 5 decides the layout.
        Row::at(5).when(sub, {Inverter}).set(&F::InverterMode, threeValues()),
        Row::at(6).when(sub, {Inverter}).when(inverterMode, {1}).value(&F::Pdc),
        Row::at(7).when(sub, {Inverter}).when(inverterMode, {1}).value(&F::Pac),
        Row::at(8).when(sub, {Inverter}).when(inverterMode, {1}).value(&F::Inv_efi),
        Row::from(6).when(sub, {Inverter}).whenNot(inverterMode, {0, 1, 2}).ignore(),
        // I-U curve.
        Row::at(37).when(sub, {Curve}).call(readPointCount),
        Row::from(38).when(sub, {Curve}).call(readCurvePoint),
    }};
    // Ten values fill fields 5 to 14, which is why the module block starts at 15.
    layout.addLine(sub, {Panel}, 5, {val(&F::Ustc), val(&F::Istc), val(&F::Pstc), val(&F::Umeas), val(&F::Imeas),
                                     val(&F::Pmeas), val(&F::Pstc_max), val(&F::Pstc_efi), val(&F::P_theo),
                                     val(&F::P_efi)});
    addModuleBlock(layout, {Panel}, 15);
    layout.addLine(sub, {UocIsc}, 5, {val(&F::Uoc_stc), val(&F::Isc_stc), val(&F::Uoc_meas), val(&F::Isc_meas)});
    addModuleBlock(layout, {UocIsc}, 9);
    // Here each stc value is followed by its measured one, while UocIsc sends both stc values
    // first: field 6 is Uoc_meas here but Isc_stc there.
    layout.addLine(sub, {Curve}, 5, {val(&F::Uoc_stc), val(&F::Uoc_meas), val(&F::Isc_stc), val(&F::Isc_meas),
                                     val(&F::Umpp_stc), val(&F::Umpp_meas), val(&F::Impp_stc), val(&F::Impp_meas),
                                     val(&F::Pmpp_stc), val(&F::Pmpp_meas)});
    addModuleBlock(layout, {Curve}, 15);
    // Inverter modes 0 and 2: DC and AC values; mode 2 adds the three phases.
    const std::vector<Row> dcAc{val(&F::Udc), val(&F::Uac), val(&F::Idc), val(&F::Iac), val(&F::Pdc),
                                val(&F::Pac), val(&F::Inv_efi)};
    std::vector<Row> mode0 = dcAc;
    // The mode condition is added to the sub-function condition that addLine() sets. Without it
    // these rows would also claim fields 6 to 8 of mode 1, where Pdc, Pac and Inv_efi stand
    // directly after the mode.
    for (Row &row : mode0)
        row = std::move(row).when(inverterMode, {0, 2});
    layout.addLine(sub, {Inverter}, 6, std::move(mode0));
    std::vector<Row> phases{val(&F::P1), val(&F::P2), val(&F::P3), val(&F::Ptot), val(&F::Q1), val(&F::Q2),
                            val(&F::Q3), val(&F::Qtot), val(&F::S1), val(&F::S2), val(&F::S3), val(&F::Stot),
                            val(&F::U1), val(&F::U2), val(&F::U3), val(&F::I1), val(&F::I2), val(&F::I3),
                            val(&F::Phase_efi)};
    for (Row &row : phases)
        row = std::move(row).when(inverterMode, {2});
    // The seven values before end at field 12, so the phases run from 13 to 31.
    layout.addLine(sub, {Inverter}, 13, std::move(phases));
    return layout;
}

}

void RegisterSolarCodes(CodeRegistry &r)
{
    r.addRecord(&TResultsData::Funct_SOLAR, {&F::Status});
    r.addUnits({66}, &TResultsData::Funct_SOLAR,
               {{1, 1, "V"}, {2, 2, "A"}, {3, 3, "W"}, {4, 4, "V"}, {5, 5, "A"}, {6, 7, "W"}, {8, 8, ""},
                {9, 9, "W"}, {10, 10, ""}, {11, 11, "W/m2"}, {12, 12, "°C"}, {13, 13, "V"}, {14, 14, "A"},
                {15, 15, "V"}, {16, 16, "A"}, {17, 17, "V"}, {18, 18, "A"}, {19, 19, "W"}, {20, 20, "V"},
                {21, 21, "A"}, {22, 22, "W"}, {23, 24, "V"}, {25, 26, "A"}, {27, 28, "W"}, {29, 29, ""},
                {30, 32, "V"}, {33, 35, "A"}, {36, 39, "W"}, {40, 43, "Var"}, {44, 47, "VA"}, {48, 48, ""},
                {49, 49, "W"}, {50, 50, "V"}, {51, 51, "A"}, {52, 52, "V"}, {53, 53, "A"}, {54, 54, ""},
                {55, 55, "°C"}, {56, 56, "A/°C"}, {57, 57, "V/°C"}, {58, 58, "%/°C"}, {59, 59, "#S258"}});
    // Position 56 has to stay the "A/°C" entry of the unit list, whichever field alfa arrives in.
    r.addSplitKey({66}, "alfa", &TResultsData::Funct_SOLAR, 56);
    r.addLayout("66", 66, solarLayout());
}
