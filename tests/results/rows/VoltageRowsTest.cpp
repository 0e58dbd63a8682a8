/*
 * Checks the rows made from single stored lines of voltage, phase sequence, clamp current and
 * illuminance records. Each entry gives ExpectRows a line, the complete rows expected from it and,
 * where the wording depends on it, a market variant.
 */
#include "results/rows/RowsFromLine.h"

#include <gtest/gtest.h>

namespace {

TEST(VoltageRows, PhaseSequenceAndSystems)
{
    // Shared by the first two entries, whose stored line is the same, so that only the title may
    // change with the variant.
    const QStringList single = {"X#PR#L2Uln: 230V", "X#PR#L2Ulpe: 229V", "X#PR#L2Unpe: 1V", "X#PR#L2f: 50.0Hz",
                                "X#PR#L3System: TN/TT"};
    // A "-.--" voltage loses its row, yet a missing frequency keeps "f: Hz". The sequence number
    // reads differently by code: 2 gives 3.2.1 under code 1 but 2.1.3 under code 101. System
    // number 255 leaves the system name empty.
    ExpectRows({
        // The title always shows the pass text; its wording follows the variant.
        {"F;1;0;1;1;0;0;230;229;1;50.0;", QStringList{"X#PR#L1#K301/PHASE SEQ.#AR#K000"} + single, "ORN"},
        {"F;1;0;1;1;0;0;230;229;1;50.0;", QStringList{"X#PR#L1#K301 #K345 #S257#AR#K000"} + single},
        {"F;1;0;0;255;0;2;400;401;402;",
         {"X#PR#L1#K301 #K345 #S257#AR#K000", "X#PR#L2U21: 400V", "X#PR#L2U31: 401V", "X#PR#L2U32: 402V",
          "X#PR#L2f: Hz", "X#PR#L2#S257: 3.2.1", "X#PR#L3System: "}},
        {"F;101;0;2;1;3;0;400;231;232;50;",
         {"X#PR#L1Voltage", "X#PR#L2U21: 400V", "X#PR#L2U1pe: 231V", "X#PR#L2U2pe: 232V", "X#PR#L2f: 50Hz",
          "X#PR#L3System: Reduced low voltage 55 V"}},
        // Only the third series' sequence title carries a status; it reports 2.1.3.
        {"F;101;0;5;1;0;2;", {"X#PR#L1Phase rotation#Cb#AR#K000", "X#PR#L2Ph: 2.1.3", "X#PR#L3System: TN/TT"}},
        {"F;51;0;2;2;0;400;-.--;401;50;", {"X#PR#L1Voltage", "X#PR#L2U12: 400V", "X#PR#L2U2pe: 401V", "X#PR#L2f: 50Hz"}},
        {"F;51;0;1;1;0;230;-.--;-.--;50;", {"X#PR#L1Voltage", "X#PR#L2Uln: 230V", "X#PR#L2f: 50Hz"}},
        {"F;51;0;1;1;1;400;401;402;50;",
         {"X#PR#L1Voltage", "X#PR#L2U12: 400V", "X#PR#L2U13: 401V", "X#PR#L2U23: 402V", "X#PR#L2f: 50Hz",
          "X#PR#L2#S257: 1.2.3"}},
    });
}

TEST(VoltageRows, CurrentClampsAndIlluminance)
{
    // The limit is stored before the measured value but shown after it: "10.0;12.5m" gives I:
    // 12.5mA, then Limit: 10.0A. A prefix stored with the number, such as m or k, runs straight
    // into the unit.
    ExpectRows({
        {"F;9;x;1;10.0;12.5m;2;",
         {"X#PR#L1#K309#CR#AR#K020", "X#PR#L2I: 12.5mA", "X#PL#L3Limit: 10.0A", "X#PR#L3System: IT"}},
        {"F;109;;6;10.0;3;2;", {"X#PR#L1Current#Cb#AR", "X#PR#L2I: 3A", "X#PL#L3Limit: 10.0A", "X#PR#L3System: IT"}},
        // Empty clamp currents count as measured; a "-" limit has no row.
        {"F;58;0;1;---;3.2k;", {"X#PR#L1#K309  C1,C2#Cb#AR#K000", "X#PR#L2I: 3.2kA"}},
        {"F;58;4;2;12.5m;-;", {"X#PR#L1#K309  C1#CR#AR#K020", "X#PR#L2I: 12.5mA"}},
        {"F;13;0;5;100;350;1;",
         {"X#PR#L1#K313#Cb#AR#K000", "X#PR#L2E: 350lux", "X#PL#L3Limit: 100lux", "X#PR#L3System: TN/TT"}},
        // An empty limit keeps its row with the unit alone.
        {"F;113;any;0;;350;1;",
         {"X#PR#L1Illuminance#Cb#AR#K023", "X#PR#L2E: 350lux", "X#PL#L3Limit: lux", "X#PR#L3System: TN/TT"}},
    });
}

}
