// Decoding corpus of the insulation-tester (201 to 207), machine-tester (301 to
// 305), micro-ohm (80, 81) and contact- and step-voltage (71, 72) records.

#include "decode/DecodeCorpus.h"

#include "common/StructItem.h"
#include "results/decode/DecodeResultRecord.h"

#include <gtest/gtest.h>

// Each row holds a stored line and the text expected from it. The third value is true where the
// line has something the decoder does not expect, such as a surplus field, and the fourth lists
// lines decoded before it. Status numbers are recoded: raw 1 in code 201 shows as 5 and raw 9 as
// 11. An unknown sub-function keeps the earlier one, so raw 2 after "F;201;1;0;" still shows 1.
TEST(InsulationTesterDecode, Corpus)
{
    ExpectCorpus({
        {"F;201;1;1;230;50.0;12:00:00;01.02.2024;",
         "SubFunction=1 | Status=5 | U=230 | f=50.0 Hz | Time=12:00:00 | Date=01.02.2024"},
        {"F;201;2;9;230;", "SubFunction=1 | Status=11 | U=230", false, {"F;201;1;0;"}},
        {"F;201;0;4;1;2;3;4;5;", "SubFunction=0 | Status=0 | U=1 | f=2 Hz | Time=3 | Date=4", true},
        {"F;202;2;2;5.5G;1000;1.2n;45n;6G;5G;1000;60;12:00;01.02.2024;3;1G;",
         "SubFunction=2 | Status=1 | R=5.5G #S258 | U=1000 V | I=1.2n A | C=45n F | Rmax=6G #S258 | "
         "Rmin=5G #S258 | Un=1000 V | Timer=60 | AVG=3 | Lim=1G #S258 | Time=12:00 | Date=01.02.2024"},
        {"F;202;3;0;", "SubFunction=0 | Status=0", true},
        // Code 204 splits the times of sub-function 0 only; the rest replaces the unit.
        {"F;204;0;1;;;;;;;;;;;;;30s;1min;#S272#S272#S272;",
         "SubFunction=0 | Status=0 | t1=30 s | t2=1 min | t3=#S272#S272#S272 s"},
        {"F;204;1;0;;;;;;;;;;;;;30s;25;", "SubFunction=1 | Status=3 | t1=30s s | t2=25 s"},
        {"F;204;5;3;", "SubFunction=2 | Status=2", false, {"F;204;2;0;"}},
        {"F;206;0;9;1G;500;1n;2n;1G;2G;3G;4G;5G;100;200;300;400;500;500;60;100;200;300;400;500;"
         "12:00;01.02.2024;1;",
         "SubFunction=0 | Status=11 | R=1G #S258 | U=500 V | I=1n A | C=2n F | R1=1G #S258 | R2=2G #S258 | "
         "R3=3G #S258 | R4=4G #S258 | R5=5G #S258 | U1=100 V | U2=200 V | U3=300 V | U4=400 V | U5=500 V | "
         "Un=500 V | Timer=60 | Ustep1=100 V | Ustep2=200 V | Ustep3=300 V | Ustep4=400 V | Ustep5=500 V | "
         "AVG=1 | Time=12:00 | Date=01.02.2024"},
        {"F;206;0;1;;;;;;;;;;;;;;;;;;;;;;;;;x;", "SubFunction=0 | Status=0", true},
        {"F;207;1;0;5000;1m;100;5000;2m;10;20;60;12:00;01.02.2024;5;120;",
         "SubFunction=1 | Status=3 | U=5000 V | I=1m A | Ustart=100 V | Uend=5000 V | Itrigg=2m A | Tramp=10 | "
         "Tend=20 | tm=60 | Tstart=5 | Time=12:00 | Date=01.02.2024"},
        {"F;207;0;2;;;;;;;;;;;;;x;", "SubFunction=0 | Status=1", true},
    });
}

// The last number of a code 207 line does not appear in the decoded text of the corpus above (the
// 120 there), so it is checked here in the item itself.
TEST(InsulationTesterDecode, WithstandNumberGoesToItsOwnField)
{
    TStructItemData item;
    // Three points stand for a recorded curve, so a decoder that cleared or replaced the graph
    // data would be noticed.
    item.GraphData.Points.resize(3);
    TResultsContext context;
    // The same item is used for all four values, so "abc" must overwrite the -7 left by the round
    // before with 0. 99999999999 does not fit a 32-bit int and also gives 0. The name field16
    // counts from the leading F as field 1 and the code as field 2.
    for (const auto &[field16, expected] : {std::pair{"120", 120}, {"-7", -7}, {"abc", 0}, {"99999999999", 0}}) {
        DecodeResultRecord(context, QStringLiteral("F;207;0;1;;;;;;;;;;;;%1;").arg(field16), 1, &item);
        EXPECT_EQ(item.GraphData.AuxNumber, expected) << field16;
        EXPECT_EQ(item.GraphData.Points.size(), 3) << "the recorded points stay";
    }
    // An unreadable or overflowing number is stored as 0 but does not mark the data as corrupt.
    EXPECT_EQ(context.DataCorrupt, 0);
}

// These lines carry no status, and their values keep the unit they were stored with. The limits
// come first in the text although they stand later in the line: in the first 301 row field 3 is I,
// field 5 is U, field 6 is Imax and field 7 is Un, counted from the F. Fields 4 and 8 are skipped.
TEST(MachineTesterDecode, Corpus)
{
    ExpectCorpus({
        {"F;301;1.2mA;x;1.5kV;2mA;1.5kV;y;", "Un=1.5kV | Imax=2mA | I=1.2mA | U=1.5kV"},
        {"F;301;1;2;3;4;5;6;7;", "Un=5 | Imax=4 | I=1 | U=3", true},
        {"F;302;2.1V;10A;230V;4V;", "dUmax=4V | dU=2.1V | U=230V | I=10A"},
        {"F;303;0.1Ohm;10A;1V;0.3Ohm;;;", "Rmax=0.3Ohm | R=0.1Ohm | I=10A | U=1V"},
        {"F;304;200MOhm;a;b;1MOhm;500V;", "Un=500V | Rmin=1MOhm | R=200MOhm"},
        {"F;305;1.2s;a;b;c;1;", "Syst=1 | t=1.2s"},
        // A short line shows no value of the line before.
        {"F;302;2.1V;", "dU=2.1V", false, {"F;302;2.1V;10A;230V;4V;"}},
    });
}

// In code 80 the first value selects the layout: with 0 the Rx value is in field 6, behind a
// skipped field, and with 2, shown as Mode 4, it is already in field 5. The 72 row uses a
// different number in each place, which proves the order Iflt, Iset, Igen, Rinp, Ulim, U, Um; the
// 71 row has 10 twice and could not show a swap of Iflt and Iset.
TEST(MicroOhmDecode, Corpus)
{
    ExpectCorpus({
        {"F;80;0;4;x;1.2m;2.4m;10;2m;100;5s;a;b;1.1m;1.3m;21;20;Extended;",
         "Mode=0 | Status=9 | Rx=1.2m #S258 | Rplus=1.1m #S258 | Rminus=1.3m #S258 | Ux=2.4m V | Ix=10 A | "
         "TestCurrent=100 A | Range=2m #S258 | Duration=5s | Amb=21 °C | Ref=20 °C | ModeText=Extended"},
        {"F;80;0;0;;;;;;;;;;;;;;;x;", "Mode=0 | Status=0", true},
        {"F;80;2;5;1.1m;1.2m;1.0m;10;10;x;y;",
         "Mode=4 | Status=10 | Rx=1.1m #S258 | Rplus=1.2m #S258 | Rminus=1.0m #S258 | Ix=10 A | "
         "TestCurrent=10 A"},
        {"F;80;9;1;1;", "Mode=3 | Status=5 | Rx=1 #S258", false, {"F;80;3;0;"}},
        {"F;81;x;5;230;50;", "Status=10 | U=230 V | f=50 Hz"},
        {"F;81;x;6;230;50;1;", "Status=0 | U=230 V | f=50 Hz", true},
        {"F;71;x;1;y;10;10;9.8;-.--;50;12.3;24;",
         "Status=5 | U=12.3 V | Um=24 V | Iset=10 A | Igen=9.8 A | Iflt=10 A | Rinp=- #S258 | Ulim=50 V"},
        {"F;72;x;4;y;1;2;3;4k;5;6;7;8;",
         "Status=0 | U=6 V | Um=7 V | Iset=2 A | Igen=3 A | Iflt=1 A | Rinp=4k #S258 | Ulim=5 V", true},
    });
}
