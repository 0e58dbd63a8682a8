// Rows of the earth resistance (codes 8, 57, 73, 108), insulation monitor
// (14, 69, 114), leakage current (15, 68, 115) and earth continuity (17)
// records, from stored lines of the decoding corpus.

#include "results/rows/RowCases.h"

#include <gtest/gtest.h>

namespace {

// The limit comes before the measured values in the line but after them in the rows. In the
// sub-function 0 line of code 8, 20 is the limit, 3.1 is R, 120 and 140 are Rc and Rp, the 2 is
// skipped and the final 1 selects TN/TT. Code 108 writes no System row for its last field, and it
// keeps the labels Rc and Rp for Orn, which gets T1 and T2 under code 8.
TEST(EarthRows, FirstAndThirdSeries)
{
    // The first two cases send the same line and must agree on these rows, so any difference
    // between them lies in the probe labels. A probe value of 0 still gets its row.
    const QStringList withRe = {"X#PR#L1#K308: #K341#Cb#AR#K000", "X#PR#L2R: 2.31#S258", "X#PR#L3Re: 1.05k#S258"};
    ExpectRowLines({
        // Two variants name the probes T1 and T2; the comparison is exact.
        {"F;8;1;5;20;2.31;1.05k;3.2k;0;", withRe + QStringList{"X#PR#L3T1: 3.2k#S258", "X#PR#L3T2: 0#S258",
                                                                "X#PL#L3Limit: 20#S258"},
         {"Orn"}},
        {"F;8;1;5;20;2.31;1.05k;3.2k;0;", withRe + QStringList{"X#PR#L3Rc: 3.2k#S258", "X#PR#L3Rp: 0#S258",
                                                                "X#PL#L3Limit: 20#S258"},
         {"ORNX"}},
        {"F;8;0;1;20;3.1;120;140;2;1;",
         {"X#PR#L1#K308: #K340#CR#AR#K020", "X#PR#L2R: 3.1#S258", "X#PR#L3Rc: 120#S258", "X#PR#L3Rp: 140#S258",
          "X#PL#L3Limit: 20#S258", "X#PR#L3System: TN/TT"}},
        // No limit row for "-"; system "255" writes the label alone.
        {"F;8;2;0;-;0.5;255;", {"X#PR#L1#K308: #K342#Cb#AR#K023", "X#PR#L2R: 0.5#S258", "X#PR#L3System: "}},
        // Specific earth resistance: the distance is written whatever it holds.
        {"F;8;3;5;-m;x;85k;1.1k;1.9k;",
         {"X#PR#L1#K308: #S274#Cb#AR#K000", "X#PR#L2#S274: 85k", "X#PR#L3Rc: 1.1k#S258", "X#PR#L3Rp: 1.9k#S258",
          "X#PR#L3Probe distance: -m"}},
        {"F;108;0;1;20;3.1;120;140;2;",
         {"X#PR#L1Earth resistance#CR#AR#K020", "X#PR#L2R: 3.1#S258", "X#PR#L3Rc: 120#S258", "X#PR#L3Rp: 140#S258",
          "X#PL#L3Limit: 20#S258"},
         {"Orn"}},
        {"F;108;2;0;20;0.5;3;", {"X#PR#L1Earth resistance #K342#Cb#AR#K023", "X#PR#L2R: 0.5#S258",
                                 "X#PL#L3Limit: 20#S258"}},
    });
}

TEST(EarthRows, SecondSeriesAndEarthRe)
{
    // Both codes skip the x after the status. Method 3 shows how they part over the distance: code
    // 57 leaves it out, code 73 writes it last as Dist, and code 8 calls it Probe distance. A
    // missing Rp still gives a row with the bare unit. Status 1 means #K000 here, not the #K020 of
    // codes 8 and 108. In the method 0 line of code 73, neither 20 nor 4.7 reaches a row.
    ExpectRowLines({
        {"F;57;0;2;x;20;3.1;120;140;",
         {"X#PR#L1#K308: 4-wire#CR#AR#K020", "X#PR#L2R: 3.1#S258", "X#PR#L3Rc: 120#S258", "X#PR#L3Rp: 140#S258",
          "X#PL#L3Limit: 20#S258"}},
        {"F;57;2;1;x;-.--;4.7;", {"X#PR#L1#K308: #K342#Cb#AR#K000", "X#PR#L2R: 4.7#S258"}},
        // A distance of "-" has no row under code 57.
        {"F;57;3;1;x;-m;85k;1.1k;",
         {"X#PR#L1#K308: #S274#Cb#AR#K000", "X#PR#L2#S274: 85k", "X#PR#L3Rc: 1.1k#S258", "X#PR#L3Rp: #S258"}},
        {"F;73;4;3;x;-5;4.7;120;140;",
         {"X#PR#L1Earth resistance Re#CR#AR#K024", "X#PR#L2R: 4.7#S258", "X#PR#L3Rc: 120#S258",
          "X#PR#L3Rp: 140#S258"}},
        {"F;73;3;1;x;10;85k;1.1k;1.9k;",
         {"X#PR#L1Earth resistance #S274#Cb#AR#K000", "X#PR#L2#S274: 85k", "X#PR#L3Rc: 1.1k#S258",
          "X#PR#L3Rp: 1.9k#S258", "X#PR#L3Dist: 10"}},
        // The other methods are titled like every record, so their rows open a block.
        {"F;73;0;1;x;20;4.7;120;140;",
         {"X#PR#L1Earth resistance#Cb#AR#K000", "X#PR#L3Rc: 120#S258", "X#PR#L3Rp: 140#S258"}},
    });
}

TEST(MonitorLeakageRows, LimitsBySeries)
{
    // One list serves codes 14, 69 and 114 although their lines order the fields differently.
    // Codes 14 and 114 send I1, I2, R1, R2; code 69 sends R1, I1, R2, I2. Reading one with the
    // other's order would put 0.2m on a resistance row.
    const QStringList values = {"X#PR#L2R1: 48k#S258", "X#PR#L2R2: 52k#S258", "X#PR#L2I1: 0.2mA", "X#PR#L2I2: 0.3mA"};
    // For the monitor codes, the field after the status picks the unit of the limit: 1 gives ohms,
    // 2 gives amperes, and 0 drops the row even though 50k is sent. A unit is appended straight
    // after the prefix letter, so 0.2m becomes 0.2mA. Codes 69 and 68 write no System row for
    // their trailing fields. Status 1 is #K020 under codes 15 and 115 but #K000 under code 68.
    ExpectRowLines({
        {"F;14;0;5;1;50k;0.2m;0.3m;48k;52k;1;",
         QStringList{"X#PR#L1#K314#Cb#AR#K000"} + values
             + QStringList{"X#PL#L3Limit: 50k#S258", "X#PR#L3System: TN/TT"}},
        {"F;69;0;1;2;1m;48k;0.2m;52k;0.3m;9;9;",
         QStringList{"X#PR#L1#K314#Cb#AR#K000"} + values + QStringList{"X#PL#L3Limit: 1mA"}},
        {"F;114;0;5;2;50k;0.2m;0.3m;48k;52k;255;",
         QStringList{"X#PR#L1IMD check#Cb#AR#K000"} + values
             + QStringList{"X#PL#L3Limit: 50kA", "X#PR#L3System: "}},
        // Code 114 leaves out a current limit of "-".
        {"F;114;0;5;2;-;0.2m;0.3m;48k;52k;1;",
         QStringList{"X#PR#L1IMD check#Cb#AR#K000"} + values + QStringList{"X#PR#L3System: TN/TT"}},
        {"F;14;0;5;0;50k;", {"X#PR#L1#K314#Cb#AR#K000", "X#PR#L2R1: #S258", "X#PR#L2R2: #S258", "X#PR#L2I1: A",
                             "X#PR#L2I2: A"}},
        {"F;15;0;1;30m;12.5m;13.1m;x;3;",
         {"X#PR#L1#K315#CR#AR#K020", "X#PR#L2Isc1: 12.5mA", "X#PR#L2Isc2: 13.1mA", "X#PL#L3Limit: 30mA",
          "X#PR#L3System: Reduced low voltage 55 V"}},
        {"F;68;0;1;30m;12.5m;13.1m;3;",
         {"X#PR#L1#K315#Cb#AR#K000", "X#PR#L2Isc1: 12.5mA", "X#PR#L2Isc2: 13.1mA", "X#PL#L3Limit: 30mA"}},
        {"F;115;0;1;-;12.5m;13.1m;x;255;",
         {"X#PR#L1First fault leakage current#CR#AR#K020", "X#PR#L2Isc1: 12.5mA", "X#PR#L2Isc2: 13.1mA",
          "X#PR#L3System: "}},
    });
}

TEST(EarthContinuityRows, MethodsTestCurrentAndDevice)
{
    // The field positions depend on what comes before them. With test current 1, method 3 sends R,
    // R+ and R- before the system; with 0 it sends R alone, so in 2.00;0.5;1 the 1 is already the
    // system. Method 4 puts the device number first, 4 for Fuse and 2 for C, then cross-section,
    // rated current and Re_lim ahead of the measured values. System 0 writes no System row, unlike
    // 255 in the earth and monitor records, which leaves the label.
    ExpectRowLines({
        // Standard method: 200 mA shows both polarities, 7 mA the resistance alone.
        {"F;17;3;5;1;0.20;0.05;0.05;0.06;2;",
         {"X#PR#L1#K317: #K555#Cb#AR#K000", "X#PR#L2R: 0.05#S258", "X#PR#L3R+: 0.05#S258", "X#PR#L3R-: 0.06#S258",
          "X#PL#L3Test current: 200mA", "X#PL#L3Limit: 0.20#S258", "X#PR#L3System: IT"}},
        {"F;17;3;5;0;2.00;0.5;1;",
         {"X#PR#L1#K317: #K555#Cb#AR#K000", "X#PR#L2R: 0.5#S258", "X#PL#L3Test current: 7mA",
          "X#PL#L3Limit: 2.00#S258", "X#PR#L3System: TN/TT"}},
        {"F;17;0;1;1.5k;0.35;0.34;0.36;1;",
         {"X#PR#L1#K317: #K556#CR#AR#K020", "X#PR#L2R: 0.35#S258", "X#PR#L3R+: 0.34#S258", "X#PR#L3R-: 0.36#S258",
          "X#PL#L3Limit: 1.5k#S258", "X#PR#L3System: TN/TT"}},
        // Automatic fast method with a fuse: the device rows under their heading.
        {"F;17;4;5;4;2.5;16;1.67;0.41;0.40;0.42;1;",
         {"X#PR#L1#K317: #K557-Fast#Cb#AR#K000", "X#PR#L2R: 0.41#S258", "X#PR#L3R+: 0.40#S258",
          "X#PR#L3R-: 0.42#S258", "X#PL#L3Protective device: Fuse", "X#PL#L3Limit from protective device: ",
          "X#PL#L3  Cross-section: 2.5mm2", "X#PL#L3  Rated current: 16A", "X#PL#L3  Re_lim: 1.67#S258",
          "X#PR#L3System: TN/TT"}},
        {"F;17;4;5;2;2.5;16;1.67;0.41;0.40;0.42;0;",
         {"X#PR#L1#K317: #K557-Fast#Cb#AR#K000", "X#PR#L2R: 0.41#S258", "X#PR#L3R+: 0.40#S258",
          "X#PR#L3R-: 0.42#S258", "X#PL#L3Protective device: C", "X#PL#L3Limit from protective device: ",
          "X#PL#L3  Cross-section: 2.5mm2", "X#PL#L3  Rated current: 16A", "X#PL#L3  Re_lim: 1.67#S258"}},
        // Without a device the device rows are left out.
        {"F;17;1;5;0;2.5;", {"X#PR#L1#K317: #K557#Cb#AR#K000", "X#PR#L2R: #S258", "X#PR#L3R+: #S258",
                             "X#PR#L3R-: #S258"}},
    });
}

}
