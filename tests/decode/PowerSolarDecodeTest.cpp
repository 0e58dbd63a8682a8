// Decoding of the power analyser (code 65) and PV (code 66) records, with the
// harmonics and scope lists and the item's I-U curve.

#include "decode/DecodeCorpus.h"

#include "common/StructItem.h"
#include "results/decode/DecodeResultRecord.h"

#include <gtest/gtest.h>

namespace {

// The auto parameter lets one helper serve both the harmonics and the scope list; an element only
// needs U and I, each with Value and Unit. Comparing the whole returned list also checks its
// length and order.
QStringList describeList(const auto &points)
{
    QStringList out;
    for (const auto &p : points)
        out << p.U.Value + ' ' + p.U.Unit + '/' + p.I.Value + ' ' + p.I.Unit;
    return out;
}

}

// The digit in field 3 picks the layout and is renumbered: 1, 2, 3 and 6 give SubFunction 0 to 3.
// The unknown 4 sets the mark and is read with the layout of 0, so its 1 lands in P. Single values
// keep their prefix, as in 1.2k W, unlike the list entries tested below.
TEST(PowerDecode, Corpus)
{
    ExpectCorpus({
        {"F;65;1;1;1.2k;1.3k;0.4k;0.92;3.1%;0.5;",
         "SubFunction=0 | Status=5 | P=1.2k W | S=1.3k VA | Q=0.4k Var | PF=0.92 | THD_U=3.1% | THD_I=0.5 A"},
        {"F;65;2;0;1.2k;5.5;0.1;01:02:03;", "SubFunction=1 | Status=0 | P=1.2k W | EPlus=5.5 Wh | EMinus=0.1 Wh | "
                                            "Time=01:02:03"},
        {"F;65;3;1;3.1;0.5;0;", "SubFunction=2 | Status=5 | THD_U=3.1 | THD_I=0.5 A | HarmonicCount=0"},
        {"F;65;6;2;230;5.0;0;", "SubFunction=3 | Status=1 | Uef=230 V | Ief=5.0 A | ScopeCount=0"},
        {"F;65;4;0;1;", "SubFunction=0 | Status=0 | P=1 W", true},
        {"F;65;1;0;1;2;3;4;5;6;7;", "SubFunction=0 | Status=0 | P=1 W | S=2 VA | Q=3 Var | PF=4 | THD_U=5 | THD_I=6 A",
         true},
    });
}

// The list arrives as all voltages and then all currents, so with a count of n the current of
// entry i stands n fields after its voltage: with 3 entries, 230 pairs with 5.0 and 1.1m with
// 0.1k.
TEST(PowerDecode, HarmonicsVoltagesThenCurrentsWithPrefixes)
{
    TResultsContext context;
    DecodeResultRecord(context, "F;65;3;1;3.1;0.5;3;230;2.5;1.1m;5.0;0.2;0.1k;", 1, nullptr);
    const TFunct_POWER &power = context.ResultsData.Funct_POWER;
    EXPECT_EQ(power.HarmonicCount, "3");
    EXPECT_EQ(describeList(power.Harmonics), QStringList({"230 V/5.0 A", "2.5 V/0.2 A", "1.1 mV/0.1 kA"}));
    // Checked before the second line is decoded, so that the 1 expected at the end can come only
    // from that line.
    EXPECT_EQ(context.DataCorrupt, 0);

    // A seventh value is unexpected; the next harmonics line starts from plain units.
    DecodeResultRecord(context, "F;65;3;1;3.1;0.5;3;230;2.5;1.1;5.0;0.2;0.1;9;", 1, nullptr);
    EXPECT_EQ(describeList(power.Harmonics), QStringList({"230 V/5.0 A", "2.5 V/0.2 A", "1.1 V/0.1 A"}));
    EXPECT_EQ(context.DataCorrupt, 1);
}

TEST(PowerDecode, HarmonicAboveElevenKeepsItsPrefix)
{
    QString line = "F;65;3;0;1;1;13;";
    // 13 voltages are followed by 13 currents. Value 12 is the last voltage and carries the
    // prefix; value 25 is the last current, which shows that the split between the halves falls in
    // the right place.
    for (int i = 0; i < 26; ++i)
        line += (i == 12 ? QStringLiteral("4m") : QString::number(i)) + ';';
    TResultsContext context;
    DecodeResultRecord(context, line, 1, nullptr);
    const TFunct_POWER &power = context.ResultsData.Funct_POWER;
    // Fatal on purpose, because the checks below index entry 12.
    ASSERT_EQ(power.Harmonics.size(), 13);
    EXPECT_EQ(power.Harmonics[12].U.Value, "4");
    EXPECT_EQ(power.Harmonics[12].U.Unit, "mV");
    EXPECT_EQ(power.Harmonics[12].I.Value, "25");
    EXPECT_EQ(context.DataCorrupt, 0);
}

// Scope samples use the same halves as harmonics: 1k and -1k are the voltages, 2m and -2m the
// currents. The sign stays with the value when the prefix moves to the unit.
TEST(PowerDecode, ScopeSamplesSplitLikeEveryOther)
{
    TResultsContext context;
    DecodeResultRecord(context, "F;65;6;0;230;5.0;2;1k;-1k;2m;-2m;", 1, nullptr);
    const TFunct_POWER &power = context.ResultsData.Funct_POWER;
    EXPECT_EQ(power.ScopeCount, "2");
    EXPECT_EQ(describeList(power.Scope), QStringList({"1 kV/2 mA", "-1 kV/-2 mA"}));
}

TEST(PowerDecode, CountsOutOfRangeKeepCountAndListInStep)
{
    struct Case
    {
        const char *line;
        const char *count;
        int size;
        bool corrupt;
    };
    // A count is limited by the number of fields after it, not by complete pairs: 100 followed by
    // 1 and 2 becomes 2, so both fields are voltages and no currents are left. The oversized scope
    // count becomes 0 without a mark, whereas the negative harmonics count sets one.
    const Case cases[] = {
        {"F;65;3;0;1;1;x;7;8;", "0", 0, true},      // no number: 0, field 8 dropped, 9 unexpected
        {"F;65;3;0;1;1;-2;", "0", 0, true},         // negative
        {"F;65;3;0;1;1;100;1;2;", "2", 2, true},    // more than the fields that follow
        {"F;65;6;0;1;1;99999999999;", "0", 0, false},  // no 32-bit number
        {"F;65;6;0;1;1;2;1;2;3;4;", "2", 2, false},
    };
    for (const Case &c : cases) {
        TResultsContext context;
        // Leaves five harmonics and, with the next line, four samples in the record. A decoder
        // that only overwrote entries would then show a wrong size for the shorter lists.
        DecodeResultRecord(context, "F;65;3;0;1;1;5;1;2;3;4;5;6;7;8;9;10;", 1, nullptr);  // an earlier, longer list
        DecodeResultRecord(context, "F;65;6;0;1;1;4;1;2;3;4;5;6;7;8;", 1, nullptr);
        // Drops any mark left by the two preparing lines, so that the last check judges c.line
        // alone.
        context.DataCorrupt = 0;
        DecodeResultRecord(context, c.line, 1, nullptr);
        const TFunct_POWER &power = context.ResultsData.Funct_POWER;
        const bool scope = QString(c.line).startsWith("F;65;6");
        EXPECT_EQ(scope ? power.ScopeCount : power.HarmonicCount, c.count) << c.line;
        EXPECT_EQ(scope ? power.Scope.size() : power.Harmonics.size(), c.size) << c.line;
        EXPECT_EQ(context.DataCorrupt != 0, c.corrupt) << c.line;
    }
}

TEST(PowerDecode, ResetEmptiesListsWithTheirCounts)
{
    TResultsContext context;
    DecodeResultRecord(context, "F;65;3;1;3.1;0.5;2;230;2.5;5.0;0.2;", 1, nullptr);
    DecodeResultRecord(context, "F;65;3;1;3.1;0.5;", 1, nullptr);
    const TFunct_POWER &power = context.ResultsData.Funct_POWER;
    // The second line stops before the count field, so the count must be empty text rather than
    // the 0 that an unreadable count gives.
    EXPECT_TRUE(power.HarmonicCount.isEmpty());
    EXPECT_TRUE(power.Harmonics.isEmpty());
}

// SubFunction and TempKind are stored one lower than their digits, while InverterMode and EnvMode
// keep theirs: in F;66;2;2;46;9.4;45.1;9.2;2;0; the 2 near the end gives TempKind=1 and the 0
// after it EnvMode=0. Unknown digits give 0 and the mark. For code 66 with 3 in field 3, field 5
// is the inverter mode and selects between the short layout and the long one with phase values.
TEST(SolarDecode, Corpus)
{
    ExpectCorpus({
        // Panel with its environment and module block.
        {"F;66;1;1;40;8;320;38;7.5;285;330;15.2;300;14.5;1;1;950;45;ModX;330;1;45;37.5;8.8;9.4;46.2;5.5m;-0.3;"
         "-0.4;0.5;1;2;1;200;10;2;",
         "SubFunction=0 | Status=5 | InverterMode=0 | TempKind=0 | EnvMode=1 | Ustc=40 V | Istc=8 A | Pstc=320 W | "
         "Umeas=38 V | Imeas=7.5 A | Pmeas=285 W | Pstc_max=330 W | Pstc_efi=15.2 | P_theo=300 W | P_efi=14.5 | "
         "Irr=950 W/m2 | Temp=45 °C | Pmax=330 W | Umpp=37.5 V | Impp=8.8 A | Uoc=46.2 V | Isc=9.4 A | "
         "ModuleExtra=1 | NOCT=45 °C | alfa=5.5 mA/°C | beta=-0.3 V/°C | gamma=-0.4 %/°C | Rs=0.5 #S258 | "
         "Module=ModX | TestStd=1 | IrrSensor=2 | IrrMin=200 | TempSensor=1 | ModSer=10 | ModPar=2"},
        {"F;66;2;2;46;9.4;45.1;9.2;2;0;800;25;",
         "SubFunction=1 | Status=1 | InverterMode=0 | TempKind=1 | EnvMode=0 | Irr=800 W/m2 | Temp=25 °C | "
         "Uoc_stc=46 V | Isc_stc=9.4 A | Uoc_meas=45.1 V | Isc_meas=9.2 A"},
        {"F;66;3;0;1;5000;4800;96;", "SubFunction=2 | Status=0 | InverterMode=1 | TempKind=0 | EnvMode=0 | "
                                     "Pdc=5000 W | Pac=4800 W | Inv_efi=96"},
        {"F;66;3;0;1;5000;4800;96;1;", "SubFunction=2 | Status=0 | InverterMode=1 | TempKind=0 | EnvMode=0 | "
                                       "Pdc=5000 W | Pac=4800 W | Inv_efi=96",
         true},
        {"F;66;3;0;2;400;230;12;20;4800;4600;95.8;1;2;3;6;4;5;6;15;7;8;9;24;231;232;233;11;12;13;94;",
         "SubFunction=2 | Status=0 | InverterMode=2 | TempKind=0 | EnvMode=0 | Udc=400 V | Uac=230 V | Idc=12 A | "
         "Iac=20 A | Pdc=4800 W | Pac=4600 W | Inv_efi=95.8 | U1=231 V | U2=232 V | U3=233 V | I1=11 A | I2=12 A | "
         "I3=13 A | P1=1 W | P2=2 W | P3=3 W | Ptot=6 W | Q1=4 Var | Q2=5 Var | Q3=6 Var | Qtot=15 Var | S1=7 VA | "
         "S2=8 VA | S3=9 VA | Stot=24 VA | Phase_efi=94"},
        {"F;66;4;1;2;2;900;50;", "SubFunction=3 | Status=5 | InverterMode=0 | TempKind=1 | EnvMode=2 | "
                                 "Irr=900 W/m2 | Temp=50 °C"},
        {"F;66;4;1;3;7;900;50;1;", "SubFunction=3 | Status=5 | InverterMode=0 | TempKind=0 | EnvMode=0 | "
                                   "Irr=900 W/m2 | Temp=50 °C",
         true},
        {"F;66;6;1;", "SubFunction=0 | Status=5 | InverterMode=0 | TempKind=0 | EnvMode=0", true},
    });
}

namespace {

// An I-U curve line: ten curve values, the module block, the count and the points.
QString curveLine(const QString &count, const QStringList &points)
{
    // The count is passed apart from the points so that tests can make them disagree. The four
    // leading fields, these ten values and the 22 of the module block put the count in field 37;
    // adding or dropping a field here would shift it and every point.
    QString line = "F;66;5;1;46;45;9.4;9.2;37;36;8.8;8.6;330;310;";
    line += "1;1;950;45;ModX;330;1;45;37.5;8.8;9.4;46.2;5.5m;-0.3;-0.4;0.5;1;2;1;200;10;2;";
    line += count + ';';
    for (const QString &p : points)
        line += p + ';';
    return line;
}

}

TEST(SolarDecode, CurvePointsAxisEndsAndMaxima)
{
    TStructItemData item;
    TResultsContext context;
    // Points come quantity by quantity in the order U, I, Ustc, Istc, P, Pstc. With two points,
    // value 7 counted from 0 is the Istc of point 1, since 3 * 2 + 1 = 7, and it holds 1.2.
    DecodeResultRecord(context,
                       curveLine("2", {"30", "150", "1", "0.5", "#S272#S272#S272", "12", "1.1", "1.2", "1.5k", "90",
                                       "#S272#S272#S272#S272", "0.2k"}),
                       1, &item);
    EXPECT_EQ(context.DataCorrupt, 0);
    EXPECT_EQ(context.ResultsData.Funct_SOLAR.SubFunction, 4);
    EXPECT_EQ(context.ResultsData.Funct_SOLAR.Pmpp_meas.Value, "310");
    const TGraphData_Solar &curve = item.GraphData_Solar;
    ASSERT_EQ(curve.PointCount, 2);
    ASSERT_EQ(curve.Points.size(), 2);
    EXPECT_EQ(curve.Points[1].U.Value, "150");
    EXPECT_EQ(curve.Points[0].I.Value, "1");
    // A text that is no number is stored as 0 and, as the check of DataCorrupt above shows, sets
    // no mark.
    EXPECT_EQ(curve.Points[0].Ustc.Value, "0");
    EXPECT_EQ(curve.Points[1].Istc.Value, "1.2");
    EXPECT_EQ(curve.Points[0].P.Value, "1.5");
    // Curve units hold only the prefix, k and not kW, and stay empty when the value has none.
    EXPECT_EQ(curve.Points[0].P.Unit, "k");
    EXPECT_EQ(curve.Points[1].P.Unit, "");
    EXPECT_EQ(curve.Points[0].Pstc.Value, "0");
    EXPECT_EQ(curve.Points[1].Pstc.Unit, "k");
    EXPECT_TRUE(curve.Points[0].U.Unit.isEmpty());

    // The smallest step not below the largest value; above the last step the first stays.
    EXPECT_DOUBLE_EQ(curve.MaxValue[ssU], 150);
    EXPECT_DOUBLE_EQ(curve.AxisEnd[ssU], 200);
    EXPECT_DOUBLE_EQ(curve.MaxValue[ssI], 1);
    // The largest value 1 is itself a step, so equality is enough and the axis does not move on to
    // the next one.
    EXPECT_DOUBLE_EQ(curve.AxisEnd[ssI], 1);
    EXPECT_DOUBLE_EQ(curve.MaxValue[ssUstc], 12);
    EXPECT_DOUBLE_EQ(curve.AxisEnd[ssUstc], 25);
    // The prefix counts when the maximum is sought: 1.5k is 1500 and beats 90, although 1.5 alone
    // would be smaller.
    EXPECT_DOUBLE_EQ(curve.MaxValue[ssP], 1500);
    EXPECT_DOUBLE_EQ(curve.AxisEnd[ssP], 2000);
    EXPECT_DOUBLE_EQ(curve.MaxValue[ssPstc], 200);
    EXPECT_DOUBLE_EQ(curve.AxisEnd[ssPstc], 200);

    // Decoded into the same item, so the maxima must start again: P falls from 1500 to 0 because
    // its only value, a, is no number.
    DecodeResultRecord(context, curveLine("1", {"1200", "1", "100", "1", "a", "1"}), 1, &item);
    EXPECT_DOUBLE_EQ(curve.MaxValue[ssU], 1200);
    // 1200 lies above the last step, so the axis gets the first step, 25, and ends below the
    // largest value.
    EXPECT_DOUBLE_EQ(curve.AxisEnd[ssU], 25);
    EXPECT_DOUBLE_EQ(curve.AxisEnd[ssUstc], 100);
    EXPECT_DOUBLE_EQ(curve.MaxValue[ssP], 0);
    EXPECT_EQ(context.DataCorrupt, 0);
}

TEST(SolarDecode, CurveCountsOutOfRange)
{
    struct Case
    {
        QString count;
        QStringList points;
        int size;
        bool corrupt;
    };
    // As with the harmonics, an excessive count shrinks to the number of fields left: 500 followed
    // by three values gives three points, although a complete point takes six values.
    const Case cases[] = {
        {"x", {"1"}, 0, true},          // no number: no points, the value is unexpected
        {"-3", {}, 0, true},            // negative
        {"500", {"1", "2", "3"}, 3, true},  // more than the fields that follow
        {"1", {"1", "2", "3", "4", "5", "6", "7"}, 1, true},  // a seventh value
        {"1", {"1", "2", "3", "4", "5", "6"}, 1, false},
    };
    for (const Case &c : cases) {
        TStructItemData item;
        // Nine stale points make the cases with an expected size of 0 meaningful, since an
        // untouched list would keep its size.
        item.GraphData_Solar.Points.resize(9);
        TResultsContext context;
        DecodeResultRecord(context, curveLine(c.count, c.points), 1, &item);
        EXPECT_EQ(item.GraphData_Solar.PointCount, c.size) << c.count.toStdString();
        EXPECT_EQ(item.GraphData_Solar.Points.size(), c.size) << c.count.toStdString();
        EXPECT_EQ(context.DataCorrupt != 0, c.corrupt) << c.count.toStdString();

        // Without an item (the exports) the points are not read, but judged alike.
        TResultsContext withoutItem;
        DecodeResultRecord(withoutItem, curveLine(c.count, c.points), 1, nullptr);
        EXPECT_EQ(withoutItem.DataCorrupt != 0, c.corrupt) << "without item: " << c.count.toStdString();
    }
}

// The curve belongs to the item and not to the results context, so a code 66 line of another kind
// must not clear it, even when it is given the same item.
TEST(SolarDecode, OtherLinesLeaveTheCurveAlone)
{
    TStructItemData item;
    TResultsContext context;
    DecodeResultRecord(context, curveLine("1", {"1", "2", "3", "4", "5", "6"}), 1, &item);
    DecodeResultRecord(context, "F;66;4;1;2;2;900;50;", 1, &item);
    ASSERT_EQ(item.GraphData_Solar.Points.size(), 1);
    EXPECT_EQ(item.GraphData_Solar.Points[0].U.Value, "1");
}
