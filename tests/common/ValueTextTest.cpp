/*
 * Tests the conversions between value texts and numbers: decimal text in either notation, measured
 * values with a unit prefix, BCD bytes and hexadecimal text. Decimal parsing must not depend on
 * the default locale, whereas the decimal mark of a computed product follows it, so those tests
 * switch the locale through LocaleScope. The decimal parser throws on bad input; the hexadecimal
 * readers instead count a wrong character as zero.
 */
#include "common/ValueText.h"

#include <QLocale>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

// Runs each test under a given default locale and restores the previous one.
class LocaleScope
{
public:
    // QLocale() copies the current default, and the initialiser runs before the body replaces that
    // default.
    explicit LocaleScope(QLocale::Language language) : m_previous(QLocale())
    {
        QLocale::setDefault(QLocale(language));
    }
    ~LocaleScope() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

// German writes a decimal comma and English a point, so each notation is also tried under the
// locale that does not use it.
const QLocale::Language CommaAndPointLocales[] = {QLocale::German, QLocale::English};

}

TEST(TextToNumber, AcceptsCommaAndPointUnderEveryLocale)
{
    struct Case
    {
        const char *text;
        double expected;
    };
    // Surrounding blanks are ignored, and leading zeros do not mean octal. "-2,5E-1" is -2.5 times
    // 0.1, so -0.25.
    const Case cases[] = {
        {"0,35", 0.35}, {"0.35", 0.35}, {" 12 ", 12.0},   {"-2,5E-1", -0.25},
        {"+3", 3.0},    {"1e3", 1000.0}, {"007", 7.0},    {".5", 0.5},
    };
    for (const QLocale::Language language : CommaAndPointLocales) {
        const LocaleScope scope(language);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.text) + " / " + QLocale().name().toStdString());
            EXPECT_DOUBLE_EQ(TextToNumber(QString::fromLatin1(c.text)), c.expected);
        }
    }
}

TEST(TextToNumber, RejectsWhatIsNoPlainNumber)
{
    // Grouping marks, trailing units, hexadecimal, infinities and an exponent lacking its digits
    // or its mantissa must all throw, as must empty and blank text.
    const char *cases[] = {"1.000,5", "1,2,3", "", "   ", "abc", "12V", "--", "0x10",
                           "inf", "nan", "1 2", "e5", "1e"};
    for (const QLocale::Language language : CommaAndPointLocales) {
        const LocaleScope scope(language);
        for (const char *text : cases) {
            SCOPED_TRACE(text);
            EXPECT_THROW(TextToNumber(QString::fromLatin1(text)), ValueConversionError);
        }
    }
}

TEST(PlainValueText, DropsTheSignAndAppliesMultiplierPrefixes)
{
    struct Case
    {
        const char *value;
        const char *unit;
        const char *expected;
    };
    // Only one leading sign goes, so "<<3" keeps a "<". The unit must be exactly k, M or G to
    // multiply: "kV", "K" and "m" leave the number alone. An empty value stays empty even with a
    // prefix.
    const Case cases[] = {
        {"<0,20", "", "0,20"},
        {">1.5", "k", "1500"},
        {"<<3", "", "<3"},
        {"2", "kV", "2"},
        {"1.2", "G", "1200000000"},
        {"3", "K", "3"},
        {"1,5", "k", "1500"},
        {"0.35", "M", "350000"},
        {"-4", "k", "-4000"},
        {"", "k", ""},
        {">", "", ""},
        {"1", "m", "1"},
        {"5000000", "G", "5E15"},
        {"0", "k", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.unit);
        EXPECT_EQ(PlainValueText({QString::fromLatin1(c.value), QString::fromLatin1(c.unit)}),
                  QString::fromLatin1(c.expected));
    }
}

TEST(PlainValueText, WritesProductsWithTheLocaleDecimalMarkAndFifteenDigits)
{
    struct Case
    {
        QLocale::Language language;
        const char *value;
        const char *unit;
        const char *expected;
    };
    // The switch to exponent form lies between two neighbouring cases: 0,00000001 times 1000 is
    // written 0.00001, but a tenth of that becomes 1E-6. The last case is cut to fifteen
    // significant digits by rounding.
    const Case cases[] = {
        {QLocale::English, "1.2345", "k", "1234.5"},
        {QLocale::German, "1.2345", "k", "1234,5"},
        {QLocale::English, "0,00000001", "k", "0.00001"},
        {QLocale::English, "0,000000001", "k", "1E-6"},
        {QLocale::English, "0.0000000015", "k", "1.5E-6"},
        {QLocale::English, "0.1", "k", "100"},
        {QLocale::English, "1.23456789012345678", "k", "1234.56789012346"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.unit);
        const LocaleScope scope(c.language);
        EXPECT_EQ(PlainValueText({QString::fromLatin1(c.value), QString::fromLatin1(c.unit)}),
                  QString::fromLatin1(c.expected));
    }
}

TEST(PlainValueText, AValueThatIsNoNumberFailsOnlyWithAPrefix)
{
    // With "k" the text has to be parsed for the multiplication, so it throws; with "V" nothing is
    // computed and the text passes through.
    EXPECT_THROW(PlainValueText({"---", "k"}), ValueConversionError);
    EXPECT_EQ(PlainValueText({"---", "V"}), "---");
}

TEST(BcdByteText, WritesBothNibblesFromTheDigitZero)
{
    struct Case
    {
        quint8 byte;
        const char *expected;
    };
    // Each nibble is added to the character '0' (0x30), so A gives 0x3A, a colon, and F gives
    // 0x3F, a question mark.
    const Case cases[] = {{0x47, "47"}, {0xA0, ":0"}, {0x00, "00"}, {0x9F, "9?"}, {0xFF, "??"},
                          {0xBC, ";<"}, {0xDE, "=>"}};
    for (const Case &c : cases)
        EXPECT_EQ(BcdByteText(c.byte), QString::fromLatin1(c.expected)) << int(c.byte);
}

TEST(IntToHexText, UpperCaseWithAtLeastTwoDigits)
{
    struct Case
    {
        qint32 number;
        const char *expected;
    };
    // Two digits are a minimum, not a fixed width, and a negative number is written as its
    // unsigned 32-bit pattern.
    const Case cases[] = {{0, "00"},      {5, "05"},     {15, "0F"},
                          {255, "FF"},    {256, "100"},  {2024, "7E8"},
                          {65535, "FFFF"}, {0x7FFFFFFF, "7FFFFFFF"}, {-1, "FFFFFFFF"}};
    for (const Case &c : cases)
        EXPECT_EQ(IntToHexText(c.number), QString::fromLatin1(c.expected)) << c.number;
}

TEST(HexTextToInt, CountsOtherCharactersAsZeroAndWrapsAt32Bits)
{
    struct Case
    {
        const char *text;
        qint32 expected;
    };
    // A wrong character still takes up a digit place: "1 2" is 1, then 16, then 16 * 16 + 2 = 258.
    // In the last case the carriage return adds a ninth digit, which pushes the leading 1 out of
    // the 32 bits.
    const Case cases[] = {{"ff", 255},          {"FF", 255},       {"", 0},
                          {"100000000", 0},     {"FFFFFFFF", -1},  {"1 2", 258},
                          {"G1", 1},            {"1G", 16},        {"7E8", 2024},
                          {"0x1A", 26},         {"-1", 1},         {"12345678\r", 0x23456780}};
    for (const Case &c : cases)
        EXPECT_EQ(HexTextToInt(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(HexBytesToInt, ReadsBytesAsTheirText)
{
    struct Case
    {
        // In the cases below "\xe9" and "1" are separate literals, because a hex escape would
        // otherwise take the 1 as a further digit.
        QByteArrayView bytes;
        qint32 expected;
    };
    // Bytes above 0x7F are no digits, whether char is signed or not.
    const Case cases[] = {{"1F40", 8000},   {"ffff", 65535},    {"", 0},          {"FFFFFFFF", -1},
                          {"123456789", 0x23456789}, {"\xe9" "1", 1}, {"1\xff", 16}, {"\xc6\xb1", 0}};
    for (const Case &c : cases)
        EXPECT_EQ(HexBytesToInt(c.bytes), c.expected) << c.bytes.toByteArray().toHex().constData();
}

TEST(ValueText, TheCallersTextsStayUnchanged)
{
    const QString text = QStringLiteral("0,5");
    TextToNumber(text);
    EXPECT_EQ(text, "0,5");
    const TResultValue value{QStringLiteral("<2"), QStringLiteral("k")};
    PlainValueText(value);
    EXPECT_EQ(value.Value, "<2");
}
