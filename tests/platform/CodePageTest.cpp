#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

TEST(CodePage, RoundTripsTheWindowsCodePages)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"windows-1250", "\x8A\xE8\xF8", QStringLiteral("\u0160\u010D\u0159")},
        {"windows-1251", "\xC0\xFF", QStringLiteral("\u0410\u044F")},
        {"windows-1252", "\xA7\xB0\x80\xFF", QStringLiteral("\u00A7\u00B0\u20AC\u00FF")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(CodePage::isKnown(c.name));
        EXPECT_EQ(CodePage::decode(c.bytes, c.name), c.text);
        EXPECT_EQ(CodePage::encode(c.text, c.name), c.bytes);
    }
}

TEST(CodePage, UnknownNameFallsBackToWindows1252)
{
    EXPECT_FALSE(CodePage::isKnown("no-such-code-page"));
    EXPECT_EQ(CodePage::decode("\xA7", "no-such-code-page"), QStringLiteral("\u00A7"));
}

TEST(CodePage, PrefersValidUtf8)
{
    EXPECT_TRUE(CodePage::isValidUtf8("plain"));
    EXPECT_TRUE(CodePage::isValidUtf8("\xC2\xB0"));
    EXPECT_FALSE(CodePage::isValidUtf8("\xB0" "C"));
    EXPECT_EQ(CodePage::decodeUtf8OrCodePage("\xC2\xB0"), QStringLiteral("\u00B0"));
    EXPECT_EQ(CodePage::decodeUtf8OrCodePage("\xB0" "C"), QStringLiteral("\u00B0" "C"));
    EXPECT_EQ(CodePage::decodeUtf8OrCodePage("\xE8", "windows-1250"), QStringLiteral("\u010D"));
}
