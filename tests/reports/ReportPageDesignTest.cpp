/*
 * Checks how the report option pages are laid out, with made-up text widths in place of real font
 * measurements. DesignGeometry turns the designed controls of a page kind into boxes,
 * LayoutReportPage then moves those boxes in place and returns the panel width, and
 * GrowLabelsToTexts afterwards makes room for taller captions. That order matters, since each step
 * works on the geometry the one before it left. Two further tests compare the control tables with
 * their own numbering and with the language files.
 */
#include "common/Rounding.h"
#include "platform/IniFile.h"
#include "reports/protocols/ReportPageDesign.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Every label as wide as `width`, except those named in `widths`.
CaptionWidth Widths(int width, QHash<QString, int> widths = {})
{
    // Both values are captured by copy, because the function returns the lambda and its parameters
    // are gone by the time it is called. A name in widths that matches no control has no effect,
    // so a typing error there leaves the default width.
    return [width, widths](const ReportControlDesign &control) {
        return widths.value(QString::fromLatin1(control.name), width);
    };
}

struct FitCase
{
    const char *name;
    int labelWidth;   // the floor-plan page fits its panel to the width of its second label
    int panelWidth;
};

// Empty, as it only carries the parameter to the test.
class FloorPlanFitting : public ::testing::TestWithParam<FitCase> {};

}

TEST_P(FloorPlanFitting, PanelFollowsTheWidestControl)
{
    // With a window of 1000, a label of 900 gives a panel of 940, and 970 leaves it at 1000.
    // Labels of 990 and 1100 get 20 more than their own width. Centring then puts the label at 20,
    // 15, 10 and 10.
    PageGeometry page = DesignGeometry(3, Widths(100, {{"TT_Label2", GetParam().labelWidth}}));
    EXPECT_EQ(LayoutReportPage(3, 1000, page), GetParam().panelWidth);
    EXPECT_EQ(page.width, GetParam().panelWidth);
    // The second label is centred in the final width.
    EXPECT_EQ(page.left("TT_Label2"), (GetParam().panelWidth - GetParam().labelWidth) / 2);
}

INSTANTIATE_TEST_SUITE_P(Widths, FloorPlanFitting,
                         ::testing::Values(FitCase{"FarShortOfTheEdge", 900, 940},
                                           FitCase{"RoomOf15To40Kept", 970, 1000},
                                           FitCase{"JustUnder15Before", 990, 1010},
                                           FitCase{"BeyondTheEdge", 1100, 1120}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ReportPageLayout, ObjectPageRowsLineUpBehindTheirWidestLabel)
{
    // Label 13 is the widest of labels 7 to 13 and 20: s = 333, t = round(0.15 s) = 50.
    PageGeometry page = DesignGeometry(0, Widths(100, {{"OO_Label13", 333}, {"OO_Label6", 250}}));
    const int width = LayoutReportPage(0, 1000, page);

    // All four edits stand at 413, even those beside labels only 100 wide, because the widest
    // label sets the column for the whole group.
    for (const char *edit : {"OO_Edit6", "OO_Edit9", "OO_Edit11", "OO_Edit14"})
        EXPECT_EQ(page.left(edit), 20 + 333 + 10 + 50) << edit;
    // Labels 6 and 7 are 250 and 100 wide, and the wider one counts: the edit starts at 300.
    EXPECT_EQ(page.left("OO_Edit4"), 20 + 250 + 30);       // labels 6 and 7
    EXPECT_EQ(page.left("OO_Edit12"), 20 + 100 + 30);      // labels 14 and 15
    EXPECT_EQ(page.left("OO_Edit2"), page.right("OO_Label3") + 10);
    EXPECT_EQ(page.left("OO_Label21"), page.right("OO_Edit14") + 10);
    // Stretched edits end 2m before the panel's edge.
    EXPECT_EQ(page.right("OO_Edit7"), width - 40);
    EXPECT_EQ(page.right("OO_Edit2"), width - 40);
    // The title row is centred, 15 pixels between its parts.
    EXPECT_EQ(page.boxes["OO_Label1"].top(), 35);
    EXPECT_EQ(page.left("OO_Label2"), page.right("OO_Label1") + 15);
    EXPECT_EQ(page.left("OO_Edit1"), page.right("OO_Label2") + 15);
    // What is left of the panel after the three parts and the two gaps of 15. Half of it goes in
    // front of the row; dividing by 2.0 keeps the half of an odd rest for the rounding, so 401
    // would give 200.
    const int x = width - (page.widthOf("OO_Label1") + page.widthOf("OO_Label2") + page.widthOf("OO_Edit1")) - 30;
    EXPECT_EQ(page.left("OO_Label1"), RoundHalfEven(x / 2.0));
}

TEST(ReportPageLayout, BlockAndLightningRodColumnsFollowTheirLabels)
{
    PageGeometry block = DesignGeometry(1, Widths(100, {{"BB_Label17", 410}}));
    LayoutReportPage(1, 1000, block);
    // Box and label are 26 apart here, the same distance as between check box 18 and label 27 in
    // the second column.
    EXPECT_EQ(block.left("BB_CheckBox1"), 34);
    EXPECT_EQ(block.left("BB_Label10"), 60);
    // The second column starts 80 behind the widest label of the first, here at 550.
    EXPECT_EQ(block.left("BB_CheckBox18"), 60 + 410 + 80);
    EXPECT_EQ(block.left("BB_Label27"), block.left("BB_CheckBox18") + 26);
    EXPECT_EQ(block.right("BB_Label38"), block.width - 40);

    PageGeometry rod = DesignGeometry(2, Widths(100, {{"SS_Label12", 300}}));
    LayoutReportPage(2, 1000, rod);
    // Only the distances are fixed on this page, each counted from the control before it, so a
    // shift of label 11 carries the whole row along.
    EXPECT_EQ(rod.left("SS_Edit6"), 50 + rod.left("SS_Label11") + 300);
    EXPECT_EQ(rod.left("SS_CheckBox16"), rod.right("SS_Edit6") + 34);
    EXPECT_EQ(rod.left("SS_Label17"), rod.left("SS_CheckBox16") - 20);
    EXPECT_EQ(rod.left("SS_Label30"), rod.right("SS_Edit17") + 10);
}

TEST(ReportPageLayout, TableKindsAreLeftAlone)
{
    for (int kind : {4, 5, 6, 12}) {
        PageGeometry page;
        // A width unlike the 1000 passed in, so that 77 coming back can only be the page's own.
        page.width = 77;
        EXPECT_EQ(LayoutReportPage(kind, 1000, page), 77) << kind;
        EXPECT_TRUE(page.boxes.isEmpty());
    }
}

TEST(ReportPageLayout, CommentPanelsFollowTheWindowUpTo1000)
{
    // The panel is 80 narrower than the window until it reaches 1000, at a window of 1080, and
    // stays there.
    EXPECT_EQ(CommentPanelWidth(900), 820);
    EXPECT_EQ(CommentPanelWidth(1079), 999);
    EXPECT_EQ(CommentPanelWidth(1080), 1000);
    EXPECT_EQ(CommentPanelWidth(1600), 1000);
}

TEST(ReportPageDesign, EveryBoxShowsTheFieldItsNameNumbers)
{
    // Takes the digits at the end of the name. A name without them reads as 0 and so fails against
    // a tag other than 0.
    const QRegularExpression number(QStringLiteral("(\\d+)$"));
    QMap<QString, int> boxes;
    for (int kind = 0; kind <= 3; ++kind) {
        for (const ReportControlDesign &control : ReportPageControls(kind)) {
            const QString name = QString::fromLatin1(control.name);
            EXPECT_TRUE(name.startsWith(ReportPagePrefix(kind))) << control.name;
            EXPECT_EQ(number.match(name).captured(1).toInt(), control.tag) << control.name;
            // The key is the part before the underscore plus E for an edit or C for any other box:
            // "OO_Edit6" counts under "OOE".
            if (control.kind != ReportControlKind::Label)
                ++boxes[name.section(QLatin1Char('_'), 0, 0) + (control.kind == ReportControlKind::Edit ? "E" : "C")];
        }
    }
    // The maps must match in full, so a box of a sort not listed fails too, such as a check box on
    // the OO or TT page.
    const QMap<QString, int> expected = {{"OOE", 14}, {"BBE", 6}, {"BBC", 29}, {"SSE", 20}, {"SSC", 24}, {"TTE", 1}};
    EXPECT_EQ(boxes, expected);
}

TEST(ReportPageDesign, EveryCaptionKeyIsInBothLanguageFiles)
{
    const QString resources = QDir(TestEnvironment::fixturesFolder()).absoluteFilePath(QStringLiteral("../../resources"));
    for (const char *file : {"English.ini", "Nederlands_HB.ini"}) {
        const IniFile ini(resources + QLatin1Char('/') + QLatin1String(file));
        QSet<QString> keys;
        // Keys are compared in lower case on both sides, so a difference in case alone is not an
        // error.
        for (const QString &key : ini.keyNames(QStringLiteral("Language")))
            keys.insert(key.toLower());
        // Without any keys every caption below would be reported; stopping here names the language
        // file instead.
        ASSERT_FALSE(keys.isEmpty()) << file;
        for (int kind = 0; kind <= 3; ++kind)
            for (const ReportControlDesign &control : ReportPageControls(kind))
                if (control.captionKey)
                    EXPECT_TRUE(keys.contains(QString::fromLatin1(control.captionKey).toLower()))
                        << control.captionKey << " in " << file;
    }
}

// Block page design: BB_Label30 (top 298, 44 high) beside BB_CheckBox21 (top 299);
// the next row below it starts at 350 (BB_Label18), then 376 (BB_Label33, BB_CheckBox24).
TEST(GrowLabelsToTexts, ALabelGrowsAndMovesWhatItWouldReachDownByJustEnough)
{
    struct Case
    {
        int needed;        // height BB_Label30's caption needs
        int labelHeight;   // BB_Label30 afterwards
        int shift;         // how far the rows below it move
    };
    // From top 298 a label may be 50 high and still keep two pixels to the row at 350, so 45 moves
    // nothing. At 60 it ends at 358 and the next row must start at 360, a shift of 10; at 90 it is
    // 390, a shift of 40. A need of 30 does not shrink the label below its 44.
    for (const Case &c : {Case{30, 44, 0}, Case{45, 45, 0}, Case{60, 60, 10}, Case{90, 90, 40}}) {
        PageGeometry g = DesignGeometry(1, Widths(100));
        LayoutReportPage(1, 1000, g);
        // Copied after the layout step, so the differences below come from the growing alone.
        const PageGeometry before = g;
        // Every other control reports its designed height as the height it needs, so only
        // BB_Label30 can push anything down.
        GrowLabelsToTexts(1, g, [&c](const ReportControlDesign &control, int) {
            return qstrcmp(control.name, "BB_Label30") == 0 ? c.needed : control.height;
        });
        EXPECT_EQ(g.boxes["BB_Label30"].height(), c.labelHeight) << c.needed;
        EXPECT_EQ(g.boxes["BB_Label30"].top(), 298);
        EXPECT_EQ(g.boxes["BB_CheckBox21"].top(), 299) << "its check box stays beside it";
        EXPECT_EQ(g.boxes["BB_Label17"].top(), before.boxes["BB_Label17"].top()) << "rows above stay";
        for (const char *below : {"BB_Label18", "BB_Label33", "BB_CheckBox24", "BB_Label38"})
            EXPECT_EQ(g.boxes[below].top(), before.boxes[below].top() + c.shift) << below << " " << c.needed;
        // QRect's bottom is the last row inside the box, so + 1 is the first row after it and + 2
        // the gap. Where nothing moved the gap is wider, 7 pixels for a height of 45, hence the
        // condition.
        if (c.shift > 0) {
            EXPECT_EQ(g.boxes["BB_Label30"].bottom() + 1 + 2, g.boxes["BB_Label18"].top())
                << "two pixels kept between the grown label and the next row";
        }
    }
}
