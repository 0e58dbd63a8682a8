/*
 * Checks the display rows built from stored continuity records of codes 3, 103 and 56. Each case
 * gives ExpectRows one semicolon-separated line and the full list of rows wanted from it, plus a
 * variant name where the wording depends on one. The order of the rows is part of the expectation,
 * and so are fields that must not produce a row.
 */
#include "results/rows/RowsFromLine.h"

#include <gtest/gtest.h>

namespace {

TEST(ContinuityRows, FirstSeriesSubFunctionsAndVariants)
{
    // Shared by the first two cases, whose lines are identical and whose titles differ by NPE. The
    // last field, 3, becomes the 55 V system row, and the 0.05 before it gets no row.
    const QStringList polarity = {"X#PR#L2R: 0.1#S258", "X#PR#L3R+: 0.11#S258", "X#PR#L3R-: 0.09#S258",
                                  "X#PL#L3Limit: 0.2#S258", "X#PR#L3System: Reduced low voltage 55 V"};
    ExpectRows({
        {"F;3;1;5;0.2;0.1;0.11;0.09;2;;0.05;3;", QStringList{"X#PR#L1#K303: #K326 NPE#Cb#AR#K000"} + polarity},
        // These variants leave out the conductor names.
        {"F;3;1;5;0.2;0.1;0.11;0.09;2;;0.05;3;", QStringList{"X#PR#L1#K303: #K326#Cb#AR#K000"} + polarity, "BRISKOLD"},
        {"F;3;4;5;0.2;0.1;;;;;;1;",
         {"X#PR#L1#K303: #K325 LPE#Cb#AR#K000", "X#PR#L2R: 0.1#S258", "X#PL#L3Limit: 0.2#S258",
          "X#PR#L3System: TN/TT"}},
        // PE resistance: fuse current and contact voltage only with RpeMode "0".
        {"F;3;2;1;0;16;0.5;2.0;1.5;0.8;0.9;1;",
         {"X#PR#L1#K303: #K529#CR#AR#K020", "X#PR#L2Rpe: 0.8#S258", "X#PR#L2Earth resistance: 0.9#S258",
          "X#PR#L3Fuse_I: 16A", "X#PR#L3Uc: 0.5V", "X#PL#L3Limit: 2.0#S258",
          "X#PL#L3Earth resistance at main board: 1.5#S258", "X#PR#L3System: TN/TT"}},
        {"F;3;2;1;1;16;0.5;2.0;1.5;0.8;0.9;1;",
         {"X#PR#L1#K303: #K529#CR#AR#K020", "X#PR#L2Rpe: 0.8#S258", "X#PR#L2Earth resistance: 0.9#S258",
          "X#PL#L3Limit: 2.0#S258", "X#PL#L3Earth resistance at main board: 1.5#S258", "X#PR#L3System: TN/TT"}},
        {"F;3;5;0;1.6k;0.5;1.0;0.9;0.7;2;0.3;1;",
         {"X#PR#L1#K303:  R-PE(loop)#Cb#AR#K023", "X#PR#L2Rpe: 0.7#S258", "X#PR#L3RPEcal: 0.9#S258",
          "X#PR#L3Fuse_I: 1.6A", "X#PR#L3Uc: 0.5V", "X#PR#L3RPE_lim: 1.0#S258", "X#PR#L3System: TN/TT"}},
        // Without a fuse there is no PE limit row.
        {"F;3;5;0;#S272#S272#S272;0.5;1.0;0.9;0.7;2;0.3;1;",
         {"X#PR#L1#K303:  R-PE(loop)#Cb#AR#K023", "X#PR#L2Rpe: 0.7#S258", "X#PR#L3RPEcal: 0.9#S258",
          "X#PR#L3Fuse_I: #S272#S272#S272A", "X#PR#L3Uc: 0.5V", "X#PR#L3System: TN/TT"}},
    });
}

TEST(ContinuityRows, LaterSeries)
{
    // Status numbers are read per code: 1 gives #K000 under code 56 but #K020 under code 3, and 4
    // under code 103 adds no suffix. A limit of -.-- or of three #S272 tokens drops the limit row,
    // while 1.0 keeps it.
    ExpectRows({
        {"F;103;0;4;0.2;0.1;3;;;;0.05;2;",
         {"X#PR#L1Continuity", "X#PR#L2R: 0.1#S258", "X#PL#L3Limit: 0.2#S258", "X#PR#L3System: IT"}},
        // A first-series sub-function: the title holds only the status.
        {"F;103;2;5;;;;;;;;2;", {"X#PR#L1#Cb#AR#K000", "X#PR#L3System: IT"}},
        {"F;56;0;1;-.--;0.12;", {"X#PR#L1Continuity#Cb#AR#K000", "X#PR#L2R: 0.12#S258"}},
        {"F;56;1;2;1.0;0.12;0.11;0.13;",
         {"X#PR#L1Low-ohm resistance#CR#AR#K020", "X#PR#L2R: 0.12#S258", "X#PR#L3R+: 0.11#S258",
          "X#PR#L3R-: 0.13#S258", "X#PL#L3Limit: 1.0#S258"}},
        {"F;56;0;1;#S272#S272#S272;0.12;", {"X#PR#L1Continuity#Cb#AR#K000", "X#PR#L2R: 0.12#S258"}},
    });
}

}
