/*
 * Checks the parser that splits a cell's text into drawn lines and takes the formatting tags out
 * of it. A tag is three characters long: the marker byte, a letter and an argument. Alignment,
 * colour and warning belong to one line, while bold and the font number belong to the whole cell.
 * The search for a single tag is tested by itself.
 */
#include "reports/protocols/TaggedCellText.h"

#include <gtest/gtest.h>

namespace {

// The argument becomes a character code, so callers pass a number, as in Tag('H', 4), or a letter,
// as in Tag('A', 'R').
QString Tag(char letter, int argument)
{
    return QString(CellTagByte) + QLatin1Char(letter) + QChar(argument);
}

struct TagCase
{
    const char *name;
    QString text;
    QStringList lines;   // the lines as drawn
};

class CellLines : public ::testing::TestWithParam<TagCase> {};

QStringList Lines(const TaggedCell &cell)
{
    QStringList lines;
    for (const TaggedLine &line : cell.lines)
        lines.append(line.text);
    return lines;
}

}

TEST_P(CellLines, TagsAreTakenOutOrKept)
{
    EXPECT_EQ(Lines(ParseTaggedCell(GetParam().text)), GetParam().lines);
}

// Argument 4 of the H tag is a count: in 3, tag, 5002xy the characters 5002 go and xy is drawn
// again.
INSTANTIATE_TEST_SUITE_P(
    Texts, CellLines,
    ::testing::Values(
        TagCase{"HiddenRowLink", "3" + Tag('H', 4) + "5002", {"3"}},
        TagCase{"HiddenPartIsOnlyItsCount", "3" + Tag('H', 4) + "5002xy", {"3xy"}},
        TagCase{"CarriageReturnsSplitLines", "a\rbb\rc", {"a", "bb", "c"}},
        TagCase{"LineFeedsDropped", "a\nb", {"ab"}},
        TagCase{"FontBoldAndNoOpTagsRemoved", Tag('F', 2) + "x" + Tag('B', 0) + Tag('N', 9) + "y", {"xy"}},
        TagCase{"UnknownLetterDrawnAsIs", "x" + Tag('Z', 'q') + "y", {"x" + Tag('Z', 'q') + "y"}},
        TagCase{"ByteAmongLastTwoIsNoTag", QString("ab") + CellTagByte, {QString("ab") + CellTagByte}},
        TagCase{"LineTagsStayOnTheirLine", Tag('A', 'R') + "r\r" + Tag('C', 2) + "b", {"r", "b"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TaggedCell, LineAlignmentAndColourComeFromTheLinesOwnTags)
{
    // The third line follows a blue line with a warning yet expects neither, so line settings must
    // not carry over.
    const TaggedCell cell = ParseTaggedCell(Tag('A', 'R') + "r" + Tag('A', 'C') + "\r" + Tag('C', 2) + "blue!\r"
                                            + Tag('C', 5) + "plain\r" + Tag('A', 'X') + Tag('C', 3) + "green");
    ASSERT_EQ(cell.lines.size(), 4);
    EXPECT_EQ(cell.lines[0].alignment, alsCenter);       // the last "A" tag of the line wins
    EXPECT_EQ(cell.lines[1].colour, QColor(0, 0, 255));
    EXPECT_TRUE(cell.lines[1].warning);                   // "!" draws red whatever the tag chose
    EXPECT_FALSE(cell.lines[2].colour.has_value());       // argument 5: removed, base colour
    EXPECT_FALSE(cell.lines[2].warning);
    EXPECT_FALSE(cell.lines[3].alignment.has_value());    // argument "X": removed only
    EXPECT_EQ(cell.lines[3].colour, QColor(0, 128, 0));
}

TEST(TaggedCell, BoldAndLastFontTagApplyToTheWholeCell)
{
    const TaggedCell cell = ParseTaggedCell(Tag('F', 1) + "a\r" + Tag('B', 0) + Tag('F', 3) + "b");
    EXPECT_TRUE(cell.bold);
    EXPECT_EQ(cell.fontNumber, 3);
    EXPECT_EQ(ParseTaggedCell("plain").fontNumber, 0);
}

TEST(TaggedCell, FindCellTagNeedsTwoCharactersAfterTheByte)
{
    // Positions count from 1: x is 1 and the byte is 2. A search from 3 starts behind the byte,
    // and left(3) leaves just the H after it, so both return position 0, meaning no tag.
    const QString text = "x" + Tag('H', 4);
    const CellTag tag = FindCellTag(text, 1);
    EXPECT_EQ(tag.position, 2);
    EXPECT_EQ(tag.letter, QLatin1Char('H'));
    EXPECT_EQ(tag.argument, 4);
    EXPECT_EQ(FindCellTag(text, 3).position, 0);
    EXPECT_EQ(FindCellTag(text.left(3), 1).position, 0);
}
