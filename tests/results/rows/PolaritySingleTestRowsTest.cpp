// Rows of the polarity, connection, fault-loop and loop earth resistance
// records (codes 19, 26, 20, 21, 29) and of the varistor, touch-voltage,
// neutral, PE, Zs and socket records (codes 28, 41, 33, 35, 40, 42, 64), from
// stored lines of the decoding corpus.

#include "results/rows/RowCases.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(PolarityLoopRows, PolarityAndConnection)
{
    // For the resistance form of code 19, the field after the value names the conductor pair: 1
    // gives Rlpe, while 7 falls back to plain R. The voltage form has no such field, so its 255 is
    // already the system. Code 20 sends Rln, Rlpe, Rnpe but writes Rln last, and its limits are
    // reordered the same way: 1.0;1.1;1.2 ends with Rln_lim 1.0. The code 19 cases pass
    // WideTable() because they expect the long title in one row.
    ExpectRowLines({
        {"F;19;3;5;0.45;1;1;",
         {"X#PR#L1#K319: Resistance of the selected conductor pair#Cb#AR#K000", "X#PR#L2Rlpe: 0.45#S258",
          "X#PR#L3System: TN/TT"},
         WideTable()},
        {"F;19;3;5;0.45;7;",
         {"X#PR#L1#K319: Resistance of the selected conductor pair#Cb#AR#K000", "X#PR#L2R: 0.45#S258"},
         WideTable()},
        {"F;19;5;1;230;255;",
         {"X#PR#L1#K319: Voltage between line and protective conductors#CR#AR#K020", "X#PR#L2U: 230V",
          "X#PR#L3System: "},
         WideTable()},
        {"F;26;x;5;0.3;1;x;", {"X#PR#L1#K526#Cb#AR#K000", "X#PR#L2R: 0.3#S258", "X#PR#L3System: TN/TT"}},
        {"F;20;2;5;0.3;0;1;a;b;c;d;", {"X#PR#L1#K520: #K574#Cb#AR#K000", "X#PR#L2Rln: 0.3#S258",
                                       "X#PR#L3System: TN/TT"}},
        {"F;20;4;5;0.3;0.4;0.5;2;x;",
         {"X#PR#L1#K549: General#Cb#AR#K000", "X#PR#L2Rlpe: 0.4#S258", "X#PR#L2Rnpe: 0.5#S258", "X#PR#L2Rln: 0.3#S258",
          "X#PR#L3System: IT"}},
        {"F;20;5;1;0.3;0.4;0.5;1.0;1.1;1.2;3;",
         {"X#PR#L1#K549: Switch ON#CR#AR#K020", "X#PR#L2Rlpe: 0.4#S258", "X#PR#L2Rnpe: 0.5#S258",
          "X#PR#L2Rln: 0.3#S258", "X#PR#L3Rlpe_lim: 1.1#S258", "X#PR#L3Rnpe_lim: 1.2#S258",
          "X#PR#L3Rln_lim: 1.0#S258", "X#PR#L3System: Reduced low voltage 55 V"}},
        {"F;29;x;6;1.5;2;", {"X#PR#L1#K529: #Cb#AR", "X#PR#L2Re: 1.5#S258", "X#PR#L3System: IT"}},
    });
}

// In a narrow table the polarity title goes on under itself: the status only
// on the first line, the further lines indented by the width of "Polarity".
TEST(PolarityLoopRows, PolarityTitleWrapsToTheTable)
{
    // This is the voltage line from the test above, laid out with a panel width of 420 so that its
    // title no longer fits in one row.
    LinesDocument narrow;
    narrow.wrap.panelWidth = 420;
    const QStringList rows = RowsFromLines({"F;19;5;1;230;255;"}, narrow);
    ASSERT_GE(rows.size(), 4);
    // The last two rows are the voltage and the system, so everything before them belongs to the
    // title. The minimum of four rows checked above leaves at least two title rows, without which
    // the loop would check nothing.
    const qsizetype titleRows = rows.size() - 2;
    ASSERT_GT(titleRows, 1);
    EXPECT_TRUE(rows[0].startsWith("X#PR#L1#K319: "));
    EXPECT_TRUE(rows[0].endsWith("#CR#AR#K020"));
    // Removes the suffix by length, not by content, so it relies on the check just above. What
    // remains is the start of the title, to which the loop adds the other pieces.
    QString title = rows[0].chopped(QStringLiteral("#CR#AR#K020").size());
    for (qsizetype i = 1; i < titleRows; ++i) {
        EXPECT_TRUE(rows[i].startsWith("X#PR#L2        ")) << rows[i].toStdString();
        EXPECT_FALSE(rows[i].contains("#K020"));
        // Fifteen characters are cut: seven for X#PR#L2 and eight for the spaces that match the
        // width of Polarity. If the indent changes, this number has to change with it.
        title += ' ' + rows[i].mid(15);
    }
    // Joining adds one space per piece, and simplified() reduces runs of whitespace to one. The
    // comparison therefore holds wherever the title was split, as long as no word is lost,
    // repeated or broken.
    EXPECT_EQ(title.simplified(), "X#PR#L1#K319: Voltage between line and protective conductors");
    EXPECT_EQ(rows.mid(titleRows), QStringList({"X#PR#L2U: 230V", "X#PR#L3System: "}));
}

TEST(PolarityLoopRows, FaultLoop)
{
    // The system comes right after the status, though its row is last. In the resistance method
    // the device number 4 (Fuse) is followed by two cross-sections, the rated current, the limit
    // 0.8 and the result 0.6. The impedance method puts an RCD flag before the device, and the 0.4
    // after the rated current gets no row. With the flag at 0 the line still sends 0.9 and 0.8,
    // but Z1 and Z2 are left out.
    ExpectRowLines({
        {"F;21;0;5;1;4;2.5;1.5;16;0.8;0.6;x;",
         {"X#PR#L1#K521: Resistance method#Cb#AR#K000", "X#PR#L2R: 0.6#S258", "X#PR#L3Protective device: Fuse",
          "X#PR#L3Limit from protective device: ", "X#PR#L3  Cross-section line conductor: 2.5mm2",
          "X#PR#L3  Cross-section protective conductor: 1.5mm2", "X#PR#L3  Rated current: 16A",
          "X#PR#L3  Rphe_lim: 0.8#S258", "X#PR#L3System: TN/TT"}},
        {"F;21;1;1;3;1;1;16;0.4;1.2;0.9;0.8;",
         {"X#PR#L1#K521: Impedance method#CR#AR#K020", "X#PR#L2Z1: 0.9#S258", "X#PR#L2Z2: 0.8#S258",
          "X#PR#L3RCD: YES", "X#PR#L3Protective device: B", "X#PR#L3  Rated current: 16A",
          "X#PR#L3  Zphe_lim:  1.2#S258", "X#PR#L3System: Reduced low voltage 55 V"}},
        {"F;21;1;1;0;0;2;16;0.4;1.2;0.9;0.8;",
         {"X#PR#L1#K521: Impedance method#CR#AR#K020", "X#PR#L3RCD: NO", "X#PR#L3Protective device: C",
          "X#PR#L3  Rated current: 16A", "X#PR#L3  Zphe_lim:  1.2#S258"}},
    });
}

TEST(SingleTestRows, VaristorTouchVoltageAndNeutral)
{
    // Limits lead in these lines but follow the measured values in the rows. Code 28 has 40m
    // between the limits and the voltage; code 41 lacks that field, so everything after 400 moves
    // up by one. Code 33 writes its limit without a unit and omits it for "-". Status 1 is #K020
    // under code 35 but #K000 under code 41.
    ExpectRowLines({
        {"F;28;x;5;300;400;40m;350;240;1;",
         {"X#PR#L1#K528: #Cb#AR#K000", "X#PR#L2U: 350V", "X#PR#L2Uac: 240V", "X#PR#L3Lo lim: 300V",
          "X#PR#L3Hi lim: 400V", "X#PR#L3It: 40mA", "X#PR#L3System: TN/TT"}},
        // Code 41 has no test current.
        {"F;41;x;1;300;400;350k;240;2;",
         {"X#PR#L1#K528: #Cb#AR#K000", "X#PR#L2U: 350kV", "X#PR#L2Uac: 240V", "X#PR#L3Lo lim: 300V",
          "X#PR#L3Hi lim: 400V", "X#PR#L3System: IT"}},
        {"F;33;x;5;50;1.2;3.4;2;",
         {"X#PR#L1#K533: #Cb#AR#K000", "X#PR#L2Udc: 1.2V", "X#PR#L2Uac: 3.4V", "X#PL#L3Limit: 50",
          "X#PR#L3System: IT"}},
        {"F;33;x;5;-;1.2;3.4;1;",
         {"X#PR#L1#K533: #Cb#AR#K000", "X#PR#L2Udc: 1.2V", "X#PR#L2Uac: 3.4V", "X#PR#L3System: TN/TT"}},
        {"F;35;x;1;2.0;1.25k;180;1.1;0.6;1;",
         {"X#PR#L1#K535#CR#AR#K020", "X#PR#L2Z: 1.25k#S258", "X#PR#L3Isc: 180A", "X#PR#L3R: 1.1#S258",
          "X#PR#L3Xl: 0.6#S258", "X#PR#L3Z_lim: 2.0#S258", "X#PR#L3System: TN/TT"}},
    });
}

TEST(SingleTestRows, ProtectiveConductorZsAndSocket)
{
    // Code 40 takes its title from the field after the code, 2 for Rpe(rcd) and 1 for Rpe. Code 42
    // ignores that field and keeps the RCD type row when the type is empty. Under code 64 the same
    // field is the switch state: 0 adds no Limits row, 1 writes ON and 2 writes OFF. Its Rpe value
    // is sent last but is written before the limit, and a limit of three #S272 tokens has no row.
    ExpectRowLines({
        {"F;40;2;1;1.0;0.3;", {"X#PR#L1Rpe(rcd):#Cb#AR#K000", "X#PR#L2R: 0.3#S258", "X#PR#L3Limit: 1.0#S258"}},
        // The PE limit is written even when it is "-".
        {"F;40;1;2;-;0.3;", {"X#PR#L1Rpe:#CR#AR#K020", "X#PR#L2R: 0.3#S258", "X#PR#L3Limit: -#S258"}},
        {"F;42;any;1;30m;AC;50;1.2;12;",
         {"X#PR#L1Zs:#Cb#AR#K000", "X#PR#L2Zs: 1.2#S258", "X#PR#L2Uc: 12V", "X#PR#L3Idn: 30mA",
          "X#PR#L3RCD type: AC", "X#PR#L3Limit: 50V"}},
        {"F;42;any;1;30m;;50;1.2;12;",
         {"X#PR#L1Zs:#Cb#AR#K000", "X#PR#L2Zs: 1.2#S258", "X#PR#L2Uc: 12V", "X#PR#L3Idn: 30mA", "X#PR#L3RCD type: ",
          "X#PR#L3Limit: 50V"}},
        {"F;64;0;1;1.0;0.3;0.4;0.5;0.2;",
         {"X#PR#L1Socket outlet test#Cb#AR#K000", "X#PR#L2Rln: 0.3#S258", "X#PR#L2Rlpe: 0.4#S258",
          "X#PR#L2Rnpe: 0.5#S258", "X#PR#L2Rpe: 0.2#S258", "X#PL#L3Limit: 1.0#S258"}},
        {"F;64;1;1;1.0;0.3;0.4;0.5;0.2;",
         {"X#PR#L1Socket outlet test#Cb#AR#K000", "X#PR#L2Rln: 0.3#S258", "X#PR#L2Rlpe: 0.4#S258",
          "X#PR#L2Rnpe: 0.5#S258", "X#PR#L3Limits: Socket switch ON", "X#PR#L2Rpe: 0.2#S258",
          "X#PL#L3Limit: 1.0#S258"}},
        // Switched off: no PE resistance.
        {"F;64;2;3;1.0;",
         {"X#PR#L1Socket outlet test#CR#AR#K024", "X#PR#L2Rln: #S258", "X#PR#L2Rlpe: #S258", "X#PR#L2Rnpe: #S258",
          "X#PR#L3Limits: Socket switch OFF", "X#PL#L3Limit: 1.0#S258"}},
        {"F;64;0;1;#S272#S272#S272;0.3;0.4;0.5;0.2;",
         {"X#PR#L1Socket outlet test#Cb#AR#K000", "X#PR#L2Rln: 0.3#S258", "X#PR#L2Rlpe: 0.4#S258",
          "X#PR#L2Rnpe: 0.5#S258", "X#PR#L2Rpe: 0.2#S258"}},
    });
}

}
