/*
 * Checks the rows of insulation records with codes 2, 18, 102, 55 and 116. ExpectRows gets each
 * stored line with its complete expected list, so a missing, extra or misplaced row counts as a
 * difference. The cases mainly fix how resistances are matched with their measured voltages and
 * where each code keeps its limit, test voltage and system.
 */
#include "results/rows/RowsFromLine.h"

#include <gtest/gtest.h>

namespace {

TEST(InsulationRows, FirstSeriesAndModes)
{
    // Code 2 sends three resistances and then three voltages, so 10M belongs with 501 and 20M with
    // 502. Code 18 changes layout by mode: mode 0 inserts a sub-function number and then follows
    // code 2, while mode 2 alternates them as 5M;500;6M;501. Modes 1 and 2 start with the limit
    // and have no Uiso row.
    ExpectRows({
        {"F;2;3;1;500;1M;10M;20M;30M;501;502;503;2;",
         {"X#PR#L1#K302: #K323#CR#AR#K020", "X#PR#L2Rln: 10M#S258  Um: 501V", "X#PR#L2Rlpe: 20M#S258  Um: 502V",
          "X#PR#L2Rnpe: 30M#S258  Um: 503V", "X#PL#L3Uiso: 500V", "X#PL#L3Limit: 1M#S258", "X#PR#L3System: IT"}},
        {"F;2;9;1;500;1M;10M;20M;30M;510;511;512;3;",
         {"X#PR#L1#K302: #K592#CR#AR#K020", "X#PR#L2R12: 10M#S258  Um: 510V", "X#PR#L2R13: 20M#S258  Um: 511V",
          "X#PR#L2R23: 30M#S258  Um: 512V", "X#PL#L3Uiso: 500V", "X#PL#L3Limit: 1M#S258",
          "X#PR#L3System: Reduced low voltage 55 V"}},
        // A later-series pair: no sub-function text and no resistance row.
        {"F;2;11;0;500;1M;99M;501;",
         {"X#PR#L1#K302: #Cb#AR#K023", "X#PL#L3Uiso: 500V", "X#PL#L3Limit: 1M#S258"}},
        {"F;18;1;1;1M;200k;250;1;x;x;x;x;x;x;",
         {"X#PR#L1#K318: #K576#CR#AR#K020", "X#PR#L2R: 200k#S258  Um: 250V", "X#PL#L3Limit: 1M#S258",
          "X#PR#L3System: TN/TT"}},
        {"F;18;0;0;3;500;1M;10M;20M;30M;501;502;503;2;",
         {"X#PR#L1#K318: #K555  #K323#Cb#AR#K023", "X#PR#L2Rln: 10M#S258  Um: 501V",
          "X#PR#L2Rlpe: 20M#S258  Um: 502V", "X#PR#L2Rnpe: 30M#S258  Um: 503V", "X#PL#L3Uiso: 500V",
          "X#PL#L3Limit: 1M#S258", "X#PR#L3System: IT"}},
        {"F;18;2;2;1M;5M;500;6M;501;1;",
         {"X#PR#L1#K318: #K577#CR#AR#K024", "X#PR#L2Rlpe: 5M#S258  Um: 500V", "X#PR#L2Rnpe: 6M#S258  Um: 501V",
          "X#PL#L3Limit: 1M#S258", "X#PR#L3System: TN/TT"}},
    });
}

TEST(InsulationRows, LaterSeriesPairsAndDiagnostics)
{
    // A value such as >550M is passed on as text with its sign. Code 55 writes DAR, PI and R60 at
    // level 2 when they are sent, and the shorter line gets none of them. Code 116 ignores the
    // field after the code and sends Uiso after PI, although its row comes before R60.
    ExpectRows({
        {"F;102;0;5;500;1.00M;>550M;520;1;;;;2;",
         {"X#PR#L1Insulation resistance#Cb#AR#K000", "X#PR#L2R: >550M#S258  Um: 520V", "X#PL#L3Uiso: 500V",
          "X#PL#L3Limit: 1.00M#S258", "X#PR#L3System: IT"}},
        {"F;102;25;0;500;1M;#S272#S272#S272;501;;;;;1;",
         {"X#PR#L1Insulation resistance L3/PE#Cb#AR#K023", "X#PR#L2R: #S272#S272#S272#S258  Um: 501V",
          "X#PL#L3Uiso: 500V", "X#PL#L3Limit: 1M#S258", "X#PR#L3System: TN/TT"}},
        // PV insulation: no limit row for "-", the ratios without units, no System row.
        {"F;55;6;1;1000;---;>999M;1010;1.5;2.1;800M;",
         {"X#PR#L1Insulation PV+#Cb#AR#K000", "X#PR#L2R: >999M#S258  Um: 1010V", "X#PL#L3Uiso: 1000V",
          "X#PL#L2DAR: 1.5", "X#PL#L2PI: 2.1", "X#PL#L2R60: 800M#S258"}},
        {"F;55;0;1;500;#S272#S272#S272;12M;510;",
         {"X#PR#L1Insulation resistance#Cb#AR#K000", "X#PR#L2R: 12M#S258  Um: 510V", "X#PL#L3Uiso: 500V"}},
        // Diagnostic test: status 3 has no suffix; R60, DAR, PI at level 3.
        {"F;116;anything;3;5.5G;1000;6G;1.4;2.0;1000;1;",
         {"X#PR#L1Diagnostic insulation test", "X#PR#L2R: 5.5G#S258  Um: 1000V", "X#PL#L3Uiso: 1000V",
          "X#PL#L3R60: 6G#S258", "X#PL#L3DAR: 1.4", "X#PL#L3PI: 2.0", "X#PR#L3System: TN/TT"}},
    });
}

}
