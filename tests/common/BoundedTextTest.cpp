/*
 * Checks how a text is cut to a limit for showing: unprintable characters are replaced, a cut is
 * marked with an ellipsis, and surrogate pairs stay whole.
 */
#include "common/BoundedText.h"

#include <gtest/gtest.h>

namespace {

struct ExcerptCase
{
    const char *what;
    QString text;
    qsizetype maxChars;
    QString shown;
};

const QChar Replacement(QChar::ReplacementCharacter);
const QChar Ellipsis(0x2026);
const QString Clef = QString::fromUtf8("\xF0\x9D\x84\x9E");  // one character, two UTF-16 units

}

// Both forms (from a view and from a string) show the same text.
TEST(BoundedText, ExcerptShowsPrintableTextWithinTheLimit)
{
    // The limit counts UTF-16 units, the ellipsis included: "Fuse 12" has 7, so at 6 it keeps 5.
    // For "ab", the clef and "cd" at 4, the cut would fall inside the clef, so the whole pair goes
    // and only 3 units show.
    const ExcerptCase cases[] = {
        {"fits", QStringLiteral("Fuse 1"), 6, QStringLiteral("Fuse 1")},
        {"cut with an ellipsis", QStringLiteral("Fuse 12"), 6, QStringLiteral("Fuse ") + Ellipsis},
        {"control characters", QStringLiteral("a\tb\nc"), 10, QStringLiteral("a") + Replacement + "b" + Replacement + "c"},
        {"accented letters", QString::fromUtf8("Zählerkasten é"), 20, QString::fromUtf8("Zählerkasten é")},
        {"a pair kept whole", QStringLiteral("x") + Clef, 3, QStringLiteral("x") + Clef},
        {"a pair not split by the cut", QStringLiteral("ab") + Clef + "cd", 4, QStringLiteral("ab") + Ellipsis},
        {"a lone half", QStringLiteral("a") + QChar(0xD834) + "b", 5, QStringLiteral("a") + Replacement + "b"},
        {"no room", QStringLiteral("abc"), 0, QString()},
    };
    for (const ExcerptCase &c : cases) {
        EXPECT_EQ(BoundedText::excerpt(QStringView(c.text), c.maxChars), c.shown) << c.what;
        EXPECT_EQ(BoundedText::excerpt(c.text, c.maxChars), c.shown) << c.what;
    }
}
