/*
 * Opens a document in the real main window, adds items with varied measurement rows, and checks
 * the results grid as it is laid out and painted. Row heights are compared with heights computed
 * again from the table's collected rows, and screenshots are searched for dark pixels where text
 * must or must not be. The tests drive the grid as a person would, by selecting tree items and
 * clicking the level buttons and the sub-items box, and let Qt handle its pending events after
 * each step before they read the result.
 */
#include "ShellTestSupport.h"

#include "app/StartupSequence.h"
#include "app/SubsystemWiring.h"
#include "common/Rounding.h"
#include "document/StructTreeItem.h"
#include "platform/AppPaths.h"
#include "results/ResultServices.h"
#include "results/markup/MarkupParser.h"
#include "results/render/CellCanvas.h"
#include "results/table/GridLayout.h"
#include "results/table/ResultsTable.h"
#include "results/table/ResultsView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QTableView>

using namespace ShellTest;

namespace {

// Measurement rows of one item: a date (when it has blocks), then `blocks`
// blocks of a title with `valueRows` level-2 rows and a level-3 row each.
QStringList measurementRows(int blocks, int valueRows)
{
    // The name row is there even with no blocks, so such an item has exactly one row. With 3
    // blocks and 2 value rows there are 14: the name, the date, and 3 times a title, two values
    // and a level-3 row.
    QStringList rows{"X#PNresult"};
    if (blocks > 0)
        rows << "X#PD05.03.2009  14:22:10";
    for (int b = 0; b < blocks; ++b) {
        rows << QStringLiteral("X#PR#L1Title %1#Cb#AR#K000").arg(b);
        for (int v = 0; v < valueRows; ++v)
            rows << QStringLiteral("X#PR#L2U%1: 230V").arg(v);
        rows << QStringLiteral("X#PR#L3f: 50Hz");
    }
    return rows;
}

// The real main window with the basic document open; Object1 gets more fuses
// whose items have different numbers of blocks and lines.
class ResultsGridWindowTest : public WholeProgramFixture
{
protected:
    void SetUp() override
    {
        WholeProgramFixture::SetUp();
        main = start({fixtureCopy("document/v3_basic.TVX")});
        ASSERT_EQ(main->DocumentWindows().size(), 1);
        window = main->DocumentWindows().first();
        view = ResultServices::viewOf(window->document());
        // The pointers are checked before addFuses() uses the window, because a failed ASSERT
        // leaves only the function it stands in.
        ASSERT_NE(view, nullptr);
        addFuses();
    }

    void TearDown() override
    {
        // The program is closed before the base fixture cleans up. After this line window and view
        // no longer point to anything valid.
        main.reset();
        WholeProgramFixture::TearDown();
    }

    void addFuses()
    {
        StructureTree &tree = window->document().tlTreeList;
        StructTreeItem *block = itemNamed("Block1");
        ASSERT_NE(block, nullptr);
        // The block's own item comes first in its listing: a header of one line.
        TStructItemData undated;
        undated.Name = "Undated";
        undated.Type = itResult;
        undated.ResText = measurementRows(0, 0);
        tree.addChild(block, undated, -1);
        for (int f = 0; f < 6; ++f) {
            TStructItemData fuse;
            fuse.Name = QStringLiteral("Fuse %1").arg(f + 2);
            fuse.Type = itFuse;
            StructTreeItem *fuseItem = tree.addChild(block, fuse, -1);
            for (int m = 0; m < 4; ++m) {
                TStructItemData result;
                result.Name = QStringLiteral("M%1").arg(m);
                result.Type = itResult;
                // The two remainders mix the shapes. Fuse 2 (f = 0) has items with 0 to 3 blocks
                // and no value rows; for Fuse 4 (f = 2), item M1 gets 3 blocks of 2 value rows,
                // and M2 gets no blocks, so only its name row.
                result.ResText = measurementRows((f + m) % 4, (f * m) % 3);
                tree.addChild(fuseItem, result, -1);
            }
        }
    }

    StructTreeItem *itemNamed(const QString &name) const
    {
        return ShellTest::itemNamed(window->document(), name);
    }

    void select(const QString &name)
    {
        StructTreeItem *item = itemNamed(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        window->document().tlTreeList.setSelected(item);
        // The pending events are handled here, so that callers read the grid after it has followed
        // the selection.
        QApplication::processEvents();
    }

    void clickLevel(int level)
    {
        view->levelButtons()->button(level)->click();
        QApplication::processEvents();
    }

    // Every grid row is as high as the lines its collected rows print, plus a
    // third of "H"; an empty table shows one row of height 0.
    void expectComputedHeights(const char *step)
    {
        SCOPED_TRACE(step);
        QTableView *grid = view->grid();
        const ResultsTable &table = view->table();
        // The table can be empty while the model still has one row, so this case is checked apart
        // and leaves before the loop.
        if (table.NumberedItems == 0) {
            ASSERT_EQ(grid->model()->rowCount(), 1);
            EXPECT_EQ(grid->rowHeight(0), 0);
            return;
        }
        ASSERT_EQ(grid->model()->rowCount(), table.TableRowCount);
        CellCanvas canvas(nullptr, grid);
        canvas.setFont(TResultText());
        const double third = canvas.lineHeight() / 3.0;
        QStringList wrong;
        // Table rows count from 1 and grid rows from 0, hence the row - 1 below.
        for (int row = 1; row <= table.TableRowCount; ++row) {
            const int lines = PrintedLinesHeight(table.CollectTableRow(row, view->level()), view->level(), grid);
            const int expected = lines > 0 ? int(RoundHalfEven(lines + third)) : 20;
            if (grid->rowHeight(row - 1) != expected)
                wrong << QStringLiteral("row %1: %2 not %3").arg(row).arg(grid->rowHeight(row - 1)).arg(expected);
        }
        EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " of " << table.TableRowCount << " rows wrong: "
                                     << wrong.join(", ").toStdString();
    }

    QImage shot(const QString &name) const
    {
        // The picture is of the document window and not of the main window, so positions in it are
        // found with mapTo(window, ...).
        const QImage image = window->grab().toImage();
        EXPECT_TRUE(image.save(TestEnvironment::outputFolder() + "/" + name));
        return image;
    }

    // Whether the document window's picture has dark text pixels inside a grid cell.
    bool inkInCell(const QImage &image, int row, int column) const
    {
        QTableView *grid = view->grid();
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        const QRect area(grid->viewport()->mapTo(window, cell.topLeft()), cell.size());
        // The margin of about two pixels keeps the cell's borders from counting as text. The cell
        // must lie inside the visible part of the grid, since the pixels are read straight from
        // the picture.
        for (int y = area.top() + 2; y < area.bottom() - 1; ++y)
            for (int x = area.left() + 2; x < area.right() - 1; ++x)
                if (qGray(image.pixel(x, y)) < 80)
                    return true;
        return false;
    }

    // This owns the program; window and view below are borrowed from it and last only as long as
    // it does.
    std::unique_ptr<TfrmMainForm> main;
    TfrmChildForm *window = nullptr;
    ResultsView *view = nullptr;

private:
    QTemporaryDir m_folder;
};

}

TEST_F(ResultsGridWindowTest, EveryRowTakesItsComputedHeightThroughLevelSelectionAndSubItemChanges)
{
    select("Object1");
    // Makes sure that the added items really reached the table, so that the height checks have
    // many rows to compare.
    ASSERT_GT(view->table().TableRowCount, 20);
    expectComputedHeights("Full");
    clickLevel(2);
    expectComputedHeights("Low");
    select("Object2");  // no measurement items
    expectComputedHeights("empty selection");
    // The level changes while the table is empty; the next selection has to be laid out at the new
    // level all the same.
    clickLevel(1);
    select("Block1");
    expectComputedHeights("Medium");
    // The box is clicked twice, so the heights are checked both after the sub-items leave the
    // table and after they come back.
    view->subItemsBox()->click();
    QApplication::processEvents();
    expectComputedHeights("SUB Items off");
    view->subItemsBox()->click();
    QApplication::processEvents();
    expectComputedHeights("SUB Items on");
    select("Fuse 4");
    expectComputedHeights("another item");
    select("ISO 1");
    expectComputedHeights("one measurement item");
}

TEST_F(ResultsGridWindowTest, ScreenshotsOfAnObjectAtFullThenLow)
{
    select("Object1");
    const QImage full = shot("results-grid-object-full.png");
    // The first header row shows its number and path; its first block its title.
    EXPECT_TRUE(inkInCell(full, 0, 0));
    EXPECT_TRUE(inkInCell(full, 0, 1));
    EXPECT_TRUE(inkInCell(full, 1, 1));

    clickLevel(2);
    const QImage low = shot("results-grid-object-low.png");
    // At Low every item's block row holds its titles: no blank rows between the items.
    const ResultsTable &table = view->table();
    for (int row = 0; row < table.TableRowCount; ++row) {
        const QRect cell = view->grid()->visualRect(view->grid()->model()->index(row, 1));
        // The loop ends at the first row that is not wholly visible, because the picture holds no
        // pixels for the part below the grid's edge.
        if (cell.bottom() >= view->grid()->viewport()->height())
            break;
        EXPECT_TRUE(inkInCell(low, row, 1)) << "row " << row + 1;
    }
}

TEST_F(ResultsGridWindowTest, ScreenshotOfANarrowDocumentWindow)
{
    StructTreeItem *fuse = itemNamed("Fuse1");
    ASSERT_NE(fuse, nullptr);
    // The long name makes the header's path too wide for the narrow window; the ASSERT_GT further
    // down confirms that it does not fit.
    fuse->setText(0, "Fuse1 of the north distribution board");
    select("ISO 1");
    auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    // A maximised sub window fills the whole area, so it returns to its normal state before it
    // gets a size.
    frame->showNormal();
    frame->resize(560, 400);
    QApplication::processEvents();
    const QImage image = shot("results-grid-narrow-window.png");
    QTableView *grid = view->grid();
    // The two columns together fill the visible width exactly, with no strip left over and nothing
    // to scroll sideways.
    EXPECT_EQ(grid->columnWidth(0) + grid->columnWidth(1), grid->viewport()->width());

    // The header's status keeps its place at the right; the path is cut a blank before it.
    CellCanvas canvas(nullptr, grid);
    canvas.setFont(TResultText());
    const int charW = canvas.charWidth(), lineH = canvas.lineHeight();
    // The third string of the first collected row is the header line. It must parse into two runs,
    // the path and then the status.
    const TParsedRow header = ParseMarkupRow(view->table().CollectTableRow(1, 0).at(2), MarkupMode::Write);
    ASSERT_EQ(header.TextRuns.size(), 2);
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    const int textStart = cell.left() + int(RoundHalfEven(1.5 * charW));
    // The status ends three character widths before the cell's right edge. With a character width
    // of 8, a cell 400 wide and a status text of 40, it starts 336 from the left, and the path
    // starts at 12.
    const int statusStart = cell.left() + cell.width() - int(RoundHalfEven(3.0 * charW))
                            - canvas.textWidth(header.TextRuns.at(1).Text);
    ASSERT_GT(textStart + canvas.textWidth(header.TextRuns.at(0).Text), statusStart) << "the window is not narrow";
    auto inkBetween = [&](int x0, int x1) {
        // Both end columns are included, and only the first text line is searched, below the
        // cell's upper border.
        for (int x = x0; x <= x1; ++x)
            for (int y = cell.top() + 2; y < cell.top() + lineH; ++y)
                if (qGray(image.pixel(grid->viewport()->mapTo(window, QPoint(x, y)))) < 80)
                    return true;
        return false;
    };
    EXPECT_TRUE(inkBetween(textStart, textStart + charW));               // the path
    // The range is one pixel narrower than a character and stops just before the status: with a
    // width of 8 it covers the 7 columns before statusStart.
    EXPECT_FALSE(inkBetween(statusStart - charW + 1, statusStart - 1));  // the blank before the status
    EXPECT_TRUE(inkBetween(statusStart, statusStart + charW));           // the status
}
