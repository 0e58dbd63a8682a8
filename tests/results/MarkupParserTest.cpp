/*
 * Parses markup rows and checks the text runs, their attributes and the row's level and kind. A
 * table of cases drives two checks: the full parse must give the listed runs, and the end-of-row
 * parse must reach the same closing attributes. Both use one small set of numbered texts, so a
 * case with #K depends on the entries made there. Two further tests cover long rows and glyph
 * fonts without numbered texts.
 */
#include "results/markup/MarkupParser.h"
#include "results/markup/NumberedTexts.h"

#include <gtest/gtest.h>

namespace {

// Runs written compactly: text, then "b" bold, "i" italic, "u" underline,
// colour letter and alignment, e.g. {"U: ", "b", 'k', 'L'}.
struct RunExpect
{
    // Cases fill the fields by position and leave off the tail, so the order matters. The defaults
    // stand for a run no command has touched: {"x"} expects black text, left aligned, size 10.
    QString text;
    std::uint8_t style = fsNone;
    QColor color = Qt::black;
    std::uint8_t alignment = raLeft;
    // The size command takes one hexadecimal digit: #H5 gives 5, #HA 10 and #HF 15. In the Sizes
    // case #H4 leaves the 15 before it unchanged.
    int size = 10;
    // 0 for a run of text. A drawn symbol is a run with empty text and its number here, such as
    // 348 for #S348.
    int picture = 0;
};

struct ParseCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char *name;
    QString row;
    MarkupMode mode;
    QList<RunExpect> runs;
    int level;
    // Letter of the last #P command that was accepted: "#PD#PT#PZ" stays "D". Empty if there is
    // none.
    QString kind;
};

NumberedTexts sampleTexts()
{
    NumberedTexts texts;
    // Each key is answered with itself in angle brackets, so no language file is needed. The
    // entries below are set after the load and so have the last word.
    texts.load([](const QString &key) { return QStringLiteral("<%1>").arg(key); });
    texts.setText(0, QStringLiteral("PASS"));
    texts.setText(5, QStringLiteral("#CRred#L3"));        // changes attributes for the rest
    texts.setText(6, QString());                          // empty text
    texts.setText(7, QStringLiteral("a#S258b"));          // symbol inside a numbered text
    texts.setText(8, QStringLiteral("x#K008"));           // refers to itself
    return texts;
}

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
// Qt::green is (0, 255, 0) and would not compare equal.
const QColor Green(0, 128, 0);

class MarkupParserTable : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(MarkupParserTable, RunsLevelAndKind)
{
    const ParseCase &c = GetParam();
    const NumberedTexts texts = sampleTexts();
    const TParsedRow parsed = ParseMarkupRow(c.row, c.mode, &texts);
    // Fatal on a mismatch, because the loop indexes the parsed runs by the expected count.
    ASSERT_EQ(parsed.RunCount(), c.runs.size()) << c.name;
    for (int i = 0; i < c.runs.size(); ++i) {
        const TResultText &run = parsed.TextRuns.at(i);
        const RunExpect &e = c.runs.at(i);
        EXPECT_EQ(run.Text, e.text) << c.name << " run " << i;
        EXPECT_EQ(run.Style, e.style) << c.name << " run " << i;
        EXPECT_EQ(run.Color, e.color) << c.name << " run " << i;
        EXPECT_EQ(run.Alignment, e.alignment) << c.name << " run " << i;
        EXPECT_EQ(run.Size, e.size) << c.name << " run " << i;
        EXPECT_EQ(run.Picture, e.picture) << c.name << " run " << i;
    }
    EXPECT_EQ(parsed.RowProps.Level, c.level) << c.name;
    EXPECT_EQ(parsed.RowProps.Kind, c.kind) << c.name;
    // Text gathered up to the end of the row must have moved into a run; CurRun keeps just the
    // attributes.
    EXPECT_TRUE(parsed.CurRun.Text.isEmpty()) << c.name;
}

// The end-of-row parse skips texts and symbols yet must end in the same state.
TEST_P(MarkupParserTable, EndOfRowMatchesFullParse)
{
    const ParseCase &c = GetParam();
    const NumberedTexts texts = sampleTexts();
    const TParsedRow full = ParseMarkupRow(c.row, c.mode, &texts);
    // Needs the numbered texts, since #K005 changes colour and level for what follows, but takes
    // no mode: clipboard rows must end in the same state too.
    const TParsedRow end = ParseMarkupRowEnd(c.row, &texts);
    EXPECT_EQ(end.RunCount(), 0) << c.name;
    EXPECT_EQ(end.CurRun.Style, full.CurRun.Style) << c.name;
    EXPECT_EQ(end.CurRun.Color, full.CurRun.Color) << c.name;
    EXPECT_EQ(end.CurRun.Alignment, full.CurRun.Alignment) << c.name;
    EXPECT_EQ(end.CurRun.Size, full.CurRun.Size) << c.name;
    EXPECT_EQ(end.CurRun.FontName, full.CurRun.FontName) << c.name;
    EXPECT_EQ(end.CurRun.Charset, full.CurRun.Charset) << c.name;
    EXPECT_EQ(end.RowProps.Level, full.RowProps.Level) << c.name;
    EXPECT_EQ(end.RowProps.Kind, full.RowProps.Kind) << c.name;
}

const QString Omega = QString(QChar(0x03A9));

// The first character of a row is a tag and is dropped, even a "#". A command ends the run before
// it even if it changes nothing: in "X#PR#L2#FBU: #Cb230V" the colour is black already, yet "U: "
// and "230V" are two runs. Commands with no text before them leave no empty run. A malformed
// number, as in "#K1x2", still uses up its three characters and yields nothing. Text 8 calls
// itself and is cut off after four "x".
INSTANTIATE_TEST_SUITE_P(
    Grammar, MarkupParserTable,
    ::testing::Values(
        ParseCase{"TagOnly", "X", MarkupMode::Write, {}, 1, ""},
        ParseCase{"Empty", "", MarkupMode::Write, {}, 1, ""},
        ParseCase{"HashIsTag", "#PRabc", MarkupMode::Write, {{"PRabc"}}, 1, ""},
        ParseCase{"Example", "X#PR#L2#FBU: #Cb230V", MarkupMode::Write,
                  {{"U: ", fsBold}, {"230V", fsBold}}, 2, "R"},
        ParseCase{"ColourSplitsRuns", "XAB#CRCD", MarkupMode::Write, {{"AB"}, {"CD", fsNone, Red}}, 1, ""},
        ParseCase{"AllColours", "X#CBb#CGg#CRr#Cbk", MarkupMode::Write,
                  {{"b", fsNone, Blue}, {"g", fsNone, Green}, {"r", fsNone, Red}, {"k"}}, 1, ""},
        ParseCase{"EscapedHash", "X##1", MarkupMode::Write, {{"#1"}}, 1, ""},
        ParseCase{"EscapeStartsRun", "Xa##b", MarkupMode::Write, {{"a"}, {"#b"}}, 1, ""},
        ParseCase{"StylesAccumulate", "X#FB#FIx#FUy", MarkupMode::Write,
                  {{"x", fsBold | fsItalic}, {"y", fsBold | fsItalic | fsUnderline}}, 1, ""},
        ParseCase{"ControlCharsDropped", "Xa\tb\r\nc\x01", MarkupMode::Write, {{"abc"}}, 1, ""},
        ParseCase{"Char255Dropped", QStringLiteral("Xa") + QChar(255) + "b", MarkupMode::Write, {{"ab"}}, 1, ""},
        ParseCase{"Sizes", "X#H5a#H9b#HAc#HFd#H4e", MarkupMode::Write,
                  {{"a", fsNone, Qt::black, raLeft, 5}, {"b", fsNone, Qt::black, raLeft, 9},
                   {"c", fsNone, Qt::black, raLeft, 10}, {"d", fsNone, Qt::black, raLeft, 15},
                   {"e", fsNone, Qt::black, raLeft, 15}}, 1, ""},
        ParseCase{"Alignments", "X#ARr#ACc#ALl#AXx", MarkupMode::Write,
                  {{"r", fsNone, Qt::black, raRight}, {"c", fsNone, Qt::black, raCentre},
                   {"l"}, {"x"}}, 1, ""},
        ParseCase{"LevelsAndBadLevel", "X#L3#L4a", MarkupMode::Write, {{"a"}}, 3, ""},
        ParseCase{"UnknownKindKept", "X#PD#PT#PZd", MarkupMode::Write, {{"d"}}, 1, "D"},
        ParseCase{"EveryKind", "X#PC#PS#PV#PN#PL#PG#PU#PI#PW#PY#PQ#PM#PK", MarkupMode::Write, {}, 1, "K"},
        ParseCase{"UnknownCommandSkipped", "Xa#Zqb", MarkupMode::Write, {{"a"}, {"b"}}, 1, ""},
        ParseCase{"HashAtEnd", "Xab#", MarkupMode::Write, {{"ab"}}, 1, ""},
        ParseCase{"CommandAtEnd", "Xab#C", MarkupMode::Write, {{"ab"}}, 1, ""},
        ParseCase{"NumberedText", "XU: #K000!", MarkupMode::Write, {{"U: "}, {"PASS"}, {"!"}}, 1, ""},
        ParseCase{"NumberedTextChangesAttributes", "Xa#K005b", MarkupMode::Write,
                  {{"a"}, {"red", fsNone, Red}, {"b", fsNone, Red}}, 3, ""},
        ParseCase{"NumberedTextAbove600", "Xa#K601b", MarkupMode::Write, {{"a"}, {"b"}}, 1, ""},
        ParseCase{"EmptyNumberedTextEndsRun", "Xa#K006b", MarkupMode::Write, {{"a"}, {"b"}}, 1, ""},
        ParseCase{"NumberedTextShortAtEnd", "Xa#K5", MarkupMode::Write, {{"a"}, {"red", fsNone, Red}}, 3, ""},
        ParseCase{"MalformedNumberedText", "Xa#K1x2b", MarkupMode::Write, {{"a"}, {"b"}}, 1, ""},
        ParseCase{"MalformedSymbol", "Xa#S2x8b", MarkupMode::Write, {{"a"}, {"b"}}, 1, ""},
        ParseCase{"NestingStops", "X#K008", MarkupMode::Write, {{"x"}, {"x"}, {"x"}, {"x"}}, 1, ""},
        ParseCase{"SymbolFirst", "X#S348 ok", MarkupMode::Write, {{"", fsNone, Qt::black, raLeft, 10, 348}, {" ok"}}, 1, ""},
        ParseCase{"TwoSymbols", "X#S348#S349", MarkupMode::Write,
                  {{"", fsNone, Qt::black, raLeft, 10, 348}, {"", fsNone, Qt::black, raLeft, 10, 349}}, 1, ""},
        ParseCase{"GlyphKeepsAttributes", "X#CRR=5#S258x", MarkupMode::Write,
                  {{"R=5", fsNone, Red}, {Omega, fsNone, Red}, {"x", fsNone, Red}}, 1, ""},
        ParseCase{"SymbolWithoutPictureSkipped", "Xa#S999b", MarkupMode::Write, {{"a"}, {"b"}}, 1, ""},
        ParseCase{"ClipboardSymbolText", "X#S305", MarkupMode::ClipBrd, {{"AC x 1/2 180"}}, 1, ""},
        ParseCase{"ClipboardEmptySymbolSkipped", "X#S274: 5#S272", MarkupMode::ClipBrd, {{": 5"}, {"_"}}, 1, ""},
        ParseCase{"ClipboardSymbolInNumberedTextDrawn", "X#K007", MarkupMode::ClipBrd, {{"a"}, {Omega}, {"b"}}, 1, ""}),
    [](const ::testing::TestParamInfo<ParseCase> &info) { return std::string(info.param.name); });

TEST(MarkupParser, ManyRunsAreAllKept)
{
    QString row = QStringLiteral("X");
    // Builds X#Cb0#CR1#Cb2 and so on up to #CR29. Each colour command closes the number before it,
    // so thirty numbers make thirty runs.
    for (int i = 0; i < 30; ++i)
        row += (i % 2 ? QStringLiteral("#CR") : QStringLiteral("#Cb")) + QString::number(i);
    const TParsedRow parsed = ParseMarkupRow(row, MarkupMode::Write);
    ASSERT_EQ(parsed.RunCount(), 30);
    EXPECT_EQ(parsed.TextRuns.last().Text, QStringLiteral("29"));
}

TEST(MarkupParser, GlyphFontsAndEndAttributes)
{
    const TParsedRow greater = ParseMarkupRow(QStringLiteral("X#FB#S270x#S272"), MarkupMode::Write);
    ASSERT_EQ(greater.RunCount(), 3);
    EXPECT_EQ(greater.TextRuns[0].Text, QString(QChar(0x2265)));
    // This run is the "x" after the glyph: a font chosen for the glyph must not carry over into
    // it.
    EXPECT_EQ(greater.TextRuns[1].FontName, QStringLiteral("Courier New"));
    EXPECT_EQ(greater.TextRuns[2].Text, QStringLiteral("_"));
    EXPECT_EQ(greater.CurRun.Style, fsBold);

    // The Greek character set belongs to the glyph's run alone, while the size set before the
    // glyph applies to it as well.
    const TParsedRow ohm = ParseMarkupRow(QStringLiteral("X#H8#S258"), MarkupMode::Write);
    ASSERT_EQ(ohm.RunCount(), 1);
    EXPECT_EQ(ohm.TextRuns[0].Charset, GreekCharset);
    EXPECT_EQ(ohm.TextRuns[0].Size, 8);
    EXPECT_EQ(ohm.CurRun.Charset, DefaultCharset);
}

}
