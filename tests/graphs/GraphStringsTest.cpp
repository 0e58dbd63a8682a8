// Both graph-string grammars, as the document reader hands them over.

#include "graphs/data/GraphStrings.h"

#include <gtest/gtest.h>

namespace {

// A first-grammar header: kind 202, 10.03.2026 14:05:30, R 10G..100k limit 5G LOG,
// U 1000..250 aux 0 LIN, time 10:00..00:00 aux 00:00 LIN.
const QString HvHeader = QStringLiteral("202;10.03.2026 14:05:30;10G;100k;5G;2;1000;250;0;1;10:00;00:00;00:00;1;");

// The header supplies the first 14 fields, so the argument starts with the point count as field
// 15.
QString hv(const QString &countAndPoints)
{
    return HvHeader + countAndPoints;
}

TEST(HvGraphString, ReadsHeaderAndPoints)
{
    // Resistances and voltages may carry multiplier letters and times are minutes and seconds:
    // "1.5G" is 1.5e9, "1k" is 1000 V and "01:00" is 60 s.
    TGraphData graph;
    ParseHvGraphString(hv("2;1.5G;500;00:15;>;1k;01:00;"), graph);
    EXPECT_EQ(graph.Kind, 202);
    EXPECT_EQ(DaysToDateTime(graph.StartTime), QDateTime(QDate(2026, 3, 10), QTime(14, 5, 30)));
    EXPECT_DOUBLE_EQ(graph.ResMax, 10e9);
    EXPECT_DOUBLE_EQ(graph.ResMin, 100e3);
    EXPECT_DOUBLE_EQ(graph.ResLimit, 5e9);
    // Scale code 2 reads as LOG and code 1 as LIN, as the two other axes show.
    EXPECT_EQ(graph.ResScale, "LOG");
    EXPECT_DOUBLE_EQ(graph.VoltMax, 1000);
    EXPECT_DOUBLE_EQ(graph.VoltMin, 250);
    EXPECT_EQ(graph.VoltScale, "LIN");
    EXPECT_DOUBLE_EQ(graph.TimeMax, 600);
    EXPECT_DOUBLE_EQ(graph.TimeMin, 0);
    EXPECT_EQ(graph.TimeScale, "LIN");
    ASSERT_EQ(graph.Points.size(), 2);
    EXPECT_DOUBLE_EQ(graph.Points[0].Resistance, 1.5e9);
    EXPECT_DOUBLE_EQ(graph.Points[0].Voltage, 500);
    EXPECT_DOUBLE_EQ(graph.Points[0].Time, 15);
    // ">" alone is an over-range reading: the header's range limit.
    EXPECT_DOUBLE_EQ(graph.Points[1].Resistance, 5e9);
    EXPECT_DOUBLE_EQ(graph.Points[1].Voltage, 1000);
    EXPECT_DOUBLE_EQ(graph.Points[1].Time, 60);
}

// The count decides how many points there are, not the text that follows it.
TEST(HvGraphString, MissingPointsStayZeroAndExtraFieldsAreIgnored)
{
    TGraphData graph;
    ParseHvGraphString(hv("3;1k;500;00:15;2k;500;00:30;3k;500"), graph);
    ASSERT_EQ(graph.Points.size(), 3);
    EXPECT_DOUBLE_EQ(graph.Points[1].Resistance, 2e3);
    // The third point has resistance and voltage but no time field, so the whole point stays zero,
    // including the 3k that could be read.
    EXPECT_DOUBLE_EQ(graph.Points[2].Resistance, 0);
    EXPECT_DOUBLE_EQ(graph.Points[2].Voltage, 0);
    EXPECT_DOUBLE_EQ(graph.Points[2].Time, 0);

    // Parsing into the same graph again must replace the three points by one, not append to them.
    ParseHvGraphString(hv("1;1k;500;00:15;9k;9;09:09;"), graph);
    ASSERT_EQ(graph.Points.size(), 1);
    EXPECT_DOUBLE_EQ(graph.Points[0].Resistance, 1e3);
}

// The presets differ from the defaults, so a field that was kept can be told from one that was
// reset to zero.
TEST(HvGraphString, UnreadableFieldsKeepWhatWasThere)
{
    TGraphData graph;
    graph.Kind = 7;
    graph.StartTime = 42;
    graph.ResScale = "LIN";
    graph.TimeMax = 99;
    // Kind, date, scale code "0", a time "9:00" and a point time that are no numbers.
    ParseHvGraphString("x;31.02.2026 10:00:00;1k;1;2;0;3;4;5;;9:00;00:00;00:00;1;1;7k;8;x;", graph);
    EXPECT_EQ(graph.Kind, 7);
    EXPECT_DOUBLE_EQ(graph.StartTime, 42);
    EXPECT_EQ(graph.ResScale, "LIN");
    // The scale code of the voltage axis is an empty field and nothing was preset, so the text
    // remains empty.
    EXPECT_TRUE(graph.VoltScale.isEmpty());
    EXPECT_DOUBLE_EQ(graph.TimeMax, 99);
    ASSERT_EQ(graph.Points.size(), 1);
    EXPECT_DOUBLE_EQ(graph.Points[0].Resistance, 7e3);
    EXPECT_DOUBLE_EQ(graph.Points[0].Time, 0);
}

// Kind shows whether the header was read at all. Thirteen fields are too few and leave it at 0,
// while a bad count costs only the points and keeps 202.
TEST(HvGraphString, CountAndLengthRules)
{
    struct Case
    {
        const char *name;
        QString text;
        int kind;       // Kind after the parse, from 0
        int points;
    };
    // One above the limit gives no points at all instead of a list cut down to the limit. A count
    // exactly at the limit is accepted, even with no point text behind it.
    const QString tooMany = QString::number(MaxGraphPoints + 1);
    const Case cases[] = {
        {"Empty", "", 0, 0},
        {"ThirteenFields", "202;1;2;3;4;5;6;7;8;9;10;11;12;", 0, 0},
        {"HeaderOnly", HvHeader, 202, 0},
        {"ZeroCount", hv("0;1k;1;00:01;"), 202, 0},
        {"NegativeCount", hv("-4;1k;1;00:01;"), 202, 0},
        {"CountNoNumber", hv("two;1k;1;00:01;"), 202, 0},
        {"CountAboveCap", hv(tooMany + ";1k;1;00:01;"), 202, 0},
        {"CountAtCap", hv(QString::number(MaxGraphPoints) + ";"), 202, MaxGraphPoints},
    };
    for (const Case &c : cases) {
        TGraphData graph;
        ParseHvGraphString(c.text, graph);
        EXPECT_EQ(graph.Kind, c.kind) << c.name;
        EXPECT_EQ(graph.Points.size(), c.points) << c.name;
    }
}

// Puts a cut between the parts, so an empty last part leaves a cut at the end, which closes the
// point before it.
QString cut(std::initializer_list<const char *> parts)
{
    QStringList list;
    for (const char *part : parts)
        list << QString::fromUtf8(part);
    return list.join(QChar(0x14));
}

// The second grammar writes the date as two digits each for year, month, day, hour, minute and
// second: 260310140530 is 10.03.2026 14:05:30. Times are plain seconds, and "499,5" shows that a
// decimal comma is accepted.
TEST(GraphString, ReadsHeaderAndPoints)
{
    TGraphData graph;
    ParseGraphString(cut({"4;260310140530;2000000000;100000;1e9;1;500;100;0;2;600;0;0;1;", "skipped;1;2;",
                          "1500;499,5;15;", "2.5e8;500;30;", ""}),
                     graph);
    EXPECT_EQ(graph.Kind, 4);
    EXPECT_EQ(DaysToDateTime(graph.StartTime), QDateTime(QDate(2026, 3, 10), QTime(14, 5, 30)));
    EXPECT_DOUBLE_EQ(graph.ResMax, 2e9);
    EXPECT_DOUBLE_EQ(graph.ResLimit, 1e9);
    EXPECT_EQ(graph.ResScale, "LIN");
    EXPECT_EQ(graph.VoltScale, "LOG");
    EXPECT_DOUBLE_EQ(graph.TimeMax, 600);
    ASSERT_EQ(graph.Points.size(), 2);
    EXPECT_DOUBLE_EQ(graph.Points[0].Resistance, 1500);
    EXPECT_DOUBLE_EQ(graph.Points[0].Voltage, 499.5);
    EXPECT_DOUBLE_EQ(graph.Points[0].Time, 15);
    EXPECT_DOUBLE_EQ(graph.Points[1].Resistance, 2.5e8);
    EXPECT_DOUBLE_EQ(graph.Points[1].Time, 30);
}

// Without a cut not even the header is read. A point counts only once a cut follows it, so
// "4;5;6;" at the end of the last case is dropped and one point is left.
TEST(GraphString, CutsAndCounts)
{
    struct Case
    {
        const char *name;
        QString text;
        int kind;
        int points;
    };
    const Case cases[] = {
        {"NoCut", "4;260310140530;", 0, 0},
        // With one cut the text after it is the skipped part: no points.
        {"OneCut", cut({"4;", "1;2;3;"}), 4, 0},
        {"TwoCutsNoPoints", cut({"4;", "", "1;2;3;"}), 4, 0},
        {"PointWithoutEnd", cut({"4;", "", "1;2;3;", "4;5;6;"}), 4, 1},
    };
    for (const Case &c : cases) {
        TGraphData graph;
        ParseGraphString(c.text, graph);
        EXPECT_EQ(graph.Kind, c.kind) << c.name;
        EXPECT_EQ(graph.Points.size(), c.points) << c.name;
    }

    TGraphData big;
    // Every added cut closes one empty point, which makes one more than the limit, and again none
    // are kept.
    ParseGraphString(cut({"4;", "", ""}) + QString(MaxGraphPoints + 1, QChar(0x14)), big);
    EXPECT_TRUE(big.Points.isEmpty());
}

// Reading goes on past each bad field: ResMin follows the rejected "5k" and the point's time
// follows the unreadable voltage. Unlike the first grammar, this one takes no multiplier letters.
TEST(GraphString, BadFieldsAreLeftAndABadDateDoesNotStopTheParse)
{
    TGraphData graph;
    graph.StartTime = 42;
    graph.ResMax = 7;
    // Month 13, a resistance maximum with a multiplier letter (no plain number),
    // a point with an unreadable voltage and a field without its ";".
    ParseGraphString(cut({"6;261310140530;5k;1;", "", "1000;x;20;30", ""}), graph);
    EXPECT_EQ(graph.Kind, 6);
    EXPECT_DOUBLE_EQ(graph.StartTime, 42);
    EXPECT_DOUBLE_EQ(graph.ResMax, 7);
    EXPECT_DOUBLE_EQ(graph.ResMin, 1);
    ASSERT_EQ(graph.Points.size(), 1);
    EXPECT_DOUBLE_EQ(graph.Points[0].Resistance, 1000);
    EXPECT_DOUBLE_EQ(graph.Points[0].Voltage, 0);
    EXPECT_DOUBLE_EQ(graph.Points[0].Time, 20);
}

}
