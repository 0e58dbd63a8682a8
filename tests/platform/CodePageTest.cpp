/*
 * Converts texts to bytes and back in named Windows code pages, through the one-shot calls and
 * through an encoder built once per code page and reused. It also pins the fallback for unknown
 * names, an encoding that is not ASCII-compatible, and the choice between UTF-8 and a code page.
 */
#include "platform/CodePage.h"
#include "platform/CodePageEncoder.h"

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
        // One encoder for many texts, plain ASCII ones among them.
        CodePage::Encoder encoder(c.name);
        EXPECT_EQ(encoder.encode(u"plain;1.5\r\n"), "plain;1.5\r\n");
        EXPECT_EQ(encoder.encode(c.text), c.bytes);
        // ASCII and other letters in one text: passing ASCII through must not skip the letters
        // between.
        EXPECT_EQ(encoder.encode(QString("x" + c.text + "y")), "x" + c.bytes + "y");
    }
}

TEST(CodePage, EncoderKeepsAsciiOnlyWhereTheCodePageDoes)
{
    // UTF-16LE takes two bytes for each of these letters, so ASCII cannot be copied through. The
    // length 4 keeps the zero bytes, at which a plain literal would end.
    EXPECT_EQ(CodePage::Encoder("UTF-16LE").encode(u"ab"), QByteArray("a\0b\0", 4));
    EXPECT_EQ(CodePage::Encoder("no-such-code-page").encode(u"\u00A7a"), "\xA7" "a");
    EXPECT_EQ(CodePage::Encoder(QString()).encode(u"\u20AC"), "\x80");
    const QString lacking = QStringLiteral("\u0416");  // a letter windows-1252 lacks
    EXPECT_EQ(CodePage::Encoder("windows-1252").encode(lacking), CodePage::encode(lacking, "windows-1252"));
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
    // 0xB0 is a continuation byte and cannot start a UTF-8 sequence. The literal is split because
    // C would be read as another hex digit.
    EXPECT_FALSE(CodePage::isValidUtf8("\xB0" "C"));
    EXPECT_EQ(CodePage::decodeUtf8OrCodePage("\xC2\xB0"), QStringLiteral("\u00B0"));
    EXPECT_EQ(CodePage::decodeUtf8OrCodePage("\xB0" "C"), QStringLiteral("\u00B0" "C"));
    // 0xE8 alone is an unfinished UTF-8 sequence, so the named code page decides.
    EXPECT_EQ(CodePage::decodeUtf8OrCodePage("\xE8", "windows-1250"), QStringLiteral("\u010D"));
}
