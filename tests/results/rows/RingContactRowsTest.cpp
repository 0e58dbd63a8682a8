// Rows of the ring circuit (codes 25, 61, 63, 125) and circuit conductor
// continuity (codes 27, 62, 127) records, from stored lines of the decoding
// corpus.

#include "results/rows/RowCases.h"

#include <gtest/gtest.h>

namespace {

// The three values 0.52, 0.51 and 0.86 in line order. Being a QStringList, it can be joined with
// +, which a bare braced list cannot; that is why its users spell out QStringList around their
// other rows.
const QStringList endToEnd = {"X#PR#L2r1: 0.52#S258", "X#PR#L2rN: 0.51#S258", "X#PR#L2r2: 0.86#S258"};

TEST(RingContactRows, RingCircuit)
{
    // Codes order their fields differently. Code 25 in mode 2 sends the two maxima before the two
    // quarter values, code 63 sends the quarters first, yet its rows show R1+RN: 0.27 above
    // (r1+rN)/4: 0.26. Code 125 sends the limit after the system, but its row is written before
    // the System row. A resistance of 0 is a value and keeps its row, while a limit of -.-- leaves
    // the Limit row out.
    ExpectRowLines({
        {"F;25;0;5;0.52;0.51;0.86;0.35;0.34;1;",
         QStringList{"X#PR#L1#K525: #K593#Cb#AR#K000"} + endToEnd
             + QStringList{"X#PR#L2(R1+Rn)max: 0.35#S258", "X#PR#L2(r1+rN)/4: 0.34#S258", "X#PR#L3System: TN/TT"}},
        {"F;25;1;2;0.52;0.51;0.86;0.35;0.34;1;",
         QStringList{"X#PR#L1#K525: #K594#CR#AR#K024"} + endToEnd
             + QStringList{"X#PR#L2(R1+R2)max: 0.35#S258", "X#PR#L2(r1+r2)/4: 0.34#S258", "X#PR#L3System: TN/TT"}},
        {"F;25;2;5;0.52;0.51;0.86;0.27;0.35;0.26;0.34;2;",
         QStringList{"X#PR#L1#K525: #K595#Cb#AR#K000"} + endToEnd
             + QStringList{"X#PR#L2(R1+Rn)max: 0.27#S258", "X#PR#L2(R1+R2)max: 0.35#S258",
                           "X#PR#L2(r1+rN)/4: 0.26#S258", "X#PR#L2(r1+r2)/4: 0.34#S258", "X#PR#L3System: IT"}},
        // Status decoded from "255" has no suffix.
        {"F;125;5;255;0;0;0.86;0.86;0.87;1;0.90;",
         {"X#PR#L1Continuity rn", "X#PR#L2R: 0#S258", "X#PR#L3R+: 0.86#S258", "X#PR#L3R-: 0.87#S258",
          "X#PL#L3Limit: 0.90#S258", "X#PR#L3System: TN/TT"}},
        {"F;61;4;1;-.--;0.51;0.51;0.52;",
         {"X#PR#L1Continuity r2#Cb#AR#K000", "X#PR#L2r2: 0.51#S258", "X#PR#L3R+: 0.51#S258", "X#PR#L3R-: 0.52#S258"}},
        {"F;61;7;2;1.00;0.9;0.9;0.91;",
         {"X#PR#L1Continuity R1+RN#CR#AR#K020", "X#PR#L2R1+RN: 0.9#S258", "X#PR#L3R+: 0.9#S258",
          "X#PR#L3R-: 0.91#S258", "X#PL#L3Limit: 1.00#S258"}},
        // Three blank symbols stand for no limit.
        {"F;61;7;2;#S272#S272#S272;0.9;0.9;0.91;",
         {"X#PR#L1Continuity R1+RN#CR#AR#K020", "X#PR#L2R1+RN: 0.9#S258", "X#PR#L3R+: 0.9#S258",
          "X#PR#L3R-: 0.91#S258"}},
        // Eight rows whatever the mode.
        {"F;63;x;2;0.52;0.51;0.86;0.26;0.34;0.27;0.35;",
         QStringList{"X#PR#L1#K525#CR#AR#K020"} + endToEnd
             + QStringList{"X#PR#L2R1+RN: 0.27#S258", "X#PR#L2R1+R2: 0.35#S258", "X#PR#L2(r1+rN)/4: 0.26#S258",
                           "X#PR#L2(r1+r2)/4: 0.34#S258"}},
    });
}

TEST(RingContactRows, CircuitConductors)
{
    // Under code 27 the field after the status decides how many resistances follow: with 1 there
    // are three, with 0 just one, and the system comes last in both. System 0 leaves out the
    // System row. A status digit has a meaning only together with its code: 1 gives #CR under code
    // 27 but #Cb under 62. A negative limit such as -0.1 has no Limit row. Limit and test current
    // rows begin with X#PL instead of X#PR, and the comparison is exact, so the difference counts.
    ExpectRowLines({
        // Low-current check: 200 mA with both polarities, 7 mA the resistance alone.
        {"F;27;2;5;1;1.00;0.12;0.11;0.13;1;",
         {"X#PR#L1#K527: #K555#Cb#AR#K000", "X#PR#L2R: 0.12#S258", "X#PR#L3R+: 0.11#S258", "X#PR#L3R-: 0.13#S258",
          "X#PL#L3Test current: 200mA", "X#PL#L3Limit: 1.00#S258", "X#PR#L3System: TN/TT"}},
        {"F;27;2;5;0;1.00;0.12;3;",
         {"X#PR#L1#K527: #K555#Cb#AR#K000", "X#PR#L2R: 0.12#S258", "X#PL#L3Test current: 7mA",
          "X#PL#L3Limit: 1.00#S258", "X#PR#L3System: Reduced low voltage 55 V"}},
        {"F;27;0;5;1;1.00;0.40;0.41;0.42;0;",
         {"X#PR#L1#K527: R2#Cb#AR#K000", "X#PR#L2R2: 0.40#S258", "X#PR#L3R+: 0.41#S258", "X#PR#L3R-: 0.42#S258",
          "X#PL#L3Limit: 1.00#S258"}},
        {"F;27;4;1;x;1.00;0.45;0.44;0.46;2;",
         {"X#PR#L1#K527: #CR#AR#K020", "X#PL#L3Limit: 1.00#S258", "X#PR#L3System: IT"}},
        // A method of code 27 left in the record: bare title, then the polarity rows.
        {"F;127;2;5;0;1.00;0.12;3;0.2;1;",
         {"X#PR#L1#Cb#AR#K000", "X#PR#L3R+: #S258", "X#PR#L3R-: #S258", "X#PL#L3Limit: 1.00#S258",
          "X#PR#L3System: TN/TT"}},
        {"F;62;6;1;0.50;0.33;0.33;0.34;",
         {"X#PR#L1Continuity R2#Cb#AR#K000", "X#PR#L2R2: 0.33#S258", "X#PR#L3R+: 0.33#S258", "X#PR#L3R-: 0.34#S258",
          "X#PL#L3Limit: 0.50#S258"}},
        {"F;62;5;2;-0.1;0.45;0.44;0.46;",
         {"X#PR#L1Continuity R1+R2#CR#AR#K020", "X#PR#L2R1+R2: 0.45#S258", "X#PR#L3R+: 0.44#S258",
          "X#PR#L3R-: 0.46#S258"}},
    });
}

}
