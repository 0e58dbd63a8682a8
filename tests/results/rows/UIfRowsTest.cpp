// Rows of the U-I-f record (code 67): the two- and three-phase tables, from
// stored lines of the decoding corpus.

#include "results/rows/RowsFromLines.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// From the second pair of semicolons on, each measured value is its zero-based field position plus
// 1.5, so a misplaced cell points back to its field: 5.5 is field 4, 39.5 is field 38. The whole
// numbers among them, such as the 2 after 16.5, are sign kinds. Field 3 picks the table: 1 here
// gives two phases, 3 in the next line gives three.
const QString twoPhases = "F;67;1;1;5.5;6.5;7.5;8.5;9.5;10.5;11.5;12.5;13.5;14.5;15.5;16.5;2;18.5;4;20.5;21.5;22.5;4;"
                          "24.5;2;26.5;27.5;28.5;29.5;30.5;31.5;32.5;33.5;34.5;35.5;36.5;37.5;38.5;39.5;";
const QString threePhases = "F;67;2;3;5.5;6.5;7.5;8.5;9.5;10.5;11.5;12.5;13.5;14.5;15.5;16.5;17.5;18.5;19.5;1;21.5;"
                            "22.5;4;24.5;25.5;26.5;27.5;28.5;29.5;30.5;31.5;32.5;33.5;34.5;35.5;";

// Pads with blanks on the right and never cuts: "5.5V" at 12 gets eight blanks, while a text
// already longer than the width comes back unchanged.
QString Cell(const QString &text, int width)
{
    return text.leftJustified(width);
}

TEST(UIfRows, TwoPhaseTable)
{
    const QStringList rows = RowsFromLines({twoPhases});
    const QString deg = QStringLiteral("°");
    // Row order is not field order. The frequency 11.5 is stored before the powers but shown after
    // the distortion rows, and the last angles are stored phase by phase (u 28.5, i 29.5, u 30.5,
    // i 31.5) but shown by quantity, so 28.5 sits beside 30.5. Sign kind 2 gives #S370 and 4 gives
    // #S371.
    const QStringList expected = {
        "X#PR#L1U, I, f  2 phases",
        "X#PR#L2       L1          L2",
        "X#PR#L2 U    " + Cell("5.5V", 12) + "6.5V",
        "X#PR#L2 I    " + Cell("7.5A", 12) + "8.5A",
        "X#PR#L2#S275u-i  " + Cell("9.5" + deg, 12) + "10.5" + deg,
        "X#PR#L2 P    " + Cell("14.5W", 12) + "15.5W",
        // A sign symbol widens the cell by 4.
        "X#PR#L2 Q    " + Cell("16.5var#S370", 16) + "18.5var#S371",
        "X#PR#L2 S    " + Cell("20.5VA", 12) + "21.5VA",
        "X#PR#L2 PF   " + Cell("22.5#S371", 16) + "24.5#S370",
        "X#PR#L2DPF   " + Cell("26.5", 12) + "27.5",
        "X#PR#L2 #S275u   " + Cell("28.5" + deg, 12) + "30.5" + deg,
        "X#PR#L2 #S275i   " + Cell("29.5" + deg, 12) + "31.5" + deg,
        "X#PR#L2thdU  " + Cell("32.5%", 12) + "33.5%",
        "X#PR#L2thdU  " + Cell("34.5V", 12) + "35.5V",
        "X#PR#L2thdI  " + Cell("36.5%", 12) + "37.5%",
        "X#PR#L2thdI  " + Cell("38.5A", 12) + "39.5A",
        "X#PR#L2 ",
        "X#PR#L2f:    11.5Hz",
        "X#PR#L2#S275u-u: 12.5" + deg,
        "X#PR#L2#S275i-i: 13.5" + deg,
        "X#PG3,2.2,27,2.2;8,1.4,8,16.2;",
    };
    EXPECT_EQ(rows, expected);
}

TEST(UIfRows, ThreePhaseTableWithTotals)
{
    const QStringList rows = RowsFromLines({threePhases});
    const QString deg = QStringLiteral("°");
    // Three columns are 10 wide instead of 12, and powers appear only as totals. Sign kind 1 gives
    // #S370 here, as kind 2 does in the two-phase table.
    const QStringList expected = {
        // No status suffix, whatever the status.
        "X#PR#L1U, I, f  3 phases",
        "X#PR#L2       L12       L23       L31",
        "X#PR#L2 U    " + Cell("5.5V", 10) + Cell("6.5V", 10) + "7.5V",
        "X#PR#L2 I    " + Cell("8.5A", 10) + Cell("9.5A", 10) + "10.5A",
        "X#PR#L2 #S275u   " + Cell("11.5" + deg, 10) + Cell("12.5" + deg, 10) + "13.5" + deg,
        "X#PR#L2 #S275i   " + Cell("14.5" + deg, 10) + Cell("15.5" + deg, 10) + "16.5" + deg,
        "X#PR#L2thdU  " + Cell("24.5%", 10) + Cell("25.5%", 10) + "26.5%",
        "X#PR#L2thdU  " + Cell("27.5V", 10) + Cell("28.5V", 10) + "29.5V",
        "X#PR#L2thdI  " + Cell("30.5%", 10) + Cell("31.5%", 10) + "32.5%",
        "X#PR#L2thdI  " + Cell("33.5A", 10) + Cell("34.5A", 10) + "35.5A",
        "X#PR#L2 ",
        "X#PR#L2f:     17.5Hz",
        "X#PR#L2PTotal:  18.5W",
        "X#PR#L2QTotal:  19.5var#S370",
        "X#PR#L2STotal:  21.5VA",
        "X#PR#L2PFTotal: 22.5#S371",
        "X#PG3,2.2,37,2.2;8,1.4,8,10.2;",
    };
    EXPECT_EQ(rows, expected);
}

// A character the instrument does not define still shows its value, without a
// symbol: the L2 value stays under its heading and no total is dropped.
TEST(UIfRows, UnknownSignCharacterKeepsTheValue)
{
    QString unknownFirst = twoPhases;
    // Only the kind is emptied; its semicolons stay, so later fields keep their positions. The
    // text must match the constant exactly, because a replace that finds nothing leaves the line
    // unchanged.
    unknownFirst.replace(";16.5;2;18.5;", ";16.5;;18.5;");
    const QStringList two = RowsFromLines({unknownFirst});
    ASSERT_GT(two.size(), 6);
    EXPECT_EQ(two[6], "X#PR#L2 Q    " + Cell("16.5var", 12) + "18.5var#S371");

    QString zeroKind = twoPhases;
    zeroKind.replace(";16.5;2;18.5;4;", ";16.5;0;18.5;;");
    // Row 6 is Q, after title, heading, U, I, u-i and P. value() gives an empty text when the row
    // is absent, so the comparison fails instead of reading past the list.
    EXPECT_EQ(RowsFromLines({zeroKind}).value(6), "X#PR#L2 Q    " + Cell("16.5var", 12) + "18.5var");

    QString unknownTotal = threePhases;
    unknownTotal.replace(";19.5;1;", ";19.5;;");
    EXPECT_EQ(RowsFromLines({unknownTotal}).value(13), "X#PR#L2QTotal:  19.5var");
}

// A cell longer than its width stays whole; leading blank symbols become underscores.
TEST(UIfRows, LongCellsAndBlankSymbols)
{
    QString line = twoPhases;
    // The voltage cell becomes 14 characters with its unit, over the width of 12, so the next
    // value follows without a gap. Each #S272 turns into one underscore before padding, which
    // makes "___A" a four-character cell.
    line.replace("F;67;1;1;5.5;6.5;7.5;", "F;67;1;1;123456789.123;6.5;#S272#S272#S272;");
    const QStringList rows = RowsFromLines({line});
    ASSERT_GT(rows.size(), 3);
    EXPECT_EQ(rows[2], "X#PR#L2 U    123456789.123V6.5V");
    EXPECT_EQ(rows[3], "X#PR#L2 I    " + Cell("___A", 12) + "8.5A");
}

}
