#include "platform/WholeNumber.h"

#include <QString>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

TEST(WholeNumber, AcceptsOnlySignAndAsciiDigitsWithin32Bits)
{
    struct Case
    {
        const char16_t *text;
        std::optional<qint32> expected;
    };
    const Case cases[] = {
        {u"0", 0},
        {u"42", 42},
        {u"+7", 7},
        {u"-7", -7},
        {u"007", 7},
        {u"2147483647", 2147483647},
        {u"-2147483648", -2147483647 - 1},
        {u"2147483648", std::nullopt},
        {u"-2147483649", std::nullopt},
        {u"99999999999999999999", std::nullopt},
        {u"", std::nullopt},
        {u"-", std::nullopt},
        {u"+-1", std::nullopt},
        {u" 1", std::nullopt},
        {u"1 ", std::nullopt},
        {u"1.0", std::nullopt},
        {u"0x10", std::nullopt},
        {u"1e3", std::nullopt},
        {u"\u0661", std::nullopt}, // Arabic-Indic digit one
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(ParseWholeNumber(text), c.expected);
        qint32 value = 99;
        EXPECT_EQ(ParseWholeNumber(text, value), c.expected.has_value());
        EXPECT_EQ(value, c.expected.value_or(99));
    }
}
