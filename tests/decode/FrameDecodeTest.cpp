// The frame of the decoder: entry checks, field cutting, the reset before each
// line, unknown codes, and the unit-prefix split.

#include "results/decode/DecodeResultRecord.h"
#include "results/decode/UnitPrefix.h"

#include <gtest/gtest.h>

namespace {

// A document context that has decoded a full line of code 81.
TResultsContext decodedVoltage()
{
    TResultsContext context;
    // Sets U to 230 and f to 50, so that a record left alone can be told from one that was reset.
    DecodeResultRecord(context, "F;81;0;1;230;50;", 1, nullptr);
    return context;
}

}

// The check for a capital F comes before the reset, so a rejected line leaves the earlier record
// standing, whereas a bare "F" passes the check and empties it.
TEST(DecodeFrame, LinesNotStartingWithFChangeNothing)
{
    for (const QString line : {"", "X;81;0;2;1;2;", "f;81;0;2;"}) {
        TResultsContext context = decodedVoltage();
        DecodeResultRecord(context, line, 1, nullptr);
        EXPECT_EQ(context.ResultsData.Code, "81") << line.toStdString();
        EXPECT_EQ(context.ResultsData.Funct_VOLT_MICRO.U.Value, "230");
        EXPECT_EQ(context.DataCorrupt, 0);
    }
}

TEST(DecodeFrame, CheckSumAndUnclosedFieldAreNotHandled)
{
    struct Case
    {
        const char *line;
        const char *f;
    };
    // A field counts only once its ";" is met, so the last case leaves f empty. A field opening
    // with "!" ends the line: the 77 behind it neither overwrites f nor raises the flag.
    const Case cases[] = {
        {"F;81;0;1;230;50;!1A2B", "50"},
        {"F;81;0;1;230;50;!1A2B;77;", "50"},
        {"F;81;0;1;230;50;", "50"},
        {"F;81;0;1;230;50", ""},  // text after the last ";" is never handled
    };
    for (const Case &c : cases) {
        TResultsContext context;
        DecodeResultRecord(context, c.line, 1, nullptr);
        EXPECT_EQ(context.ResultsData.Funct_VOLT_MICRO.U.Value, "230") << c.line;
        EXPECT_EQ(context.ResultsData.Funct_VOLT_MICRO.f.Value, c.f) << c.line;
        EXPECT_EQ(context.DataCorrupt, 0) << c.line;
    }
}

// The reset runs before the code is looked up, so the old voltage is gone even when no record
// matches.
TEST(DecodeFrame, MissingOrUnknownCodeLeavesCodeEmpty)
{
    struct Case
    {
        const char *line;
        bool corrupt;
    };
    // Codes match as text: "081" is unknown although 81 exists. An empty code closed by ";" is
    // corrupt, an unclosed one is not.
    const Case cases[] = {
        {"F;81", false},   // no ";" after the code: reset only
        {"F", false},
        {"F;7;0;1;", true},
        {"F;;0;1;", true},
        {"F;107;0;1;", true},
        {"F;081;0;1;", true},
    };
    for (const Case &c : cases) {
        TResultsContext context = decodedVoltage();
        DecodeResultRecord(context, c.line, 1, nullptr);
        EXPECT_TRUE(context.ResultsData.Code.isEmpty()) << c.line;
        EXPECT_TRUE(context.ResultsData.Funct_VOLT_MICRO.U.Value.isEmpty()) << c.line;
        EXPECT_EQ(context.ResultsData.Funct_VOLT_MICRO.Status, 0) << c.line;
        EXPECT_EQ(context.DataCorrupt != 0, c.corrupt) << c.line;
    }
}

// A caller that wants the verdict of a single line must zero the flag before it, as
// DecodeAndDescribe does.
TEST(DecodeFrame, CorruptFlagStaysUntilTheCommandClearsIt)
{
    TResultsContext context;
    const QStringList document{"F;81;0;7;230;", "F;81;0;1;230;50;", "F;7;", "F;201;0;1;"};
    for (const QString &line : document)
        DecodeResultRecord(context, line, 1, nullptr);
    EXPECT_EQ(context.DataCorrupt, 1);
    EXPECT_EQ(context.ResultsData.Code, "201");
}

TEST(DecodeFrame, ShortLineShowsNothingOfTheLineBefore)
{
    TResultsContext context;
    DecodeResultRecord(context, "F;4;2;5;gG;16;0.4;2.5;0.35;650;0.30;0.15;3;1;", 1, nullptr);
    // This line ends after its code, so no field can overwrite anything and the empty texts below
    // come from the reset. SubFunction is exempt and still holds the 2 of the first line.
    DecodeResultRecord(context, "F;4;", 1, nullptr);
    const TFunct_ZLINE &zline = context.ResultsData.Funct_ZLINE;
    EXPECT_EQ(context.ResultsData.Code, "4");
    EXPECT_EQ(zline.Status, 0) << "no verdict of the line before";
    EXPECT_EQ(zline.SubFunction, 2) << "routing bytes carry over";
    EXPECT_TRUE(zline.Z.Value.isEmpty());
    EXPECT_TRUE(zline.FuseType.isEmpty());
    EXPECT_EQ(zline.System, 0);

    // Records the reset formerly left alone are emptied too.
    DecodeResultRecord(context, "F;201;0;1;230;50;12:00;01.01.2024;", 1, nullptr);
    DecodeResultRecord(context, "F;302;2.1V;10A;230V;4V;", 1, nullptr);
    // Stops before status and time, so both checks below see only what the reset left.
    DecodeResultRecord(context, "F;201;0;", 1, nullptr);
    EXPECT_TRUE(context.ResultsData.Funct_VOLT_TO.Time.isEmpty());
    EXPECT_EQ(context.ResultsData.Funct_VOLT_TO.Status, 0);
    DecodeResultRecord(context, "F;302;", 1, nullptr);
    EXPECT_TRUE(context.ResultsData.Funct_dU_MT.dUmax.Value.isEmpty());
}

TEST(DecodeFrame, UnitsStartFromTheDefaultsOnEveryLine)
{
    TResultsContext context;
    DecodeResultRecord(context, "F;9;0;1;10;12.5m;1;", 1, nullptr);
    EXPECT_EQ(context.ResultsData.Funct_CURRENT.I.Unit, "mA");
    // Codes 9 and 109 share Funct_CURRENT. 12.5 has no prefix, so the unit must be "A" again, not
    // the "mA" left by 12.5m.
    DecodeResultRecord(context, "F;109;0;1;10;12.5;1;", 1, nullptr);
    EXPECT_EQ(context.ResultsData.Funct_CURRENT.I.Unit, "A");
    EXPECT_EQ(context.ResultsData.Code, "109");
}

TEST(UnitPrefix, SplitsTheTailOffTheNumber)
{
    struct Case
    {
        QString text;
        QString number;
        QString prefix;
    };
    // Only letters at the very end are cut off: "1.2 ms" keeps its space with the number, and
    // "#S272#S272#S272" stays whole because it ends in a digit.
    const Case cases[] = {
        {"12.5k", "12.5", "k"},   {"<0.01M", "<0.01", "M"},   {"1.2 ms", "1.2 ", "ms"},
        {">999", ">999", ""},     {"-.--", "-.--", ""},       {"", "", ""},
        {"#S272#S272#S272", "#S272#S272#S272", ""},          {"abc", "", "abc"},
        {"1,5=3", "1,5=3", ""},
    };
    for (const Case &c : cases) {
        // TakeUnitPrefix shortens its argument in place, so it gets a copy and must run before
        // text is compared.
        QString text = c.text;
        EXPECT_EQ(TakeUnitPrefix(text), c.prefix) << c.text.toStdString();
        EXPECT_EQ(text, c.number) << c.text.toStdString();
    }
}
