/*
 * Pins down how stored measurement values become export text: scaling to base units, number
 * formatting, seconds to milliseconds, percent signs, RCD type codes and filler detection. Most
 * checks are fixed pairs of input and expected text. Number formatting is compared with Qt's own
 * output over a large generated set instead.
 */
#include "graphs/export/ExportValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

struct NormalizeCase
{
    const char *name;
    const char *value;
    const char *unit;
    const char *expected;
};

class NormalizedValue : public ::testing::TestWithParam<NormalizeCase>
{
};

TEST_P(NormalizedValue, GivesBaseUnits)
{
    const NormalizeCase &c = GetParam();
    // Text already present shows that the function appends and leaves the earlier cells alone.
    QString text = QStringLiteral("cells before;");
    ExportValue::appendNormalized(text, c.value, c.unit);
    EXPECT_EQ(text.toStdString(), std::string("cells before;") + c.expected);
}

// A prefix in the value wins over the unit's: "2m" with "kA" gives 0.002, not 2. Of the unit's
// prefixes, k and M are applied but m is not, so 0.35 mA stays 0.35. A leading "<" or ">" survives
// the scaling, as in "<0.01" MOhm to "<10000". Text that is not a number passes through unchanged,
// while a filler becomes empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizedValue,
    ::testing::Values(NormalizeCase{"KiloUnit", "0.25", "kOhm", "250"},
                      NormalizeCase{"MarkKept", ">0.9", "kOhm", ">900"},
                      NormalizeCase{"MegaUnitWithMark", "<0.01", "MOhm", "<10000"},
                      NormalizeCase{"PrefixInValue", "12.5k", "W", "12500"},
                      NormalizeCase{"PrefixBeatsUnit", "2m", "kA", "0.002"},
                      NormalizeCase{"MilliUnitNotApplied", "0.35", "mA", "0.35"},
                      NormalizeCase{"LeadingMinusKept", "-0.4", "kVAR", "-400"},
                      NormalizeCase{"MinusWithoutScaling", "-12.5", "V", "-12.5"},
                      NormalizeCase{"CommaDecimal", "1,5", "kW", "1500"},
                      NormalizeCase{"Empty", "", "kOhm", ""},
                      NormalizeCase{"BlankFillerEmpty", "#S272#S272#S272", "kOhm", ""},
                      NormalizeCase{"NoDigitsAsStored", "-.--", "kOhm", "-.--"},
                      NormalizeCase{"NotANumberAsStored", "1.2.3", "kOhm", "1.2.3"},
                      NormalizeCase{"MarkOnlyAsStored", ".", "kOhm", "."},
                      NormalizeCase{"TrailingMark", "5.", "kW", "5000"},
                      NormalizeCase{"LongDigitRun", "0.000000000000000000000000000000000000000000000000000000000000000000001", "kW",
                                    "1e-66"}),
    [](const ::testing::TestParamInfo<NormalizeCase> &info) { return std::string(info.param.name); });

// The export writes numbers as Qt's general form with 15 digits does, ties at
// the 15th digit (rounded up, not to even) and exponent forms included.
TEST(ExportValue, NumberTextIsQtsGeneralForm)
{
    // The fixed numbers sit on the borders of the format: with 15 digits, 1e14 is still written
    // out but 1e15 takes an exponent, and so does 1e-5 but not 1e-4. 778025510120264.5 is a tie
    // that rounds up to 778025510120265, where rounding to even would give 264 at the end.
    std::vector<double> numbers = {0, 1e15, 1e14, 999999999999999.0, 1e-4, 1e-5, 1.25e-7, 1e300, 5e-324,
                                   778025510120264.5, 99991412867445.25, 3552864742081845, -0.0, -2.5,
                                   std::nan(""), HUGE_VAL};
    // The fixed seed repeats the same numbers on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> exponent(-25, 25);
    for (int i = 0; i < 20000; ++i) {
        const double decimal = double(random() % 10000000000000000ULL) * std::pow(10.0, exponent(random));
        numbers.insert(numbers.end(), {decimal, decimal * 1000, decimal / 1000, decimal * 1e6});
        numbers.push_back(double(random() % 100000000000000000ULL) + 0.5);  // ties
    }
    // Texts are compared, not numbers, because NaN never equals itself and -0.0 equals 0. The
    // assertion ends the test at the first mismatch, sparing the output of up to 100016 numbers.
    for (double number : numbers)
        ASSERT_EQ(ExportValue::numberText(number), QString::number(number, 'g', 15)) << number;
}

TEST(ExportValue, SecondsToMilliseconds)
{
    // Only the unit "s" triggers the factor 1000: 0.02 s becomes 20, while 0.02 ms stays as it is.
    EXPECT_EQ(ExportValue::secondsToMs("0.02", "s"), "20");
    EXPECT_EQ(ExportValue::secondsToMs("0.02", "ms"), "0.02");
    EXPECT_EQ(ExportValue::secondsToMs(">1", "s"), ">1");  // no number: as stored
}

TEST(ExportValue, PercentSignDropped)
{
    EXPECT_EQ(ExportValue::withoutPercentSign("98.5%"), "98.5");
    EXPECT_EQ(ExportValue::withoutPercentSign("15.2"), "15.2");  // no sign: no digit lost
    EXPECT_EQ(ExportValue::withoutPercentSign(""), "");
}

TEST(ExportValue, RcdTypeLetters)
{
    // Known codes are translated in their stored order and joined with " / "; plain text such as
    // "AC G" is reduced to its letter, and an unknown code gives an empty text.
    EXPECT_EQ(ExportValue::rcdTypeLetters("#S316#S331"), "G / 180");
    EXPECT_EQ(ExportValue::rcdTypeLetters("#S317#S330#S300"), "S / 0 / 0");
    EXPECT_EQ(ExportValue::rcdTypeLetters("AC G"), "G");
    EXPECT_EQ(ExportValue::rcdTypeLetters("#S999"), "");
}

TEST(ExportValue, FillerTests)
{
    // The three tests differ in where other text may stand: nowhere, only after the filler, or
    // also before it.
    EXPECT_TRUE(ExportValue::isFiller("#S272#S272#S272"));
    EXPECT_FALSE(ExportValue::isFiller("#S272#S272#S272x"));
    EXPECT_TRUE(ExportValue::beginsWithFiller("#S272#S272#S272x"));
    EXPECT_FALSE(ExportValue::beginsWithFiller("x#S272#S272#S272"));
    EXPECT_TRUE(ExportValue::containsFiller("x#S272#S272#S272"));
}

}
