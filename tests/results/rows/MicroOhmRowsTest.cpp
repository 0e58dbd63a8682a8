#include "results/rows/RowsFromLine.h"

#include <gtest/gtest.h>

namespace {

TEST(MicroOhmRows, ResistanceModes)
{
    ExpectRows({
        // Extended record: every optional row present, HIGH suffix, the mode as sent.
        {"F;80;0;4;x;1.2m;2.4m;10;2m;100;5s;a;b;1.1m;1.3m;21;20;Extended;",
         {"X#PR#L1Resistance#Cb#ARHIGH", "X#PR#L2Rx: 1.2m#S258", "X#PR#L2R+: 1.1m#S258", "X#PR#L2R-: 1.3m#S258",
          "X#PR#L2Ux: 2.4mV", "X#PR#L2Ix: 10A", "X#PR#L2Amb: 21°C", "X#PR#L2Ref: 20°C", "X#PR#L3Range: 2m#S258",
          "X#PR#L3Test current: 100A", "X#PR#L3Duration: 5s", "X#PR#L3Mode: Extended"}},
        // Extended record with its optional values empty.
        {"F;80;0;2;;1.2m;;10;2m;100;;;;;;;;;",
         {"X#PR#L1Resistance#CR#AR#K020", "X#PR#L2Rx: 1.2m#S258", "X#PR#L2Ix: 10A", "X#PR#L3Range: 2m#S258",
          "X#PR#L3Test current: 100A"}},
        // Continuous mode: LOW suffix and the mode's own text.
        {"F;80;2;5;1.1m;1.2m;1.0m;10;10;x;y;",
         {"X#PR#L1Resistance#Cb#ARLOW", "X#PR#L2Rx: 1.1m#S258", "X#PR#L2R+: 1.2m#S258", "X#PR#L2R-: 1.0m#S258",
          "X#PR#L2Ix: 10A", "X#PR#L3Test current: 10A", "X#PR#L3Mode: Continuous"}},
        // Inductive mode: no polarity pair even when sent.
        {"F;80;3;1;1m;2m;3m;10;10;",
         {"X#PR#L1Resistance#Cb#AR#K000", "X#PR#L2Rx: 1m#S258", "X#PR#L2Ix: 10A", "X#PR#L3Test current: 10A",
          "X#PR#L3Mode: Inductive"}},
    });
}

TEST(MicroOhmRows, VoltageAndTouchVoltages)
{
    ExpectRows({
        {"F;81;x;5;230;50;", {"X#PR#L1Voltage#Cb#ARLOW", "X#PR#L2U: 230V", "X#PR#L2f: 50Hz"}},
        {"F;81;x;1;230;;", {"X#PR#L1Voltage#Cb#AR#K000", "X#PR#L2U: 230V"}},
        {"F;71;x;1;y;10;10;9.8;-.--;50;12.3;24;",
         {"X#PR#L1Contact voltage#Cb#AR#K000", "X#PR#L2U: 12.3V", "X#PR#L2Um: 24V", "X#PR#L3Igen: 9.8A",
          "X#PR#L3Iflt: 10A", "X#PR#L3Rinp: -#S258", "X#PR#L3Ulim: 50V"}},
        // A generator current of three blank symbols shows the set current instead.
        {"F;72;x;0;y;1;2;#S272#S272#S272;4k;5;6;7;",
         {"X#PR#L1Step voltage#Cb#AR#K023", "X#PR#L2U: 6V", "X#PR#L2Um: 7V", "X#PR#L3Iset: 2A", "X#PR#L3Iflt: 1A",
          "X#PR#L3Rinp: 4k#S258", "X#PR#L3Ulim: 5V"}},
        // An empty generator current is still shown, empty.
        {"F;72;x;3;y;1;2;;4k;5;6;7;",
         {"X#PR#L1Step voltage#CR#AR#K024", "X#PR#L2U: 6V", "X#PR#L2Um: 7V", "X#PR#L3Igen: A", "X#PR#L3Iflt: 1A",
          "X#PR#L3Rinp: 4k#S258", "X#PR#L3Ulim: 5V"}},
    });
}

}
