#include "common/LangText.h"
#include "document/ChildForm.h"
#include "document/DocumentReader.h"
#include "platform/SettingsKey.h"
#include "results/ResultServices.h"
#include "common/Rounding.h"
#include "document/StructureDocument.h"
#include "results/render/CellCanvas.h"
#include "results/render/ClipboardGrid.h"
#include "results/render/ResultCellRenderer.h"
#include "results/table/ResultsTable.h"
#include "results/table/ResultsView.h"
#include "results/writer/RowShapes.h"
#include "results/writer/RowWriterContext.h"
#include "results/writer/WriteResultMarkup.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// A document window on the result services, with the basic fixture read in.
class DocumentWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        SetLanguageFile(QDir(TestEnvironment::fixturesFolder()).absoluteFilePath("../../resources/English.ini"));
        // Stand-in rows for the codes used here: a title with a value and a setting.
        for (const char *code : {"2", "3", "22"}) {
            savedWriters[code] = FindRowWriter(code);
            RegisterRowWriter(code, [](RowWriterContext &c) {
                // The counter is static, so the lambda needs no capture; one body serves the three
                // codes and reads the current one from its context.
                ++writerCalls;
                // Status 5 adds the suffix of a passed measurement: code 22 gives
                // "X#PR#L1Measurement 22#Cb#AR#K000".
                c.addRow(TitleRow("Measurement " + c.code(), 5, c.code()));
                c.addRow(ValueRow("R", {"0.12", "#S258"}));
                c.addRow(ParameterRow("Utest", {"500", "V"}));
            });
        }
    }

    // Registered writers outlive the fixture, so the saved ones go back for tests that run later
    // in the same process.
    static void TearDownTestSuite()
    {
        for (const auto &[code, writer] : savedWriters)
            RegisterRowWriter(code, writer);
    }

    static inline std::map<QString, RowWriter> savedWriters;
    static inline int writerCalls = 0;

    // Opens a fresh window for each test. A fatal failure in here keeps the test body from
    // running, so the tests can use the window and the view without checking them again.
    void SetUp() override
    {
        // Some tests store a level and a sub-items choice, and a new window starts from them. Both
        // are deleted before the window is built, so one test's choice does not become the next
        // one's starting point.
        SettingsKey key;
        if (key.open(SettingsKey::rootPath(), true)) {
            key.deleteValue("FML_State");
            key.deleteValue("SUB_State");
        }
        SetDocumentServices(&services, &services, nullptr, nullptr);
        window = std::make_unique<TfrmChildForm>();
        const DocumentReadResult read = DocumentReader::readFile(
            window->document(), TestEnvironment::fixturesFolder() + "/document/v3_basic.TVX");
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        view = window->findChild<ResultsView *>();
        ASSERT_NE(view, nullptr);
        window->resize(1000, 500);
        window->show();
        // Lets the pending show and layout events run, so that row heights and positions are
        // settled when a test asks for them.
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // The window is destroyed while the services are still set; clearing the pointers first
        // would leave a live window without them.
        window.reset();
        SetDocumentServices(nullptr, nullptr, nullptr, nullptr);
    }

    // Walks the whole tree without stopping, so of several items with the same name the last one
    // visited is returned. Gives null when no item has the name.
    StructTreeItem *itemNamed(const QString &name) const
    {
        StructTreeItem *found = nullptr;
        window->document().tlTreeList.forEachItem([&](StructTreeItem *item) {
            if (item->text(0) == name)
                found = item;
        });
        return found;
    }

    // Selects through the tree, as a click would, and lets the events run so that the grid has
    // followed before the caller looks at it. An unknown name fails the test and leaves the
    // selection alone.
    void select(const QString &name)
    {
        StructTreeItem *item = itemNamed(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        window->document().tlTreeList.setSelected(item);
        QApplication::processEvents();
    }

    // Counts the rows of the model, hidden ones and the header row included.
    int gridRows() const { return view->grid()->model()->rowCount(); }

    // Declared before the window, so it is destroyed after it: members go in reverse order.
    ResultServices services;
    std::unique_ptr<TfrmChildForm> window;
    ResultsView *view = nullptr;
};

TEST_F(DocumentWindow, SelectingAnItemFillsTheGridAndLevelsChangeIt)
{
    select("Object1");
    EXPECT_EQ(view->table().NumberedItems, 1);
    EXPECT_EQ(view->table().TableRowCount, 3);   // header and two blocks
    EXPECT_EQ(gridRows(), 3);
    EXPECT_GT(view->grid()->rowHeight(1), 0);

    // The button ids are the level numbers. At level 2 the item's two blocks no longer have a row
    // each, so three rows become two.
    view->levelButtons()->button(2)->click();    // Low
    EXPECT_EQ(view->level(), 2);
    EXPECT_EQ(gridRows(), 2);
    SettingsKey key;
    ASSERT_TRUE(key.open(SettingsKey::rootPath(), false));
    EXPECT_EQ(key.readInteger("FML_State"), 2);

    // A new window starts at the stored level.
    TfrmChildForm second;
    // The second window never had a button clicked; its level can only come from the stored value.
    EXPECT_EQ(second.findChild<ResultsView *>()->level(), 2);
}

TEST_F(DocumentWindow, SubItemsChoiceChangesRowsAndPersists)
{
    select("Block1");
    EXPECT_EQ(view->table().NumberedItems, 1);
    view->subItemsBox()->click();                // unchecked: only the block's own items
    EXPECT_EQ(view->table().NumberedItems, 0);
    EXPECT_EQ(gridRows(), 1);
    // An empty result still leaves one row in the model. It gets height 0, so nothing of it is
    // seen.
    EXPECT_EQ(view->grid()->rowHeight(0), 0);
    SettingsKey key;
    ASSERT_TRUE(key.open(SettingsKey::rootPath(), false));
    EXPECT_FALSE(key.readBool("SUB_State"));
    TfrmChildForm second;
    EXPECT_FALSE(second.findChild<ResultsView *>()->showSub());
}

TEST_F(DocumentWindow, CopyAndSelectAllGiveTabAndCrLfText)
{
    select("ISO 1");
    view->selectAll();
    const QString text = view->copySelection();
    // A tab parts the number column from the results, and only an item's first row has a number,
    // so the others begin with the tab. Markup becomes plain text: "X#PR#L2R: 0.12#S258" is copied
    // as two blanks and "R: 0.12Ohm", a level 3 row gets four blanks, and the verdict follows its
    // title after six.
    const QString expected = "1\tObject1 / Block1 / Fuse1      NO VERDICT\r\n"
                             "\t05.03.2009  14:22:10\r\n"
                             "\tMeasurement 2      PASS\r\n"
                             "\t  R: 0.12Ohm\r\n"
                             "\t    Utest: 500V\r\n"
                             "\tMeasurement 3      PASS\r\n"
                             "\t  R: 0.12Ohm\r\n"
                             "\t    Utest: 500V";
    EXPECT_EQ(text.toStdString(), expected.toStdString());
    EXPECT_EQ(QApplication::clipboard()->text(), text);
}

TEST_F(DocumentWindow, ScreenshotOfTheResultsTable)
{
    select("Object1");
    view->grid()->setFocus();
    QApplication::processEvents();
    const QImage shot = window->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    ASSERT_TRUE(shot.save(QDir(TestEnvironment::outputFolder()).filePath("document-window-results.png")));
    // The fuse's first measurement item opens the block's group: band 2.
    const QRect header = view->grid()->visualRect(view->grid()->model()->index(0, 1));
    // Takes a point near the lower edge of the header cell, away from the middle where text could
    // cover the band colour. For a cell 24 pixels high starting at 0 the centre is 11, so the
    // probe lies at 11 + 12 - 3 = 20. The rectangle is in viewport coordinates and has to be
    // mapped to the window, because the picture shows the window.
    const QPoint probe = view->grid()->viewport()->mapTo(window.get(), header.center() + QPoint(0, header.height() / 2 - 3));
    EXPECT_EQ(QColor(shot.pixel(probe)), QColor(235, 160, 86));
}

}

namespace {

TEST_F(DocumentWindow, WideningRewritesInspectionRowsOnceWithoutDoubling)
{
    StructTreeItem *fuse = itemNamed("Fuse1");
    ASSERT_NE(fuse, nullptr);
    TStructItemData inspection;
    inspection.Name = "Inspection";
    inspection.Type = itResult;
    inspection.FP_String = {"F;22;1;"};
    // The last two rows stand for an earlier writing of the stored line. They must go when the
    // line is written again, while the name and date rows must stay.
    inspection.ResText = {"X#PNInspection", "X#PD01.01.2024", "X#PR#L1old title", "X#PR#L2old row"};
    StructTreeItem *item = window->document().tlTreeList.addChild(fuse, inspection, -1);
    select("Fuse1");
    // A row number other than 0 shows that the item is in the table; the resize below is meant to
    // reach it there.
    ASSERT_NE(item->itemData().TableRow, 0);

    // Filling the table may have called the writer already, so counting starts here.
    writerCalls = 0;
    view->panTable_FMSResize();
    EXPECT_EQ(writerCalls, 1);
    const QStringList rows = item->itemData().ResText;
    // The two kept rows come first and the three new ones follow. Had the old title and row
    // stayed, there would be seven rows instead of five.
    EXPECT_EQ(rows, QStringList({"X#PNInspection", "X#PD01.01.2024", "X#PR#L1Measurement 22#Cb#AR#K000",
                                 "X#PR#L2R: 0.12#S258", "X#PR#L3Utest: 500V"}));
    EXPECT_EQ(item->itemData().ExtraTableRows, 1);

    view->panTable_FMSResize();  // same width: nothing is written again
    EXPECT_EQ(writerCalls, 1);
    EXPECT_EQ(item->itemData().ResText, rows);
}

}

namespace {

// Makes an item with a date row and, for each block, a passed title and one value row: two blocks
// give five rows. It has no stored lines, so there is nothing its rows could be written from
// again.
TStructItemData measurementItem(const QString &name, int blocks)
{
    TStructItemData data;
    data.Name = name;
    data.Type = itResult;
    data.ResText = {"X#PD01.02.2024  10:11"};
    for (int b = 0; b < blocks; ++b)
        data.ResText << QStringLiteral("X#PR#L1Title %1#Cb#AR#K000").arg(b) << "X#PR#L2U: 230V";
    return data;
}

TEST_F(DocumentWindow, TitlesAreDrawnByTheRendererAndNoGridLinesCrossABlock)
{
    select("Object1");
    QTableView *grid = view->grid();
    QApplication::processEvents();
    const QImage header = grid->horizontalHeader()->grab().toImage();
    const QImage cells = grid->viewport()->grab().toImage();
    CellCanvas canvas(nullptr, grid);
    // The canvas measures with the results font, so character width and line height here can be
    // compared with what the header shows.
    canvas.setFont(TResultText());
    // "Results" starts two character widths into its column, not centred by the style.
    const int column1 = grid->horizontalHeader()->sectionViewportPosition(1);
    // Searches column by column from the left, so the first hit is the leftmost dark pixel of the
    // title. Starting two pixels inside the section keeps its edge out of the search.
    int firstInk = -1;
    for (int x = column1 + 2; x < header.width() && firstInk < 0; ++x)
        for (int y = 0; y < header.height(); ++y)
            if (qGray(header.pixel(x, y)) < 80) {
                firstInk = x;
                break;
            }
    EXPECT_NEAR(firstInk, column1 + 2 * canvas.charWidth(), 2);
    // The header is four thirds of a text line high: a line height of 16 gives 21.33, rounded to
    // 21.
    EXPECT_EQ(grid->horizontalHeader()->height(), int(RoundHalfEven(canvas.lineHeight() * 4 / 3.0)));

    // Rows 2 and 3 are the two blocks of one item: their boundary shows the band colours only.
    ASSERT_EQ(view->table().TableRowCount, 3);
    // The last pixel line of row 1. With the row at 24 and 50 high this is 73, and row 2 starts at
    // 74. A grid line between the blocks would show at one of the two as a colour that is neither
    // band.
    const int boundary = grid->rowViewportPosition(1) + grid->rowHeight(1) - 1;
    const int x = grid->columnViewportPosition(1) + grid->columnWidth(1) / 2;
    EXPECT_EQ(QColor(cells.pixel(x, boundary)).name(), ResultColors::band(1).name());
    EXPECT_EQ(QColor(cells.pixel(x, boundary + 1)).name(), ResultColors::band(0).name());
    // Nor between the number column and the results column.
    const int y = grid->rowViewportPosition(1) + grid->rowHeight(1) - 2;
    EXPECT_EQ(QColor(cells.pixel(grid->columnWidth(0) - 1, y)).name(), ResultColors::firstColumn().name());
}

TEST_F(DocumentWindow, LowKeepsTheTopRowWhenOnlyUnlistedSubItemsHaveSeveralBlocks)
{
    // Block1 holds 40 single-block items of its own; its fuse's item has two blocks.
    StructTreeItem *block = itemNamed("Block1");
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 40; ++i)
        window->document().tlTreeList.addChild(block, measurementItem(QStringLiteral("Own %1").arg(i), 1), -1);
    view->subItemsBox()->click();  // only the block's own items
    select("Block1");
    // Forty numbered items prove that the fuse's two-block item is not listed; the check below
    // depends on that.
    ASSERT_EQ(view->table().NumberedItems, 40);
    QTableView *grid = view->grid();
    grid->scrollTo(grid->model()->index(9, 0), QAbstractItemView::PositionAtTop);
    QApplication::processEvents();
    ASSERT_EQ(grid->rowAt(0), 9);
    // Every listed item has a single block, so Low leaves the row numbers as they were and row 9
    // can stay on top.
    view->levelButtons()->button(2)->click();
    QApplication::processEvents();
    EXPECT_EQ(grid->rowAt(0), 9);

    // With sub-items listed the two-block item is in the table: Low starts at row 1.
    view->levelButtons()->button(0)->click();
    view->subItemsBox()->click();
    grid->scrollTo(grid->model()->index(9, 0), QAbstractItemView::PositionAtTop);
    QApplication::processEvents();
    view->levelButtons()->button(2)->click();
    EXPECT_EQ(grid->rowAt(0), 0);
}

// A fuse whose name is 50 MB long: the grid lays out and paints a bounded copy,
// the item keeps the whole name. A hang shows as the test's timeout.
TEST(HugeNames, GridLaysOutAndPaintsABoundedCopyOfTheName)
{
    StructureDocument document;
    StructureTree &tree = document.tlTreeList;
    auto node = [](const QString &name, int type) {
        TStructItemData data;
        data.Name = name;
        data.Type = type;
        return data;
    };
    // 52,428,800 characters, far more than a layout could measure for each paint in reasonable
    // time.
    const QString huge(50 * 1024 * 1024, QLatin1Char('N'));
    StructTreeItem *root = tree.addTopLevel(node("All", itRoot), -1);
    StructTreeItem *object = tree.addChild(root, node("Object", itObject), -1);
    StructTreeItem *fuse = tree.addChild(object, node(huge, itFuse), -1);
    const QString nameRow = "X#PN" + huge;  // the name row the document writer adds
    for (int i = 0; i < 20; ++i) {
        TStructItemData item = measurementItem(QStringLiteral("M%1").arg(i), 2);
        // QString shares its text on copying, so the twenty items refer to one name row instead of
        // holding twenty copies of it.
        item.ResText.prepend(nameRow);
        tree.addChild(fuse, item, -1);
    }
    ResultsView view(document);
    view.resize(900, 600);
    tree.setSelected(fuse);
    view.showItem(fuse);
    for (int level : {2, 0}) {
        view.levelButtons()->button(level)->click();
        const QImage shot = view.grab().toImage();
        ASSERT_FALSE(shot.isNull());
        // Twenty items of two blocks take three rows each at level 0, which makes 60, and two rows
        // each at level 2, which makes 40.
        EXPECT_EQ(view.table().TableRowCount, level == 2 ? 40 : 60);
        // The header row shows the start of the name.
        const QRect header = view.grid()->visualRect(view.grid()->model()->index(0, 1));
        bool ink = false;
        // Follows one pixel line, 8 below the top of the header cell, and stops at the first dark
        // pixel. A blank cell would mean that the name was dropped instead of shortened.
        for (int x = header.left(); x < header.right() && !ink; ++x)
            ink = qGray(shot.pixel(view.grid()->viewport()->mapTo(&view, QPoint(x, header.top() + 8)))) < 80;
        EXPECT_TRUE(ink);
    }
    // Joins the texts the table collects for the header row, which shows that the bound holds for
    // the data and not just for the painting.
    EXPECT_LT(view.table().CollectTableRow(1, 0).join(QString()).size(), 20000);
    EXPECT_EQ(fuse->itemData().Name.size(), huge.size());
    // The tree shows a short form of the name; the item keeps it whole.
    EXPECT_LT(fuse->text(0).size(), 1000);
    // The four extra characters are the "X#PN" in front of the name, so the stored row is still
    // complete after layout and painting.
    EXPECT_EQ(fuse->childItem(0)->itemData().ResText.first().size(), huge.size() + 4);
}

}
