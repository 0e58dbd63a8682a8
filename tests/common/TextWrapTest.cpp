#include "common/TextWrap.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// A fixed-pitch font: every character, the ellipsis too, is one character width wide. Its
// widths are not whole pixels, so each room below has half a character to spare.
QFont fixedPitch()
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(20);
    return font;
}

struct WholeWordCase
{
    const char *name;
    int widthInCharacters;
    QStringList expected;
};

class WrapWholeWordsTest : public ::testing::TestWithParam<WholeWordCase>
{
};

}

// "The instrument sent corrupted data!" has words of 3, 10, 4, 9 and 5 characters.
TEST_P(WrapWholeWordsTest, BreaksAtBlanksAndNeverInsideAWord)
{
    const QFontMetrics metrics(fixedPitch());
    const int charW = metrics.horizontalAdvance(QLatin1Char('x'));
    ASSERT_EQ(metrics.horizontalAdvance(QStringLiteral("instrument")), 10 * charW) << "not a fixed-pitch font";
    ASSERT_EQ(metrics.horizontalAdvance(QChar(0x2026)), charW) << "the ellipsis is not one character wide";
    const WholeWordCase &c = GetParam();
    const QStringList lines = WrapWholeWords(QStringLiteral("The instrument sent corrupted data!"), metrics,
                                             c.widthInCharacters * charW + charW / 2, 3);
    EXPECT_EQ(lines, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, WrapWholeWordsTest,
    ::testing::Values(
        WholeWordCase{"OneLineWhenItFits", 35, {"The instrument sent corrupted data!"}},
        WholeWordCase{"TwoLines", 20, {"The instrument sent", "corrupted data!"}},
        // Three lines cannot hold it all: the third is cut with an ellipsis.
        WholeWordCase{"ThirdLineCut", 10, {"The", "instrument", "sent corr\u2026"}},
        // "instrument" does not fit: the text stays on one line, cut, never a letter a line.
        WholeWordCase{"WordTooWideGivesOneCutLine", 8, {"The ins\u2026"}},
        WholeWordCase{"RoomForTwoCharacters", 2, {"T\u2026"}},
        WholeWordCase{"RoomForNotEvenTheEllipsis", 0, {}}),
    [](const ::testing::TestParamInfo<WholeWordCase> &info) { return std::string(info.param.name); });
