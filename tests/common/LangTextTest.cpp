/*
 * Checks the lookup of UI texts in a language file: keys, section marks, encoding, and the two
 * stars given when there is no text. The file in use is shared by the whole process, so the
 * fixture notes it before a test and chooses it again afterwards.
 */
#include "common/LangText.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

// Writes a language file and makes it the one in use; the previous file is
// chosen again afterwards.
class LangTextTest : public ::testing::Test
{
protected:
    void SetUp() override { m_previous = LanguageFile(); }
    void TearDown() override { SetLanguageFile(m_previous); }

    QString useLanguageFile(const QByteArray &bytes, const QString &name = QStringLiteral("L.ini"))
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closed first, so that all bytes are on disk when the file is chosen.
        file.close();
        SetLanguageFile(path);
        return path;
    }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

TEST_F(LangTextTest, LooksUpKeysAndTurnsSectionMarksIntoLineFeeds)
{
    // The literal is split before the B because a hex escape takes in every hex digit that
    // follows, and B is one.
    useLanguageFile("[Language]\r\n"
                    "Plain_15=Open\r\n"
                    "Marks_20=A\xC2\xA7" "B\xC2\xA7\r\n"
                    "Only_5=\xC2\xA7\r\n"
                    "Empty_5=\r\n"
                    "Twice_5=first\r\n"
                    "TWICE_5=second\r\n"
                    "[Other]\r\n"
                    "Elsewhere_5=not in the language section\r\n");
    struct Case
    {
        const char *key;
        QString expected;
    };
    // Keys match in either case, and the first of two equal keys wins. A key with an empty value
    // gives an empty text, not stars.
    const Case cases[] = {
        {"Plain_15", "Open"},     {"plain_15", "Open"},  {"Marks_20", "A\nB\n"},
        {"Only_5", "\n"},         {"Empty_5", ""},       {"Missing_10", "**"},
        {"Elsewhere_5", "**"},    {"", "**"},            {"twice_5", "first"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LangText(QString::fromLatin1(c.key)), c.expected) << c.key;
}

TEST_F(LangTextTest, ReadsEightBitFilesInTheWindowsCodePage)
{
    // A lone B0 byte is not valid UTF-8, so these bytes only make sense in the code page, where A7
    // alone is the section mark.
    useLanguageFile("[Language]\r\nDeg_5=25 \xB0" "C\xA7max\r\n");
    EXPECT_EQ(LangText("Deg_5"), QStringLiteral("25 \u00B0C\nmax"));
}

TEST_F(LangTextTest, MissingFileGivesStars)
{
    SetLanguageFile(QStringLiteral("/no/such/folder/English.ini"));
    EXPECT_EQ(LangText("Plain_15"), "**");
    SetLanguageFile(QString());
    EXPECT_EQ(LangText("Plain_15"), "**");
}

TEST_F(LangTextTest, ChoosingAnotherFileDropsTheTextsOfTheFirst)
{
    // Both files use the same key, so a text remembered from the first would show up in the second
    // lookup.
    useLanguageFile("[Language]\r\nWord_5=one\r\n", "one.ini");
    EXPECT_EQ(LangText("Word_5"), "one");
    useLanguageFile("[Language]\r\nWord_5=two\r\n", "two.ini");
    EXPECT_EQ(LangText("Word_5"), "two");
}

}
