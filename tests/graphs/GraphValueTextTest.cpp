// Number, time and clock conversions of the recorded graphs.

#include "common/ValueText.h"
#include "graphs/data/GraphValueText.h"

#include <gtest/gtest.h>

namespace {

// The name becomes part of the test's name, so it must be unique and use only characters allowed
// there.
struct ScaledCase
{
    const char *name;
    const char *text;
    double expected;
};

class ScaledValueTest : public ::testing::TestWithParam<ScaledCase> {};

TEST_P(ScaledValueTest, ReadsNumberWithMultiplier)
{
    EXPECT_DOUBLE_EQ(ScaledValue(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

// The text before the multiplier letter has to be a number by itself: "12k5" gives 12 × 1000, and
// "G" has nothing before it and gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, ScaledValueTest,
    ::testing::Values(
        ScaledCase{"Kilo", "1.5k", 1.5e3},
        ScaledCase{"DecimalCommaMega", "2,2M", 2.2e6},
        ScaledCase{"Tera", "0.5T", 5e11},
        ScaledCase{"TextAfterLetterIgnored", "12k5", 12e3},
        ScaledCase{"FirstLetterInOrderWins", "3M2k", 0},   // "k" is tested first: "3M2" is no number
        ScaledCase{"Plain", "470", 470},
        ScaledCase{"LowerCaseMIsNoMultiplier", "5m", 0},
        ScaledCase{"NoDigits", "abc", 0},
        ScaledCase{"Empty", "", 0},
        ScaledCase{"LetterAlone", "G", 0}),
    [](const auto &info) { return std::string(info.param.name); });

// "10.05xyz" is 10 × 60 + 5 = 605. Missing the leading zero shifts every place, so "2:30" throws
// instead of being read as 150.
TEST(MinSecText, ReadsMinutesAndSecondsAtFixedPlaces)
{
    EXPECT_DOUBLE_EQ(MinSecTextToSeconds("02:30"), 150);
    EXPECT_DOUBLE_EQ(MinSecTextToSeconds("10.05xyz"), 605);  // separator and tail not examined
    EXPECT_THROW(MinSecTextToSeconds("2:30"), ValueConversionError);
    EXPECT_THROW(MinSecTextToSeconds("ab:10"), ValueConversionError);
    EXPECT_THROW(MinSecTextToSeconds(""), ValueConversionError);
}

// 7205 is 2 × 3600 + 5. Hours do not wrap at 24: 360000 / 3600 gives 100.
TEST(ClockText, HoursMinutesSeconds)
{
    EXPECT_EQ(SecondsToClockText(15), "00:00:15");
    EXPECT_EQ(SecondsToClockText(59), "00:00:59");
    EXPECT_EQ(SecondsToClockText(3600), "01:00:00");
    EXPECT_EQ(SecondsToClockText(7205), "02:00:05");
    EXPECT_EQ(SecondsToClockText(360000), "100:00:00");
    // Elapsed times round halves to the even second.
    EXPECT_EQ(ElapsedClockText(14.5), "00:00:14");
    EXPECT_EQ(ElapsedClockText(15.5), "00:00:16");
    EXPECT_EQ(ElapsedClockText(-3), "-00:00:03");
}

// 999.6 rounded to three digits becomes 1000, written out in full and not with an exponent.
TEST(GeneralNumber, SignificantDigitsWithoutTrailingZeros)
{
    EXPECT_EQ(GeneralNumberText(2.5, 3), "2.5");
    EXPECT_EQ(GeneralNumberText(123.456, 3), "123");
    EXPECT_EQ(GeneralNumberText(0.5, 3), "0.5");
    EXPECT_EQ(GeneralNumberText(999.6, 3), "1000");
    EXPECT_EQ(GeneralNumberText(0, 3), "0");
    EXPECT_EQ(GeneralNumberText(1.25), "1.25");
}

}
