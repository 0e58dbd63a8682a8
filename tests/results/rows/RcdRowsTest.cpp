// Rows of the RCD test record (codes 6, 54, 106), from stored lines of the
// decoding corpus.

#include "results/rows/RowCases.h"

#include <gtest/gtest.h>

namespace {

TEST(RcdRows, FirstSeries)
{
    ExpectRowLines({
        // Trip time without a phase: numbered test name, then t, Uc, Idn, type, multiplier, limit, system.
        {"F;6;0;5;1;30m;AC;x1;50;25.3m;12.1;!",
         {"X#PR#L1#K538: #K335#Cb#AR#K000", "X#PR#L2t: 25.3ms", "X#PR#L3Uc: 12.1V", "X#PR#L3Idn: 30mA",
          "X#PR#L3RCD type: AC", "X#PR#L3Multiplier: x1", "X#PR#L3Ulim: 50V", "X#PR#L3System: TN/TT"}},
        // A test at a phase has no name and no rows of its own under code 6.
        {"F;6;16;1;2;30m;A;50;21.3m;5.2;28.1m;",
         {"X#PR#L1#K538: #CR#AR#K020", "X#PR#L3Ulim: 50V", "X#PR#L3System: IT"}},
        {"F;6;10;5;3;30m;AC;50;12.1;1.2k;13.0;1.3k;",
         {"X#PR#L1#K538: #Cb#AR#K000", "X#PR#L3Ulim: 50V", "X#PR#L3System: Reduced low voltage 55 V"}},
        // Contact voltage, single loop with its resistance limit; no system: no System row.
        {"F;6;3;5;1;30m;AC;50;12.1;1.2k;1667;x;",
         {"X#PR#L1#K538: #K338#Cb#AR#K000", "X#PR#L2Uc: 12.1V", "X#PR#L3Rl: 1.2k#S258", "X#PR#L3Rmax: 1667#S258",
          "X#PR#L3Idn: 30mA", "X#PR#L3RCD type: AC", "X#PR#L3Ulim: 50V", "X#PR#L3System: TN/TT"}},
        {"F;6;3;5;0;30m;AC;50;12.1;1.2k;1667;x;",
         {"X#PR#L1#K538: #K338#Cb#AR#K000", "X#PR#L3Idn: 30mA", "X#PR#L3RCD type: AC", "X#PR#L3Ulim: 50V"}},
        // Automatic: half-current times first, 2 x times for every variant; a type text
        // naming no type number gives rows without symbol and colon.
        {"F;6;2;5;1;30m;AC;50;10m;12m;20m;22m;5m;6m;4.5;40m;41m;",
         {"X#PR#L1#K538: #K337#Cb#AR#K000", "X#PR#L2t10ms", "X#PR#L2t12ms", "X#PR#L2t20ms", "X#PR#L2t22ms",
          "X#PR#L2t40ms", "X#PR#L2t41ms", "X#PR#L2t5ms", "X#PR#L2t6ms", "X#PR#L3Uc: 4.5V", "X#PR#L3Idn: 30mA",
          "X#PR#L3RCD type: AC", "X#PR#L3Ulim: 50V", "X#PR#L3System: TN/TT"}},
        // Two type numbers give two symbols; code 6 knows only 318, 319 and 323; empty times have no row.
        {"F;6;2;5;1;30m;#S319#S323 300;50;10m;12m;20m;;5m;6m;4.5;",
         {"X#PR#L1#K538: #K337#Cb#AR#K000", "X#PR#L2t#S306: #S324: 10ms", "X#PR#L2t#S307: #S325: 12ms",
          "X#PR#L2t#S310: #S326: 20ms", "X#PR#L2t#S314: #S328: 5ms", "X#PR#L2t#S315: #S329: 6ms",
          "X#PR#L3Uc: 4.5V", "X#PR#L3Idn: 30mA", "X#PR#L3RCD type: #S319#S323 300", "X#PR#L3Ulim: 50V",
          "X#PR#L3System: TN/TT"}},
        // Status 3 has no suffix.
        {"F;6;1;3;1;30m;A;50;21.3m;5.2;28.1m;",
         {"X#PR#L1#K538: #K336", "X#PR#L2I: 21.3mA", "X#PR#L3Uci: 5.2V", "X#PR#L3t: 28.1ms", "X#PR#L3Idn: 30mA",
          "X#PR#L3RCD type: A", "X#PR#L3Ulim: 50V", "X#PR#L3System: TN/TT"}},
    });
}

TEST(RcdRows, SecondSeries)
{
    ExpectRowLines({
        {"F;54;1;1;30m;AC;x1;50;25.3m;12.1;!",
         {"X#PR#L1RCD trip time#Cb#AR#K000", "X#PR#L2t: 25.3ms", "X#PR#L3Uc: 12.1V", "X#PR#L3Idn: 30mA",
          "X#PR#L3RCD type: AC", "X#PR#L3Multiplier: x1", "X#PR#L3Ulim: 50V"}},
        {"F;54;4;3;30m;AC;50;12.1;1.2k;1667;x;",
         {"X#PR#L1RCD contact voltage#CR#AR#K024", "X#PR#L2Uc: 12.1V", "X#PR#L3Rl: 1.2k#S258",
          "X#PR#L3Rmax: 1667#S258", "X#PR#L3Idn: 30mA", "X#PR#L3RCD type: AC", "X#PR#L3Ulim: 50V"}},
        // Automatic: 300 or 318 is type AC; trip currents carry the ramp symbol; 2 x rows
        // only for the variants that measure them.
        {"F;54;3;1;30m;#S318;50;20m;22m;5m;6m;10m;12m;25m;26m;4.5;x;y;",
         {"X#PR#L1RCD auto test#Cb#AR#K000", "X#PR#L2t#S308: 20ms", "X#PR#L2t#S309: 22ms", "X#PR#L2t#S312: 5ms",
          "X#PR#L2t#S313: 6ms", "X#PR#L2t#S304: 10ms", "X#PR#L2t#S305: 12ms", "X#PR#L2I#S320#S375: 25mA",
          "X#PR#L2I#S320#S376: 26mA", "X#PR#L3Uc: 4.5V", "X#PR#L3Idn: 30mA", "X#PR#L3RCD type: #S318",
          "X#PR#L3Ulim: 50V"}},
        {"F;54;19;1;30m;300;50;20m;22m;40m;41m;5m;6m;10m;12m;25m;26m;4.5;",
         {"X#PR#L1RCD auto test L1/PE#Cb#AR#K000", "X#PR#L2t#S308: 20ms", "X#PR#L2t#S309: 22ms",
          "X#PR#L2t#S356: 40ms", "X#PR#L2t#S357: 41ms", "X#PR#L2t#S312: 5ms", "X#PR#L2t#S313: 6ms",
          "X#PR#L2t#S304: 10ms", "X#PR#L2t#S305: 12ms", "X#PR#L2I#S320#S375: 25mA", "X#PR#L2I#S320#S376: 26mA",
          "X#PR#L3Uc: 4.5V", "X#PR#L3Idn: 30mA", "X#PR#L3RCD type: 300", "X#PR#L3Ulim: 50V"},
         {"TALVORINE", 2}},
        {"F;54;19;1;30m;300;50;20m;22m;40m;41m;5m;6m;10m;12m;25m;26m;4.5;",
         {"X#PR#L1RCD auto test L1/PE#Cb#AR#K000", "X#PR#L2t#S308: 20ms", "X#PR#L2t#S309: 22ms",
          "X#PR#L2t#S312: 5ms", "X#PR#L2t#S313: 6ms", "X#PR#L2t#S304: 10ms", "X#PR#L2t#S305: 12ms",
          "X#PR#L2I#S320#S375: 25mA", "X#PR#L2I#S320#S376: 26mA", "X#PR#L3Uc: 4.5V", "X#PR#L3Idn: 30mA",
          "X#PR#L3RCD type: 300", "X#PR#L3Ulim: 50V"},
         {"ORNX", 2}},
    });
}

// The ramp shows the contact voltage at the trip current while the contact
// voltage stays below its limit: compared as numbers when both are numbers.
TEST(RcdRows, SecondSeriesRampComparesContactVoltageWithLimit)
{
    const QStringList below = {"X#PR#L1RCD trip current #S320#CR#AR#K020", "X#PR#L2I: 21.3mA", "X#PR#L3Uci: 5.2V",
                               "X#PR#L3t: 28.1ms", "X#PR#L3Idn: 30mA", "X#PR#L3RCD type: A", "X#PR#L3Ulim: 50V"};
    const auto above = [](const QString &uc) {
        return QStringList{"X#PR#L1RCD trip current #S320#CR#AR#K020", "X#PR#L2I: 21.3mA", "X#PR#L3Uc: " + uc + "V",
                           "X#PR#L3Idn: 30mA", "X#PR#L3RCD type: A", "X#PR#L3Ulim: 50V"};
    };
    ExpectRowLines({
        {"F;54;2;2;30m;A;50;21.3m;5.2;28.1m;12.1;", below},
        {"F;54;2;2;30m;A;50;21.3m;5.2;28.1m;9.5;", below},  // as texts 9.5 would sort after 50
        {"F;54;2;2;30m;A;50;21.3m;5.2;28.1m;55.0;", above("55.0")},
        {"F;54;2;2;30m;A;50;21.3m;5.2;28.1m;50;", above("50")},
        {"F;54;2;2;30m;A;50;21.3m;5.2;28.1m;>99;", above(">99")},  // no number: compared as texts
    });
}

TEST(RcdRows, ThirdSeries)
{
    ExpectRowLines({
        {"F;106;13;1;1;30m;AC;x5;50;25.3m;12.1;!1A2B",
         {"X#PR#L1RCD trip time L1/PE#CR#AR#K020", "X#PR#L2t: 25.3ms", "X#PR#L3Uc: 12.1V", "X#PR#L3Idn: 30mA",
          "X#PR#L3Multiplier: x5", "X#PR#L3RCD type: AC", "X#PR#L3System: TN/TT"}},
        {"F;106;1;5;1;30m;A;50;21.3m;5.2;28.1m;",
         {"X#PR#L1RCD trip current #S320#Cb#AR#K000", "X#PR#L2I: 21.3mA", "X#PR#L3Uci: 5.2V", "X#PR#L3tI: 28.1ms",
          "X#PR#L3Idn: 30mA", "X#PR#L3RCD type: A", "X#PR#L3System: TN/TT"}},
        // Automatic: numbered times, the 2 x times are not shown.
        {"F;106;2;5;1;30m;AC;50;10m;12m;20m;22m;5m;6m;4.5;40m;41m;",
         {"X#PR#L1RCD auto test#Cb#AR#K000", "X#PR#L2t1: 10ms", "X#PR#L2t2: 12ms", "X#PR#L2t3: 20ms",
          "X#PR#L2t4: 22ms", "X#PR#L2t5: 5ms", "X#PR#L2t6: 6ms", "X#PR#L3Uc: 4.5V", "X#PR#L3Idn: 30mA",
          "X#PR#L3RCD type: AC", "X#PR#L3System: TN/TT"}},
        // Contact voltage: empty resistance limit has no row; two loops for systems 3 to 5.
        {"F;106;3;5;1;30m;AC;50;12.1;1.2k;;",
         {"X#PR#L1RCD contact voltage#Cb#AR#K000", "X#PR#L2Uc: 12.1V", "X#PR#L3Rl: 1.2k#S258", "X#PR#L3Ulim: 50V",
          "X#PR#L3Idn: 30mA", "X#PR#L3RCD type: AC", "X#PR#L3System: TN/TT"}},
        {"F;106;3;5;1;30m;AC;50;12.1;1.2k;1667;",
         {"X#PR#L1RCD contact voltage#Cb#AR#K000", "X#PR#L2Uc: 12.1V", "X#PR#L3Rl: 1.2k#S258", "X#PR#L3Ulim: 50V",
          "X#PR#L3Rlim: 1667#S258", "X#PR#L3Idn: 30mA", "X#PR#L3RCD type: AC", "X#PR#L3System: TN/TT"}},
        {"F;106;10;4;3;30m;AC;50;12.1;1.2k;13.0;1.3k;",
         {"X#PR#L1RCD contact voltage L1/PE", "X#PR#L2Uc1: 12.1V", "X#PR#L2Uc2: 13.0V", "X#PR#L3Rl1: 1.2k#S258",
          "X#PR#L3Rl2: 1.3k#S258", "X#PR#L3Ulim: 50V", "X#PR#L3Idn: 30mA", "X#PR#L3RCD type: AC",
          "X#PR#L3System: Reduced low voltage 55 V"}},
        // System reported as "255": the System row without a system text.
        {"F;106;3;6;255;30m;AC;50;12.1;1.2k;1667;",
         {"X#PR#L1RCD contact voltage#Cb#AR", "X#PR#L3Idn: 30mA", "X#PR#L3RCD type: AC", "X#PR#L3System: "}},
    });
}

}
