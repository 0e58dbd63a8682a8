/*
 * Checks how a decoded result becomes markup rows, from the single row shapes up to the entry that
 * finds the writer for a code and appends its block to an item. Writers add rows through a
 * context; the entry needs a registered code and an item with stored lines, and it keeps the rows
 * made before a writer fails. Further tests cover the sharing of equal row texts, the wrapping of
 * inspection texts to the panel width, and the choice of rows that survive when an item is written
 * again.
 */
#include "common/StructItem.h"
#include "common/results/ResultsData.h"
#include "results/table/RowRegeneration.h"
#include "results/writer/CheckListWrap.h"
#include "results/writer/KeptRows.h"
#include "results/writer/RowBuilder.h"
#include "results/writer/RowShapes.h"
#include "results/writer/RowWriterContext.h"
#include "results/writer/WriteResultMarkup.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

TEST(StatusSuffix, TableOfCodesAndStatusBytes)
{
    struct Case { const char *code; int status; const char *suffix; };
    // The code decides what a status byte means. Status 6 gives "#Cb#AR" for codes 80 and 2 but
    // nothing for 42, and status 9 gives HIGH for 81 but nothing for 2 and 43. An empty suffix
    // expects the bare title, so {"1", 5} must give just "X#PR#L1#K100".
    const Case cases[] = {
        {"80", 0, "#Cb#AR#K023"}, {"80", 1, "#CR#AR#K020"}, {"80", 2, "#CR#AR#K024"}, {"80", 5, "#Cb#AR#K000"},
        {"80", 6, "#Cb#AR"}, {"81", 9, "#Cb#ARHIGH"}, {"81", 10, "#Cb#ARLOW"},
        {"40", 5, "#Cb#AR#K000"}, {"42", 6, ""}, {"43", 9, ""},
        {"2", 1, "#CR#AR#K020"}, {"2", 6, "#Cb#AR"}, {"2", 9, ""}, {"2", 10, ""},
        {"2", 3, ""}, {"2", 4, ""}, {"2", 7, ""}, {"2", 8, ""},
        {"1", 5, ""}, {"66", 1, ""}, {"201", 0, ""}, {"305", 5, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TitleRow("#K100", std::uint8_t(c.status), c.code), QStringLiteral("X#PR#L1#K100") + c.suffix)
            << c.code << " status " << c.status;
}

TEST(RowShapes, SharedRows)
{
    // Number and unit are joined without a blank after the label and a colon. Values stand at
    // level 2 and parameters at level 3.
    EXPECT_EQ(ValueRow("Uln", {"230", "V"}), "X#PR#L2Uln: 230V");
    EXPECT_EQ(ParameterRow("Idn", {"30", "mA"}), "X#PR#L3Idn: 30mA");
    EXPECT_EQ(LRow(2, "R", {"1.2", "#S258"}), "X#PL#L2R: 1.2#S258");
    // Only the two ends are compared, because the label between them is not among the arguments.
    EXPECT_TRUE(LimitRow({"1", "M#S258"}).startsWith("X#PL#L3"));
    EXPECT_TRUE(LimitRow({"1", "M#S258"}).endsWith(": 1M#S258"));
    // System 0 gives an empty row, which a writer passes to addRowIfAny so that no blank row
    // reaches the item.
    EXPECT_TRUE(SystemRow(0).isEmpty());
    EXPECT_TRUE(SystemRow(1).startsWith("X#PR#L3"));
    EXPECT_TRUE(SystemRow(6).endsWith(' '));
    EXPECT_EQ(DateRow("01.02.2024", "10:11"), "X#PD01.02.2024  10:11");
    // An empty text, a dash and three #S272 in a row all count as no value, while "0" is a
    // measured value and must be shown.
    for (const char *absent : {"", "-", "#S272#S272#S272"})
        EXPECT_FALSE(IsValuePresent(absent));
    EXPECT_TRUE(IsValuePresent("0"));
    // The prefix is worked into the number, so 1.5 k becomes 1500. A text that is no number comes
    // back as it was, without its unit.
    EXPECT_EQ(PlainValueOrUnchanged({"1.5", "k"}), "1500");
    EXPECT_EQ(PlainValueOrUnchanged({"abc", "k"}), "abc");
}

// Supplies a result and an item that fit together, with two small writers under codes of their
// own: one runs to its end, the other throws after its first row.
class WriterFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterRowWriter("9001", [](RowWriterContext &c) {
            c.addRow(TitleRow("Test", 5, c.code()));
            // The row is empty here and must be dropped, so the block has two rows and not three.
            c.addRowIfAny(SystemRow(0));
            c.addRow(ValueRow("U", {"1", "V"}));
        });
        RegisterRowWriter("9002", [](RowWriterContext &c) {
            c.addRow(TitleRow("Half", 1, c.code()));
            throw std::runtime_error("odd value");
        });
        // The code in the result selects the writer. The stored line is needed as well, since an
        // item without one gets no rows.
        results.ResultsData.Code = "9001";
        item.Type = itResult;
        item.FP_String = {"F;9001;1;"};
    }

    TResultsContext results;
    TStructItemData item;
};

TEST_F(WriterFrame, EntryAppendsOneBlockPerCall)
{
    WriteResultMarkup(results, item, WrapGeometry());
    EXPECT_EQ(item.ResText, QStringList({"X#PR#L1Test#Cb#AR#K000", "X#PR#L2U: 1V"}));
    // The second call adds to what is there. Code that writes an item again therefore has to
    // remove the old rows first, or the block appears twice.
    WriteResultMarkup(results, item, WrapGeometry());
    EXPECT_EQ(item.ResText.size(), 4);
}

TEST_F(WriterFrame, NoStoredLinesOrUnknownCodeWritesNothing)
{
    TStructItemData empty;
    WriteResultMarkup(results, empty, WrapGeometry());
    EXPECT_TRUE(empty.ResText.isEmpty());
    // No writer is registered for this code; the item keeps its stored line, so the code alone is
    // the reason for the empty result.
    results.ResultsData.Code = "9999";
    WriteResultMarkup(results, item, WrapGeometry());
    EXPECT_TRUE(item.ResText.isEmpty());
}

// The exception ends inside the entry, and the title added before the throw stays in the item.
TEST_F(WriterFrame, FailingWriterKeepsItsRowsAndDoesNotThrow)
{
    results.ResultsData.Code = "9002";
    EXPECT_NO_THROW(WriteResultMarkup(results, item, WrapGeometry()));
    EXPECT_EQ(item.ResText, QStringList({"X#PR#L1Half#CR#AR#K020"}));
}

// A writer's rows are compared with those of its last call first: rows of the
// same length but another text must still come out as written.
TEST_F(WriterFrame, RowsLikeThoseOfTheLastCallComeOutAsWritten)
{
    RegisterRowWriter("9003", [](RowWriterContext &c) {
        const TResultValue &value = c.results().Funct_ISO.Rln;
        c.addRow(TitleRow("Same", 5, c.code()));
        c.addRow(ValueRow("R", value));
        if (value.Value == "3")
            c.addRow(ValueRow("Extra", value));
    });
    results.ResultsData.Code = "9003";
    QStringList expected;
    // From 1 to 2 the block keeps its length but changes its text, 3 makes it one row longer, and
    // the next 1 makes it shorter again. The item is never cleared, so the expected rows grow to 2
    // + 2 + 3 + 2 + 2 = 11.
    for (const char *value : {"1", "2", "3", "1", "2"}) {
        results.ResultsData.Funct_ISO.Rln = {value, "V"};
        WriteResultMarkup(results, item, WrapGeometry());
        expected << "X#PR#L1Same#Cb#AR#K000" << QStringLiteral("X#PR#L2R: %1V").arg(value);
        if (QLatin1String(value) == "3")
            expected << "X#PR#L2Extra: 3V";
    }
    EXPECT_EQ(item.ResText, expected);
    // Puts an empty writer under the code, so the lambda of this test does not stay registered.
    RegisterRowWriter("9003", {});
}

// Rows are built in one reused buffer and equal rows share one kept text: every
// row must still read exactly as written, also past the bound of kept rows and
// for rows too long to keep.
TEST(KeptRows, RowsReadAsWrittenAndEqualOnesShareTheirText)
{
    TResultsContext results;
    results.ResultsData.Code = "2";
    TStructItemData item;
    RowWriterContext context(results, item, WrapGeometry());
    RowBuilder b(context);
    // The value alone has the greatest length allowed, so with its label and unit the row is too
    // long to be kept.
    const QString longValue(KeptRows::MaxRowLength, u'7');
    // Ten more different rows than can be kept, so the bound is passed before the pairs below are
    // added.
    const int distinct = int(KeptRows::MaxRows) + 10;
    for (int n = 0; n < distinct; ++n)
        b.field("X#PR#L2R: ", {QString::number(n), "#S258"});
    b.field("X#PR#L2R: ", {"0", "#S258"}).field("X#PR#L2R: ", {"0", "#S258"});
    b.field("X#PR#L2R: ", {longValue, "V"}).field("X#PR#L2R: ", {longValue, "V"});
    b.title(u"#K302: #K320", 5).title(u"#K302: #K320", 5);

    // The three pairs add six rows after the distinct ones.
    ASSERT_EQ(item.ResText.size(), distinct + 6);
    for (int n = 0; n < distinct; ++n)
        ASSERT_EQ(item.ResText[n], "X#PR#L2R: " + QString::number(n) + "#S258");
    const QStringList last = item.ResText.mid(distinct);
    EXPECT_EQ(last, QStringList({"X#PR#L2R: 0#S258", "X#PR#L2R: 0#S258", "X#PR#L2R: " + longValue + "V",
                                 "X#PR#L2R: " + longValue + "V", "X#PR#L1#K302: #K320#Cb#AR#K000",
                                 "X#PR#L1#K302: #K320#Cb#AR#K000"}));
    // isSharedWith is true only for strings using the same buffer, not merely equal ones. The
    // short value and the title are shared within their pairs; the two long rows are equal but
    // separate.
    EXPECT_TRUE(last[0].isSharedWith(last[1]));
    EXPECT_TRUE(last[4].isSharedWith(last[5]));
    EXPECT_FALSE(last[2].isSharedWith(last[3]));
    // A row changed later is changed for its own item only.
    item.ResText[distinct].append(u'!');
    EXPECT_EQ(item.ResText[distinct + 1], "X#PR#L2R: 0#S258");
}

TEST(InspectionWrap, RowsPerCodeAndPrefix)
{
    const QStringList lines = {"first", "second"};
    // The first line takes the prefix as given, except for code 16, which ignores it. Later lines
    // go to level 2 with three blanks, and only marks standing before the level are carried over:
    // "X#PR#FB#L1" goes on as "X#PR#FB#L2", but "X#PR#L1#FB" as "X#PR#L2".
    EXPECT_EQ(WrappedRows("16", "ignored", lines), QStringList({"X#PR#L2first", "X#PR#L2   second"}));
    EXPECT_EQ(WrappedRows("22", "X#PR#FB#L1", lines), QStringList({"X#PR#FB#L1first", "X#PR#FB#L2   second"}));
    EXPECT_EQ(WrappedRows("37", "X#PR#L1#FB", lines), QStringList({"X#PR#L1#FBfirst", "X#PR#L2   second"}));
    EXPECT_EQ(WrappedRows("38", "X#PR#H9#L2", lines), QStringList({"X#PR#H9#L2first", "X#PR#H9#L2   second"}));
    // Code 43 gets no wrapped rows at all, and an empty list of lines gives none for the other
    // codes either.
    EXPECT_TRUE(WrappedRows("43", "X#PR", lines).isEmpty());
    EXPECT_TRUE(WrappedRows("22", "X#PR", {}).isEmpty());
}

TEST(InspectionWrap, LinesFitTheWidth)
{
    WrapGeometry geometry;
    geometry.panelWidth = 400;
    geometry.column0Width = 40;
    // Measures with the font used for wrapping; with another one the widths would not be
    // comparable.
    const QFontMetrics metrics(geometry.font);
    const QString text = "Protective devices are correctly selected and set for every circuit of the board "
                         "Averyveryveryveryveryverylongwordwithoutanyblankinsideitatall end";
    const QStringList lines = WrapInspectionText(text, geometry);
    ASSERT_GT(lines.size(), 2);
    for (const QString &line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), geometry.lineWidth()) << line.toStdString();
    // Nothing is lost: the lines hold every character but the blanks at the breaks.
    EXPECT_EQ(lines.join(QString()).remove(' '), QString(text).remove(' '));
    // An empty text gives no line, not one empty line.
    EXPECT_TRUE(WrapInspectionText("", geometry).isEmpty());
    EXPECT_EQ(WrapInspectionText("short", geometry), QStringList({"short"}));
    geometry.panelWidth = 300;
    // A narrower panel can never need fewer lines for the same text.
    EXPECT_GE(WrapInspectionText(text, geometry).size(), lines.size());
}

TEST(InspectionWrap, AnswerSymbols)
{
    struct Case { const char *code; char answer; const char *symbol; };
    // One answer has different symbols in different lists: '1' is 344 for code 16 and 348 for code
    // 22. Letters are case-sensitive, and the blank after the symbol is missing for code 16 only.
    // An answer without a symbol gives an empty text, not a blank.
    const Case cases[] = {
        {"16", '0', " #S343"}, {"16", '1', " #S344"}, {"16", '2', " #S342"}, {"16", '3', ""},
        {"22", '1', " #S348 "}, {"24", '5', " #S350 "}, {"24", '7', ""}, {"31", '4', " #S351 "},
        {"36", '3', " #S352 "}, {"37", '8', " #S364 "}, {"38", 'C', " #S367 "}, {"38", 'c', ""},
        {"39", 'A', " #S365 "}, {"39", 'B', " #S366 "}, {"43", '1', ""}, {"22", '0', ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(InspectionAnswerSymbol(c.code, QChar(c.answer)), QString(c.symbol)) << c.code << " " << c.answer;
}

TEST(Regeneration, KeepsOnlyTheRowsTheWriterDoesNotMake)
{
    TStructItemData data;
    data.FP_String = {"F;22;1;"};
    data.ResText = {"X#PNName", "X#PD01.01.2024", "D;01.01.2024", "A;5;1;", "X#PR#L1Title", "X#PR#L2row", "X#PGx"};
    // Name, date and the raw D and A lines stay; the title, the value row and the X#PG row are
    // dropped. For code 201 below, the X#PD row is dropped as well.
    EXPECT_EQ(RowsKeptOnRegeneration(data), QStringList({"X#PNName", "X#PD01.01.2024", "D;01.01.2024", "A;5;1;"}));
    data.FP_String = {"F;201;1;"};
    EXPECT_EQ(RowsKeptOnRegeneration(data), QStringList({"X#PNName", "D;01.01.2024", "A;5;1;"}));
    // The code is the second field, and only of a line that starts with F.
    EXPECT_EQ(StoredLineCode("F;37;x"), "37");
    EXPECT_EQ(StoredLineCode("X;37"), "");
}

}
