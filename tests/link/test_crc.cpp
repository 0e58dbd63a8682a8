/*
 * Checks the CRC-16 of byte and string input and the line form built on it, in which four hex
 * digits follow the mark ";!" and are compared again when the line is verified.
 */
#include "link/CheckedLine.h"
#include "link/Crc16.h"

#include <gtest/gtest.h>

TEST(Crc16, KnownVectors)
{
    EXPECT_EQ(Crc16Text(QByteArray("123456789")), 0x906E);
    EXPECT_EQ(Crc16Text(QByteArray()), 0);
    EXPECT_EQ(Crc16Text(QStringLiteral("123456789")), 0x906E);
}

TEST(Crc16, CheckedLinesPassOrFail)
{
    const QString good = CheckedLine(QStringLiteral("ABC"));
    // In "ABC;!" the mark starts at index 3, so adding its length of 2 leaves just the digits.
    const QString digits = good.mid(good.indexOf(QStringLiteral(";!")) + 2);
    ASSERT_EQ(digits.size(), 4);

    struct Case { QString line; bool good; };
    const Case cases[] = {
        {good, true},
        {QStringLiteral("ABC;!") + digits.toLower(), true},
        {QStringLiteral("ABD;!") + digits, false},
        {QStringLiteral("ABC;!") + QStringLiteral("0000"), false},
        {QStringLiteral(";!1234"), true},            // nothing before the mark: no check
        {QStringLiteral("F;56;1;0;"), true},         // no mark: no check
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckedLineIsGood(c.line), c.good) << c.line.toStdString();
}

TEST(Crc16, CheckedLineIsPaddedToFourDigits)
{
    // "HJ8" has the CRC 0x00A5.
    EXPECT_EQ(CheckedLine(QStringLiteral("HJ8")), QStringLiteral("HJ8;!00A5"));
}

TEST(Crc16, FramedFieldsAndBytes)
{
    // The first argument is the highest byte: 1 * 65536 + 2 * 256 + 3 = 66051.
    EXPECT_EQ(BytesToInteger(1, 2, 3), 66051);
    EXPECT_EQ(FramedFieldText(QStringLiteral("a;b\rc\nd") + QChar(0)), QStringLiteral("a b c d "));
}
