/*
 * Checks that text appended in pieces is kept unchanged and reaches the clipboard whole, replacing
 * what was there while the buffer keeps its content.
 */
#include "common/ClipboardBuffer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

TEST(ClipboardBuffer, CollectsTextUnchanged)
{
    TOdlozisce buffer;
    EXPECT_EQ(buffer.Length(), 0);
    // Appending a null text succeeds and adds nothing.
    EXPECT_TRUE(buffer.AppendText(QString()));
    EXPECT_EQ(buffer.Length(), 0);

    // U+00FF and U+0000 are kept as they are (no escaping, no doubling).
    const QString cells = QStringLiteral("a\tb\u00FF\r\n") + QChar(u'\0') + QChar(u'\0');
    EXPECT_TRUE(buffer.AppendText(cells));
    // The two zero characters count as well; they do not end the text.
    EXPECT_EQ(buffer.Length(), cells.size());
    EXPECT_EQ(buffer.Buffer(), cells);

    buffer.ClearBuffer();
    EXPECT_EQ(buffer.Length(), 0);
    EXPECT_EQ(buffer.Buffer(), QString());
}

TEST(ClipboardBuffer, ALongSelectionReachesTheClipboardWhole)
{
    TOdlozisce buffer;
    QString row = QStringLiteral("1,25\t\u00B0C\t\u00FF\r\n");
    QString expected;
    // Rows of 11 characters are added until the text reaches 200000, which gives 18182 rows and
    // 200002 characters.
    while (expected.size() < 200000) {
        EXPECT_TRUE(buffer.AppendText(row));
        expected += row;
    }
    EXPECT_EQ(buffer.Length(), expected.size());

    buffer.PutOnClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    EXPECT_EQ(buffer.Buffer(), expected); // putting it on the clipboard keeps the buffer
}

TEST(ClipboardBuffer, PutOnClipboardReplacesWhatWasThere)
{
    // Filled first, so that the test shows a replacement and not just a first text.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    TOdlozisce buffer;
    buffer.AppendText(QStringLiteral("new"));
    buffer.PutOnClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "new");
}
