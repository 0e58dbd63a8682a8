/*
 * Pins the mark-up rows written for stored lines of codes 65 and 66, and separately the padding
 * done by PadMarkupCell. A line goes through RowsFromLine, which decodes it and returns the rows;
 * ExpectRows compares whole lists, while the longer records are checked by row count first and
 * then by index. The size assertion has to come before the indexing, since an index past the end
 * of a QStringList is not allowed. Table columns are built with cell, so that their widths show as
 * numbers.
 */
#include "results/rows/RowsFromLine.h"

#include "results/writer/PadMarkupCell.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A cell of the aligned tables: the text and blanks up to the width.
QString cell(const char *text, int width)
{
    // leftJustified pads but does not cut: a text longer than the width comes back whole and
    // pushes the next column to the right.
    return QString::fromUtf8(text).leftJustified(width);
}

TEST(PadMarkupCell, BlankSymbolsWidthAndWideSymbols)
{
    struct Case { const char *text; int width; QString padded; };
    // A code such as #S370 takes five characters in the string but stands for one symbol. So
    // 1#S370 at width 11 gets nine blanks: 15 characters stored, 11 places when the symbol counts
    // as one.
    const Case cases[] = {
        {"#S272#S272#S272", 11, "___" + QString(8, ' ')},
        {"#S272#S272#S272#S272#S272", 3, "____#S272"},  // a fifth blank symbol stays
        {"#S272x", 4, "_x  "},
        {"1#S370", 11, "1#S370" + QString(9, ' ')},   // four more for the wide symbol
        {"longer than the width", 5, "longer than the width"},
        {"", 3, "   "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PadMarkupCell(c.text, c.width), c.padded) << c.text;
}

TEST(PowerRows, PowerEnergyHarmonicsScope)
{
    // In the harmonics line the field before the values is their number: 3 is followed by three
    // voltages and then three currents. The table rows keep the prefixes, the X#PU and X#PI rows
    // drop them, so 1.1m becomes 1.1. With a number of 0 the heading stays and both of those rows
    // end up without values.
    ExpectRows({
        {"F;65;1;1;1.2k;1.3k;0.4k;0.92;3.1%;0.5;",
         {"X#PR#L1Power", "X#PR#L2P: 1.2kW", "X#PR#L3S: 1.3kVA", "X#PR#L3Q: 0.4kVar", "X#PR#L3PF: 0.92",
          "X#PR#L3THD_U: 3.1%", "X#PR#L3THD_I: 0.5A"}},
        {"F;65;2;0;1.2k;5.5;0.1;01:02:03;",
         {"X#PR#L1Energy", "X#PR#L2E+: 5.5Wh", "X#PR#L2E-: 0.1Wh", "X#PR#L3P: 1.2kW", "X#PR#L3Time: 01:02:03"}},
        // Currents in mixed units are written as sent.
        {"F;65;3;1;3.1;0.5;3;230;2.5;1.1m;5.0;0.2;0.1k;",
         {"X#PR#L1Harmonics", "X#PR#L2THD_U: 3.1", "X#PR#L2THD_I: 0.5A", "X#PR#L3 h    Uh    Ih",
          "X#PR#L3 0   230V  5.0A", "X#PR#L3 1   2.5V  0.2A", "X#PR#L3 2   1.1mV  0.1kA",
          "X#PG5,4.2,23,4.2;9,3.4,9,16.2;", "X#PU230;2.5;1.1;", "X#PI5.0;0.2;0.1;"}},
        {"F;65;3;1;3.1;0.5;0;",
         {"X#PR#L1Harmonics", "X#PR#L2THD_U: 3.1", "X#PR#L2THD_I: 0.5A", "X#PR#L3 h    Uh    Ih",
          "X#PG5,4.2,23,4.2;9,3.4,9,16.2;", "X#PU", "X#PI"}},
    });
}

TEST(PowerRows, TwelveHarmonicsInMilliamperes)
{
    // The voltages 1 to 12 come first and the currents 100m to 1200m after them, so a value's
    // place in the line differs from its place in the table.
    QString line = "F;65;3;1;3.1;0.5;12;";
    for (int k = 1; k <= 12; ++k)
        line += QString::number(k) + ';';
    for (int k = 1; k <= 12; ++k)
        line += QString::number(k * 100) + "m;";
    const QStringList rows = RowsFromLine(line);
    // Four heading rows, twelve harmonics, then X#PG, X#PU and X#PI, which puts the last two at 17
    // and 18. Harmonics are numbered from 0, and a two-digit number uses up the blank before it so
    // that the columns stay aligned. With every current in milliamperes X#PI is in amperes: 100m
    // gives 0.1 and 1000m gives 1.
    ASSERT_EQ(rows.size(), 4 + 12 + 3);
    EXPECT_EQ(rows[4 + 9], "X#PR#L3 9   10V  1000mA");
    EXPECT_EQ(rows[4 + 10], "X#PR#L310   11V  1100mA");
    EXPECT_EQ(rows[17], "X#PU1;2;3;4;5;6;7;8;9;10;11;12;");
    EXPECT_EQ(rows[18], "X#PI0.1;0.2;0.3;0.4;0.5;0.6;0.7;0.8;0.9;1;1.1;1.2;");

    // One current in amperes among milliamperes leaves every current as sent.
    EXPECT_EQ(RowsFromLine("F;65;3;1;3.1;0.5;2;230;2.5;500m;1;").last(), "X#PI500;1;");
}

TEST(PowerRows, ScopeSpaceAndWaveforms)
{
    // The number 2 means two samples a curve: 1;-1 goes to X#PW, 2;-2 to X#PY, and X#PQ repeats
    // all four in line order. The 18 blank rows must stand between the heading and these three.
    const QStringList rows = RowsFromLine("F;65;6;2;230;5.0;2;1;-1;2;-2;");
    ASSERT_EQ(rows.size(), 3 + 18 + 3);
    EXPECT_EQ(rows.mid(0, 3), QStringList({"X#PR#L1Waveform", "X#PR#L2Uef: 230V", "X#PR#L2Ief: 5.0A"}));
    EXPECT_EQ(rows.mid(3, 18), QStringList(18, "X#PR#L2 "));
    EXPECT_EQ(rows.mid(21), QStringList({"X#PW1;-1;", "X#PY2;-2;", "X#PQ1;-1;2;-2;"}));
}

TEST(SolarRows, PanelWithEnvironmentAndModule)
{
    // The line holds the three STC values and then the three measured ones, and the table pairs
    // them: 40 with 38, 8 with 7.5, 320 with 285. Isc (9.4) comes before Uoc (46.2) in the line
    // but after it in the rows. Pt has no STC value, hence the blank cell.
    ExpectRows({{
        "F;66;1;1;40;8;320;38;7.5;285;330;15.2;300;14.5;1;1;950;45;ModX;330;1;45;37.5;8.8;9.4;46.2;5.5m;-0.3;"
        "-0.4;0.5;1;2;1;200;10;2;",
        {"X#PR#L1PV panel", "X#PR#L2     STC        MEAS", "X#PR#L2U   " + cell("40V", 11) + "38V",
         "X#PR#L2I   " + cell("8A", 11) + "7.5A", "X#PR#L2P   " + cell("320W", 11) + "285W",
         "X#PR#L2Pm  " + cell("330W", 11), "X#PR#L2Pt  " + cell(" ", 11) + "300W",
         "X#PR#L2#S276   " + cell("15.2", 11) + "14.5", "X#PG3,2.2,25,2.2;6,1.4,6,8.2;", "X#PR#L3 ",
         "X#PR#L3Environment - MEAS.", "X#PR#L3 Irr: 950W/m2", "X#PR#L3 Tamb: 45°C", "X#PR#L3 ",
         "X#PR#L3" + cell("Module settings: ", 28) + "Measurement settings:",
         "X#PR#L3" + cell(" Module: ModX", 28) + " Test std: CEI_82_25",
         "X#PR#L3" + cell(" Pmax: 330W", 28) + " Irr. sens.: Poly",
         "X#PR#L3" + cell(" Umpp: 37.5V", 28) + " Irr. min.: 200",
         "X#PR#L3" + cell(" Impp: 8.8A", 28) + " T. sensor: T ambient",
         "X#PR#L3" + cell(" Uoc: 46.2V", 28) + " Mod.Ser.: 10",
         "X#PR#L3" + cell(" Isc: 9.4A", 28) + " Mod.Par.: 2", "X#PR#L3 NOCT: 45°C", "X#PR#L3 alfa: 5.5mA/°C",
         "X#PR#L3 beta: -0.3V/°C", "X#PR#L3 gamma: -0.4%/°C", "X#PR#L3 Rs: 0.5#S258"},
    }});
}

TEST(SolarRows, OpenCircuitEnvironmentAndInverter)
{
    // The environment starts with two selectors: the first gives Tamb for 1 and Tcell for 2, the
    // second MANUAL, MEAS. or SYNCH. for 0, 1 or 2. Here 2;0 gives Tcell and MANUAL. The twelve
    // rows after the first ten are only counted.
    const QStringList uoc = RowsFromLine("F;66;2;2;46;9.4;45.1;9.2;2;0;800;25;");
    ASSERT_EQ(uoc.size(), 10 + 12);
    EXPECT_EQ(uoc.mid(0, 10),
              QStringList({"X#PR#L1Uoc / Isc", "X#PR#L2      STC       MEAS", "X#PR#L2Uoc  " + cell("46V", 10) + "45.1V",
                           "X#PR#L2Isc  " + cell("9.4A", 10) + "9.2A", "X#PG3,2.2,25,2.2;7,1.4,7,4.2;", "X#PR#L3 ",
                           "X#PR#L3Environment - MANUAL", "X#PR#L3 Irr: 800W/m2", "X#PR#L3 Tcell: 25°C",
                           "X#PR#L3 "}));

    ExpectRows({
        {"F;66;4;1;2;2;900;50;", {"X#PR#L1Environment - SYNCH.", "X#PR#L2Irr: 900W/m2", "X#PR#L2Tcell: 50°C"}},
        // The powers-only inverter record keeps its values in the DC / AC table.
        {"F;66;3;0;1;5000;4800;96;",
         {"X#PR#L1Inverter", "X#PR#L2     DC        AC", "X#PR#L2U   " + cell("V", 10) + "V",
          "X#PR#L2I   " + cell("A", 10) + "A", "X#PR#L2P   " + cell("5000W", 10) + "4800W",
          "X#PG3,2.2,24,2.2;6,1.4,6,5.2;", "X#PR#L2 ", "X#PR#L2#S276: 96"}},
    });

    // The phase powers with their total, 1;2;3;6, come before the phase voltages 231;232;233 in
    // the line, yet the U row is written above the P row.
    const QStringList phases = RowsFromLine(
        "F;66;3;0;2;400;230;12;20;4800;4600;95.8;1;2;3;6;4;5;6;15;7;8;9;24;231;232;233;11;12;13;94;");
    ASSERT_EQ(phases.size(), 18);
    EXPECT_EQ(phases[2], "X#PR#L2U   " + cell("400V", 10) + "230V");
    EXPECT_EQ(phases[7], "X#PR#L2#S276: 95.8");
    EXPECT_EQ(phases[9], "X#PR#L2    PHASE 1    PHASE 2    PHASE 3    Total");
    EXPECT_EQ(phases[10], "X#PR#L2U   " + cell("231V", 11) + cell("232V", 11) + "233V");
    EXPECT_EQ(phases[12], "X#PR#L2P   " + cell("1W", 11) + cell("2W", 11) + cell("3W", 11) + "6W");
    EXPECT_EQ(phases[15], "X#PG3,9.2,48,9.2;6,8.2,6,14.2;");
    EXPECT_EQ(phases[17], "X#PR#L2#S276: 94");
}

TEST(SolarRows, CurveRowsInPlainWatts)
{
    QString line = "F;66;5;1;46;45;9.4;9.2;37;36;8.8;8.6;330;310;"
                   "1;1;950;45;ModX;330;1;45;37.5;8.8;9.4;46.2;5.5m;-0.3;-0.4;0.5;1;2;1;200;10;2;2;";
    // Values come in pairs because the number before them is 2. Pairs one, two and five go to
    // X#PK, the others to X#PM. Prefixes are resolved and blank symbols count as 0: 1.5k gives
    // 1500, 0.2k gives 200.
    for (const char *v : {"30", "150", "1", "0.5", "#S272#S272#S272", "12", "1.1", "1.2", "1.5k", "90",
                          "#S272#S272#S272#S272", "0.2k"})
        line += QString::fromLatin1(v) + ';';
    const QStringList rows = RowsFromLine(line);
    ASSERT_EQ(rows.size(), 47);
    EXPECT_EQ(rows[0], "X#PR#L1I-U curve");
    EXPECT_EQ(rows[2], "X#PR#L2Uoc   " + cell("46V", 10) + "45V");
    EXPECT_EQ(rows[6], "X#PR#L2Pmpp  " + cell("330W", 10) + "310W");
    EXPECT_EQ(rows[7], "X#PG3,2.2,26,2.2;8,1.4,8,7.2;");
    EXPECT_EQ(rows.mid(8, 10), QStringList(10, "X#PR#L2 "));
    EXPECT_EQ(rows[18], "X#PM2;0;12;1.1;1.2;0;200;");
    EXPECT_EQ(rows.mid(19, 10), QStringList(10, "X#PR#L2 "));
    EXPECT_EQ(rows[29], "X#PK2;30;150;1;0.5;1500;90;");
    EXPECT_EQ(rows[30], "X#PR#L3 ");
    EXPECT_EQ(rows[46], "X#PR#L3 Rs: 0.5#S258");
}

}
