/*
 * Runs one table of texts through two number parsers: one takes an optional sign and leading
 * zeros, the other plain digits only. Both refuse blanks, fractions, exponents, hexadecimal,
 * non-ASCII digits and values beyond 32 bits.
 */
#include "platform/WholeNumber.h"

#include <QString>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

// `plain`: the same text read by ParsePlainDecimal (no sign, no leading zero).
TEST(WholeNumber, AcceptsOnlySignAndAsciiDigitsWithin32Bits)
{
    struct Case
    {
        const char16_t *text;
        std::optional<qint32> expected;
        std::optional<qint32> plain;
    };
    // The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int. The
    // plain parser refuses "0" as well, as a leading zero.
    const Case cases[] = {
        {u"0", 0, std::nullopt},
        {u"42", 42, 42},
        {u"+7", 7, std::nullopt},
        {u"-7", -7, std::nullopt},
        {u"007", 7, std::nullopt},
        {u"2147483647", 2147483647, 2147483647},
        {u"-2147483648", -2147483647 - 1, std::nullopt},
        {u"2147483648", std::nullopt, std::nullopt},
        {u"-2147483649", std::nullopt, std::nullopt},
        {u"99999999999999999999", std::nullopt, std::nullopt},
        {u"", std::nullopt, std::nullopt},
        {u"-", std::nullopt, std::nullopt},
        {u"+-1", std::nullopt, std::nullopt},
        {u" 1", std::nullopt, std::nullopt},
        {u"1 ", std::nullopt, std::nullopt},
        {u"1.0", std::nullopt, std::nullopt},
        {u"0x10", std::nullopt, std::nullopt},
        {u"1e3", std::nullopt, std::nullopt},
        {u"\u0661", std::nullopt, std::nullopt}, // Arabic-Indic digit one
        {u"80", 80, 80},
        {u"080", 80, std::nullopt},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(ParseWholeNumber(text), c.expected);
        EXPECT_EQ(ParsePlainDecimal(text), c.plain);
        // No case expects 99, so finding it afterwards shows that a failed parse left the variable
        // alone.
        qint32 value = 99;
        EXPECT_EQ(ParseWholeNumber(text, value), c.expected.has_value());
        EXPECT_EQ(value, c.expected.value_or(99));
    }
}
