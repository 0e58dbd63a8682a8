// The PRO report window as a user sees it on a 1366 x 768 screen, in English
// and in Dutch: texts that fit their controls, tables that stack without gaps,
// panels at their margin and grid cells read out by what they show.
#include "ProReportFixture.h"

#include "document/StructTreeItem.h"
#include "reports/ProDataFixture.h"
#include "reports/prodata/ProReportWindow.h"
#include "reports/protocols/Protocols.h"
#include "reports/protocols/ReportPageDesign.h"
#include "reports/protocols/TStringGridAll.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <functional>

using namespace ShellTest;

namespace {

// Each test runs once per language. The parameter goes to the start-up in SetUp and, in lower
// case, into the screenshot names, so one run does not write over the other's pictures.
class ProReportScreenLayoutTest : public ProReportFixture, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        WholeProgramFixture::SetUp();
        // A fatal failure inside a helper only leaves that helper. The macro passes it on and ends
        // SetUp, and googletest then skips the test body.
        ASSERT_NO_FATAL_FAILURE(startOnBasicDocument(GetParam()));
    }

    // Creates the report, shows the window at 1366 x 768 and runs `body` on
    // the page list's first entry of `kind`.
    void onPageOfKind(int kind, const std::function<void()> &body)
    {
        whileCreatedReportIsOpen([&] {
            report->resize(1366, 768);
            QApplication::processEvents();
            const TFileProtData &list = document->ProtData;
            // Page numbers start at 1, Pages at 0, and `page` keeps step with the window, which
            // opens on page 1. With `kind` at Pages[2] the action fires twice and page 3 is shown.
            // `kind` has to be in the list, because `body` runs even without a match.
            for (int page = 1; page <= list.PageCount && list.Pages[page - 1].Kind != kind; ++page)
                report->action(QStringLiteral("tbnRight"))->trigger();
            QApplication::processEvents();
            body();
        });
    }

    QString language() const { return QString::fromLatin1(GetParam()).toLower(); }
};

// A cell's text is drawn from 2 pixels below its top, line under line; the
// grid line takes the last pixel of the row.
int NeededRowHeight(const TStringGridAll &grid, int row)
{
    const int lineHeight = QFontMetrics(grid.font()).height();
    // One line is the least a row needs, even if its cells are empty; the cell with the most lines
    // decides for the whole row.
    int lines = 1;
    for (int column = 0; column < grid.columnCount(); ++column)
        lines = std::max<int>(lines, int(ParseTaggedCell(grid.cellText(column, row)).lines.size()));
    // With a line height of 15, a two-line cell and a visible grid this gives 2 + 30 + 2 + 1 = 35
    // pixels.
    return 2 + lines * lineHeight + 2 + (grid.showGrid() ? 1 : 0);
}

}

TEST_P(ProReportScreenLayoutTest, FormPageLabelsHoldTheirWholeTextAndOverlapNoOtherControl)
{
    onPageOfKind(pkBlockMPE, [&] {
        writeScreenshot(*report, QStringLiteral("pro_report_block_page_%1.png").arg(language()));
    });
    // The window has closed by now, but the report object and its pages remain, so the four form
    // pages are measured without turning to them.
    for (int kind : {pkObject, pkBlockMPE, pkLightnRod, pkFloorPlan}) {
        QWidget *sheet = report->pageBox(kind)->widget();
        const QString prefix = ReportPagePrefix(kind);
        QList<QWidget *> controls;
        // isHidden() tells only of an explicit hide; isVisible() would be false for every control
        // while the window is closed.
        for (QWidget *control : sheet->findChildren<QWidget *>())
            if (control->objectName().startsWith(prefix) && !control->isHidden())
                controls.append(control);
        ASSERT_FALSE(controls.isEmpty()) << kind;
        for (const QWidget *control : controls) {
            const auto *label = qobject_cast<const QLabel *>(control);
            if (!label)
                continue;
            const std::string name = label->objectName().toStdString();
            // A wrapped caption gets taller as it gets narrower, so its height is asked for at the
            // real width. A one-line caption cannot wrap and is also checked for width below.
            const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            EXPECT_GE(label->height(), needed) << name << ": the caption's last line is cut";
            if (!label->wordWrap()) {
                EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
            }
            for (const QWidget *other : controls) {
                if (other != control) {
                    EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                        << name << " overlaps " << other->objectName().toStdString();
                }
            }
        }
    }
}

TEST_P(ProReportScreenLayoutTest, TableRowsAndHeadersShowTheirWholeTextAndTheRcdTableFollowsTheFuseTable)
{
    onPageOfKind(pkFuseTable, [&] {
        TProtocolData &board = *item("Block1")->itemData().ProtocolData;
        board.BlockData.ProArrVals.clear();
        // Alternating kinds give six fuse rows and six RCD rows, so both tables have data.
        for (int r = 0; r < 12; ++r)
            board.BlockData.ProArrVals.append(FilledRow<TBlock_MPE_FR_PrVal>(r % 2 ? rtRCD : rtFuse, QStringLiteral("C16")));
        // A copy of the current page entry keeps the link to its item; only the kind changes, and
        // the document's own page list stays as it is.
        TPageData both = document->ProtData.Pages[document->ProtData.CurrentPage - 1];
        both.Kind = pkFuseRCDTables;
        report->showReportPage(both);
        QApplication::processEvents();

        TStringGridAll *fuse = report->grid(ReportTable::Fuse);
        TStringGridAll *rcd = report->grid(ReportTable::RCD);
        for (TStringGridAll *grid : {fuse, rcd}) {
            ASSERT_TRUE(grid->isVisible());
            for (int row = 0; row < grid->rowCount(); ++row)
                EXPECT_GE(grid->rowHeight(row), NeededRowHeight(*grid, row))
                    << grid->objectName().toStdString() << " row " << row;
            EXPECT_GE(grid->height(), grid->fittedHeight()) << "every row of the grid shows";
        }
        QWidget *sheet = report->pageBox(pkFuseRCDTables)->widget();
        const QRect fuseBox(fuse->mapTo(sheet, QPoint(0, 0)), fuse->size());
        const QRect rcdBox(rcd->mapTo(sheet, QPoint(0, 0)), rcd->size());
        // QRect::bottom() is top + height - 1. A fuse table at 100 with height 200 ends at 299, so
        // the RCD table may start anywhere from 299 to 329.
        EXPECT_GE(rcdBox.top(), fuseBox.bottom()) << "the RCD table lies below the fuse table";
        EXPECT_LE(rcdBox.top() - fuseBox.bottom(), 30) << "no gap between the two tables";
        EXPECT_LE(rcdBox.bottom(), sheet->height()) << "the page scrolls to the RCD table's last row";
        writeScreenshot(*report, QStringLiteral("pro_report_tables_%1.png").arg(language()));
    });
}

TEST_P(ProReportScreenLayoutTest, CommentPanelKeepsItsMargin)
{
    onPageOfKind(pkComment0, [&] {
        QScrollArea *box = report->pageBox(pkComment0);
        ASSERT_TRUE(box->isVisible());
        auto *memo = box->findChild<QPlainTextEdit *>();
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(memo->parentWidget()->pos(), QPoint(ReportPageMargin, ReportPageMargin));
        // The check above places the panel within its parent; this one measures the memo from the
        // visible corner, so a scrolled page would fail here.
        EXPECT_EQ(memo->mapTo(box->viewport(), QPoint(0, 0)), QPoint(ReportPageMargin, ReportPageMargin))
            << "shown at its margin from the page's edge";
        writeScreenshot(*report, QStringLiteral("pro_report_comment_%1.png").arg(language()));
    });
}

TEST_P(ProReportScreenLayoutTest, GridCellsAreReadOutByTheirVisibleText)
{
    onPageOfKind(pkFuseTable, [&] {
        TStringGridAll *fuse = report->grid(ReportTable::Fuse);
        ASSERT_GE(fuse->rowCount(), 3);
        ASSERT_TRUE(fuse->cellText(0, 2).contains(CellTagByte)) << "the row-number cell carries its hidden tag";
        QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(fuse);
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(grid->tableInterface(), nullptr);
        // Header cells hold plain lines; the row-number cell shows "1" in front of its tag.
        struct Cell
        {
            int row, column;
            QString shown;
        };
        // Cells are named row first, as cellAt() wants them, while cellText() takes the column
        // first: {0, 3} matches cellText(3, 0). The carriage returns that split header lines are
        // read out as spaces.
        const Cell cells[] = {
            {2, 0, QStringLiteral("1")},
            {0, 3, fuse->cellText(3, 0).replace(QLatin1Char('\r'), QLatin1Char(' '))},
            {1, 2, fuse->cellText(2, 1).replace(QLatin1Char('\r'), QLatin1Char(' '))},
        };
        for (const Cell &c : cells) {
            QAccessibleInterface *cell = grid->tableInterface()->cellAt(c.row, c.column);
            ASSERT_NE(cell, nullptr) << c.row << "," << c.column;
            EXPECT_EQ(cell->text(QAccessible::Name), c.shown) << c.row << "," << c.column;
        }
    });
}

// The generator ends each test's name in the language instead of a running number.
INSTANTIATE_TEST_SUITE_P(Languages, ProReportScreenLayoutTest, ::testing::Values("ENGLISH", "NEDERLANDS"),
                         [](const auto &info) { return std::string(info.param); });
