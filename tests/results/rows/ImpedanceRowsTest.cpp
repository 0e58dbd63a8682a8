/*
 * Checks the rows of line impedance records (codes 4, 52, 104) and loop impedance records (codes
 * 5, 53, 105). Each stored line goes through ExpectRows and is compared with a list joined from
 * shared pieces, such as the measured head and the fuse rows, and from the rows special to that
 * case. The shared pieces are constant, so changing one changes what several cases expect. Much of
 * the coverage concerns which limit row appears, since that depends on the code, the variant, the
 * sub-function and the fuse type.
 */
#include "results/rows/RowsFromLine.h"

#include <gtest/gtest.h>

namespace {

// Used by line and loop tests alike, so it fits just those lines that carry gG;16;0.4. A line with
// a trip time of 400m has to spell out its rows, because the time is copied as sent and not
// converted to 0.4.
const QStringList fuseRows = {"X#PL#L3Fuse type: gG", "X#PR#L3Rated current: 16", "X#PR#L3Trip time: 0.4"};

TEST(LineImpedanceRows, FirstSeries)
{
    const QStringList head = {"X#PR#L1#K304#Cb#AR#K000", "X#PR#L2Z: 0.35#S258", "X#PR#L3Isc: 650A",
                              "X#PR#L3R: 0.30#S258", "X#PR#L3Xl: 0.15#S258"};
    // The field after the trip time is the limit, followed by Z, Isc, R and Xl. In the voltage
    // drop line the same places hold 4.0 as dU_lim, 2.1% as dU, an empty Isc, then Z and Zref. The
    // milliohm line has five short-circuit currents after Xl, from 12k to 8k, and keeps its Z_lim
    // row although the limit is empty.
    ExpectRows({
        // The limit follows the variant: a fault current, or an impedance.
        {"F;4;0;5;gG;16;0.4;2.5k;0.35;650;0.30;0.15;3;1;",
         head + fuseRows + QStringList{"X#PR#L3Isc limit: 2.5kA", "X#PR#L3System: TN/TT"}},
        {"F;4;0;5;gG;16;0.4;2.5;0.35;650;0.30;0.15;2;1;",
         head + fuseRows + QStringList{"X#PR#L3Z_lim: 2.5#S258", "X#PR#L3System: TN/TT"}, "Orn"},
        // No fuse: no fuse or limit rows.
        {"F;4;0;5;#S272#S272#S272;;;;0.35;650;0.30;0.15;0;1;", head + QStringList{"X#PR#L3System: TN/TT"}},
        // No fuse type on a current-limit instrument: the impedance limit.
        {"F;4;7;5;;16;400m;2.5;",
         {"X#PR#L1#K304#Cb#AR#K000", "X#PR#L2Z: #S258", "X#PR#L3Isc: A", "X#PR#L3R: #S258", "X#PR#L3Xl: #S258",
          "X#PR#L3Rated current: 16", "X#PR#L3Trip time: 400m", "X#PR#L3Z_lim: 2.5#S258"}},
        {"F;4;3;1;;;;4.0;2.1%;;1.02k;0.98;",
         {"X#PR#L1#K304 dU#CR#AR#K020", "X#PR#L2dU: 2.1%", "X#PR#L3Isc: A", "X#PR#L3Z: 1.02k#S258",
          "X#PR#L3Zref: 0.98#S258", "X#PR#L3dU_lim: 4.0"}},
        {"F;4;2;0;;;;;1.5m;;;;12k;11k;10k;9k;8k;3;1;",
         {"X#PR#L1#K304: m#S258 L-L#Cb#AR#K023", "X#PR#L2Z: 1.5m#S258", "X#PR#L3Isc: A", "X#PR#L3R: #S258",
          "X#PR#L3Xl: #S258", "X#PR#L3Z_lim: #S258", "X#PR#L3IscMax3ph: 12kA", "X#PR#L3IscMin3ph: 11kA",
          "X#PR#L3IscMax2ph: 10kA", "X#PR#L3IscMin2ph: 9kA", "X#PR#L3IscStd: 8kA", "X#PR#L3System: TN/TT"}},
    });
}

TEST(LineImpedanceRows, SecondAndThirdSeries)
{
    const QStringList pair = {"X#PR#L1#K304 L1/N#Cb#AR#K000", "X#PR#L2Z: 0.5#S258", "X#PR#L3Isc: 460A"};
    // Under code 52 a limit of three #S272 tokens is still written, with its unit. The same tokens
    // in the fuse type field remove the fuse and limit rows under codes 4 and 53.
    const QStringList limit = {"X#PR#L3Isc limit: #S272#S272#S272A"};
    // The first two lines are identical; the three percentage rows appear for VELQ and not without
    // a variant. In the voltage drop line the limit comes from the later field 4%, and the 3.0 in
    // the usual limit place is dropped. Code 104 writes its limit ahead of the fuse rows and takes
    // the system from the last field, so 4 gives the 63 V text. A fuse type of *F turns impedance
    // into resistance and Z into R.
    ExpectRows({
        {"F;52;10;1;gG;16;0.4;#S272#S272#S272;0.5;460;4.0;2.1;0.48;",
         pair + fuseRows + limit +
             QStringList{"X#PR#L3Isc(0.38%): 4.0A", "X#PR#L3Isc(0.76%): 2.1A", "X#PR#L3Isc(1.15%): 0.48A"},
         "VELQ"},
        {"F;52;10;1;gG;16;0.4;#S272#S272#S272;0.5;460;4.0;2.1;0.48;", pair + fuseRows + limit},
        // Voltage drop: an empty fuse type still writes the fuse rows.
        {"F;52;1;0;;;;3.0;0.5;460;4%;2.5%;0.3;",
         {"X#PR#L1#K304 dU#Cb#AR#K023", "X#PR#L2dU: 2.5%", "X#PL#L3Fuse type: ", "X#PR#L3Rated current: ",
          "X#PR#L3Trip time: ", "X#PR#L3dU_lim: 4%", "X#PR#L3Isc: 460A", "X#PR#L3Z: 0.5#S258",
          "X#PR#L3Zref: 0.3#S258"},
         "BRISKOLD"},
        {"F;104;0;5;gG;16;0.4;2.5k;0.35;650;0.30;0.15;0;1;;;;1;",
         QStringList{"X#PR#L1Line impedance#Cb#AR#K000", "X#PR#L2Z: 0.35#S258", "X#PR#L3Isc: 650A",
                     "X#PL#L3Limit: 2.5kA"} + fuseRows + QStringList{"X#PR#L3System: TN/TT"}},
        {"F;104;0;5;*F;;;;;;;;2;1;;;;4;",
         {"X#PR#L1Line resistance#Cb#AR#K000", "X#PR#L2R: #S258", "X#PR#L3Isc: A",
          "X#PR#L3System: Reduced low voltage 63 V"}},
    });
}

TEST(LoopImpedanceRows, FirstSeries)
{
    const QStringList impedance = {"X#PR#L2Z: 0.52#S258", "X#PR#L3Isc: 442A", "X#PR#L3R: 0.50#S258",
                                   "X#PR#L3Xl: 0.21#S258"};
    // Code 5 has the system directly after the status, before the fuse type. In the standard test
    // the closing 440;430;230 gets no rows, while the milliohm test turns 12k;11k;10k;230 into
    // three currents and Ub. The RCD test reads 30;1667;50 as RCD, Rlim and Uc, in the places
    // where other tests hold fuse data. Status 6 leaves the title suffix without a final token.
    ExpectRows({
        {"F;5;0;5;1;gG;16;400m;2.73;0.52;1.2k;0.50;0.21;3;440;430;230;",
         {"X#PR#L1#K305#Cb#AR#K000", "X#PR#L2Z: 0.52#S258", "X#PR#L3Isc: 1.2kA", "X#PR#L3R: 0.50#S258",
          "X#PR#L3Xl: 0.21#S258", "X#PL#L3Test: Standard", "X#PL#L3Fuse type: gG", "X#PR#L3Rated current: 16",
          "X#PR#L3Trip time: 400m", "X#PR#L3Isc limit: 2.73A", "X#PR#L3System: TN/TT"}},
        // Milliohm test: no test kind, the short-circuit currents.
        {"F;5;2;5;1;gG;16;0.4;1.00;0.52;442;0.50;0.21;12k;11k;10k;230;3;",
         QStringList{"X#PR#L1#K305: m#S258 L-PE#Cb#AR#K000"} + impedance + fuseRows +
             QStringList{"X#PR#L3Isc limit: 1.00A", "X#PR#L3IscMaxLPE: 12kA", "X#PR#L3IscMinLPE: 11kA",
                         "X#PR#L3IscStd: 10kA", "X#PR#L3Ub: 230V", "X#PR#L3System: TN/TT"}},
        // VELQ: the Rs(RCD) test with the bare RCD current, no fuse rows.
        {"F;5;9;5;1;30;1667;50;70.0;",
         {"X#PR#L1#K305#Cb#AR#K000", "X#PR#L2Z: #S258", "X#PR#L3Isc: A", "X#PR#L3R: #S258", "X#PR#L3Xl: #S258",
          "X#PL#L3Test: Rs(RCD)", "X#PL#L3RCD: 30", "X#PL#L3Rlim: 1667#S258", "X#PL#L3Uc: 50V",
          "X#PR#L3System: TN/TT"},
         "VELQ"},
        // An unknown system: no impedance rows; a test without a name.
        {"F;5;15;6;255;gG;16;0.4;1.00;0.52;0.55;442;418;",
         QStringList{"X#PR#L1#K305#Cb#AR", "X#PL#L3Test: "} + fuseRows +
             QStringList{"X#PR#L3Isc limit: 1.00A", "X#PR#L3System: "}},
    });
}

TEST(LoopImpedanceRows, SecondAndThirdSeries)
{
    // With *F the line sends both resistances and then both currents, 0.52k;0.55;442k;418, but the
    // rows pair them as R1, Isc1, R2, Isc2. The fuse values and the limit of that line get no
    // rows. Code 53 ignores the R and Xl fields.
    ExpectRows({
        {"F;53;1;1;gG;16;0.4;1.00;0.52;1.2k;0.50;0.21;",
         QStringList{"X#PR#L1#K305#Cb#AR#K000", "X#PR#L2Z: 0.52#S258", "X#PR#L3Isc: 1.2kA"} + fuseRows +
             QStringList{"X#PR#L3Isc limit: 1.00A"}},
        {"F;53;2;2;gG;16;0.4;1.00;",
         QStringList{"X#PR#L1Zs(rcd)#CR#AR#K020", "X#PR#L2Z: #S258", "X#PR#L3Isc: A"} + fuseRows +
             QStringList{"X#PR#L3Z_lim: 1.00#S258"},
         "Orn"},
        {"F;53;13;3;#S272#S272#S272;;;1.00;", {"X#PR#L1Zs(rcd) L1/PE#CR#AR#K024", "X#PR#L2Z: #S258", "X#PR#L3Isc: A"},
         "VELQ"},
        {"F;105;0;5;1;gG;16;0.4;1.00;0.52;442;0.50;0.21;0;440;430;230;0;",
         QStringList{"X#PR#L1Loop impedance#Cb#AR#K000", "X#PR#L2Z: 0.52#S258", "X#PR#L3Isc: 442A",
                     "X#PL#L3Limit: 1.00A"} + fuseRows + QStringList{"X#PR#L3System: TN/TT"}},
        {"F;105;3;1;3;*F;16;0.4;1.00;0.52k;0.55;442k;418;",
         {"X#PR#L1Loop resistance#CR#AR#K020", "X#PR#L2R1: 0.52k#S258", "X#PR#L3Isc1: 442kA",
          "X#PR#L2R2: 0.55#S258", "X#PR#L3Isc2: 418A", "X#PR#L3System: Reduced low voltage 55 V"}},
    });
}

}
