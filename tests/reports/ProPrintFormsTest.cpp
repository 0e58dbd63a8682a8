/*
 * Prints protocol reports from a small structure document and reads the result back as text, page
 * counts, pictures and positions of printed elements. The fixture builds the document, the report
 * window and the print forms on top of that window. A test then fills item data, sets the page
 * list and composes, in that order, since composing takes the document as it stands. Page list
 * entries name their item by show index, so an item needs its ShowIndex before its page can print
 * its data.
 */
#include "document/StructTreeItem.h"
#include "document/StructureDocument.h"
#include "reports/LightReportFixture.h"
#include "reports/PdfTools.h"
#include "reports/ProDataFixture.h"
#include "reports/engine/ReportImage.h"
#include "reports/engine/ReportLabel.h"
#include "reports/engine/ReportOutput.h"
#include "reports/printforms/ProReportPrint.h"
#include "reports/protocols/Protocols.h"
#include "reports/protocols/ReportPageDesign.h"
#include "reports/protocols/TStringGridAll.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString OutputFile(const QString &name)
{
    return QDir(TestEnvironment::outputFolder()).filePath(name);
}

// Two digits for each number keep one text from being part of another: cell 1 of row 1 is R01C01,
// while R1C1 would also be found in R1C10. The tests search by contains() and rely on this.
QString CellText(int row, int cell)
{
    return QStringLiteral("R%1C%2").arg(row, 2, 10, QLatin1Char('0')).arg(cell, 2, 10, QLatin1Char('0'));
}

// A document with an object item (ShowIndex 1) and a block item (ShowIndex 2)
// holding `rows` fuse-table rows, and the print forms of a real report window.
class ProPrintFormsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseLanguageTexts(QStringLiteral("English.ini"));
        object = tree.add(tree.root(), 1, QStringLiteral("Obj"));
        // The page list finds the item by this number: {pkObject, 1} prints this object and
        // {pkFuseTable, 2} the block below.
        object->itemData().ShowIndex = 1;
        block = tree.add(object, 2, QStringLiteral("B1"));
        block->itemData().ShowIndex = 2;
        TObject_PrData &data = object->itemData().ProtocolData->ObjectData;
        // The values start at index 1; index 0 stays unset.
        for (int m = 1; m <= 14; ++m)
            data.O_Edits[std::size_t(m)].Text = QStringLiteral("ObjValue%1").arg(m);
        window = std::make_unique<TfrmProtocols>();
        print = std::make_unique<ProReportPrint>(*window);
    }

    // Appends to the block's rows, so a second call would add to those of the first. The rows
    // count from 1 and the cells from 0, so the first text is R01C00.
    void addFuseRows(int rows)
    {
        auto &values = block->itemData().ProtocolData->BlockData.ProArrVals;
        for (int r = 1; r <= rows; ++r) {
            TBlock_MPE_FR_PrVal row;
            row.RowKind = rtBlock;
            for (int c = 0; c < 18; ++c)
                row.Cells[std::size_t(c)] = CellText(r, c);
            values.append(row);
        }
        TBlock_MPE_FR_PrVal other;   // a row of another table stays off the fuse table
        other.RowKind = rtRCD;
        other.Cells.fill(QStringLiteral("RcdOnly"));
        values.append(other);
    }

    void setPages(const QList<QPair<int, int>> &kindAndItem) { SetReportPages(document.ProtData, kindAndItem); }

    // Composes anew on each call, so data and pages must be set before it. A message in the trace
    // fails the test but does not stop it, and the path is returned all the same.
    QString printPdf(const QString &name)
    {
        const QString pdf = OutputFile(name);
        ReportComposite composite = print->compose(document);
        const ReportTrace trace = ReportOutput::toPdf(composite, pdf, 300);
        EXPECT_TRUE(trace.messages.isEmpty());
        return pdf;
    }

    // The order of these members matters: the tree is built on the document, and the print forms,
    // made from the window, are destroyed before it because they are declared after it.
    StructureDocument document;
    ProDataTree tree{document};
    StructTreeItem *object = nullptr;
    StructTreeItem *block = nullptr;
    std::unique_ptr<TfrmProtocols> window;
    std::unique_ptr<ProReportPrint> print;
};

TEST_F(ProPrintFormsTest, CompositeReportPrintsEveryPageInOrderWithRunningNumbers)
{
    addFuseRows(45);
    setPages({{pkObject, 1}, {pkFuseTable, 2}});
    const QString pdf = printPdf(QStringLiteral("pro-report.pdf"));

    const int pages = PdfTools::pageCount(pdf);
    ASSERT_GE(pages, 3) << "45 rows flow over more than one sheet";
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfTools::pageText(pdf, page);
        // The word boundary keeps "Page 1" from being met by "Page 10".
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Page\\s+%1\\b").arg(page)))) << page;
        if (page > 1) {
            EXPECT_TRUE(text.contains(QStringLiteral("Circuit"))) << "headers repeat on sheet " << page;
        }
    }
    const QString objectPage = PdfTools::pageText(pdf, 1);
    for (int m = 1; m <= 14; ++m)
        EXPECT_TRUE(objectPage.contains(QStringLiteral("ObjValue%1").arg(m))) << m;
    EXPECT_FALSE(objectPage.contains(CellText(1, 0))) << "the table starts on a sheet of its own";

    const QString all = PdfTools::text(pdf);
    // Each cell text occurs in one row and column only, so a row lost at a sheet break shows up by
    // name.
    for (int r = 1; r <= 45; ++r)
        for (int c = 0; c < 18; ++c)
            if (c != 10 && c != 11)   // cell 11 has no fuse column; cell 10 is the last column
                EXPECT_TRUE(all.contains(CellText(r, c))) << CellText(r, c).toStdString();
    EXPECT_TRUE(all.contains(CellText(45, 10)));
    EXPECT_FALSE(all.contains(CellText(1, 11)));
    // This is the row of kind rtRCD that addFuseRows puts behind the others.
    EXPECT_FALSE(all.contains(QStringLiteral("RcdOnly")));

    EXPECT_FALSE(PdfTools::renderPng(pdf, 1, 96, OutputFile(QStringLiteral("pro-object-page"))).isEmpty());
    EXPECT_FALSE(PdfTools::renderPng(pdf, 2, 96, OutputFile(QStringLiteral("pro-fuse-table"))).isEmpty());
}

// Three rows fit on one sheet, so the object and the table make two pages. Anything the first run
// used up or left behind would change the second file's page count or lose its last row.
TEST_F(ProPrintFormsTest, PrintingTwicePrintsEveryPageBothTimes)
{
    addFuseRows(3);
    setPages({{pkObject, 1}, {pkFuseTable, 2}});
    // One composite, made twice: as a preview does and then its Print.
    ReportComposite composite = print->compose(document);
    const QString first = OutputFile(QStringLiteral("pro-first.pdf"));
    const QString second = OutputFile(QStringLiteral("pro-second.pdf"));
    ReportOutput::toPdf(composite, first, 300);
    ReportOutput::toPdf(composite, second, 300);
    EXPECT_EQ(PdfTools::pageCount(first), 2);
    EXPECT_EQ(PdfTools::pageCount(second), 2);
    EXPECT_TRUE(PdfTools::pageText(second, 1).contains(QStringLiteral("ObjValue1")));
    EXPECT_TRUE(PdfTools::pageText(second, 2).contains(CellText(3, 0)));
}

TEST_F(ProPrintFormsTest, EntryWithoutItemPrintsEmptyFieldsNotAnotherItemsData)
{
    // No item has show index 99 or 98. The object page prints without its item, the table without
    // rows does not, so three entries give two sheets. The page without an item comes right after
    // a filled one, where values left in the fields would show.
    setPages({{pkObject, 1}, {pkObject, 99}, {pkFuseTable, 98}});
    const QString pdf = printPdf(QStringLiteral("pro-missing-item.pdf"));
    ASSERT_EQ(PdfTools::pageCount(pdf), 2) << "a table without rows prints no sheet";
    EXPECT_TRUE(PdfTools::pageText(pdf, 1).contains(QStringLiteral("ObjValue3")));
    const QString missing = PdfTools::pageText(pdf, 2);
    EXPECT_FALSE(missing.contains(QStringLiteral("ObjValue"))) << missing.toStdString();
    EXPECT_TRUE(missing.contains(QStringLiteral("Operator"))) << "the page header still prints";
}

TEST_F(ProPrintFormsTest, FuseColumnsFitTheirWidestTextAndTheTableIsCentred)
{
    addFuseRows(2);
    auto &rows = block->itemData().ProtocolData->BlockData.ProArrVals;
    // Column 0 holds the row number, so cell 7 stands in column 8, whose width is checked below.
    rows[1].Cells[7] = QStringLiteral("a much longer fuse text than any header");
    setPages({{pkFuseTable, 2}});
    // Printing is what fills FuseColWidths, so the widths can be read only after this call.
    printPdf(QStringLiteral("pro-widths.pdf"));

    const QVector<std::int32_t> &widths = document.ProtData.FuseColWidths;
    ASSERT_EQ(widths.size(), 18);
    const TablePrintForm &form = *print->tableForm(ReportTable::Fuse);
    // Every text is measured at 96 dpi with one "W" in front of it as spare room.
    QImage device(1, 1, QImage::Format_RGB32);
    // 3780 dots per metre times 0.0254 is about 96 dots per inch. It must be set before the
    // metrics are made, as they take the device's resolution for a font sized in points.
    device.setDotsPerMeterX(3780);  // 96 dpi
    device.setDotsPerMeterY(3780);
    const QFontMetricsF metrics(window->grid(ReportTable::Fuse)->font(), &device);
    // Rounded up, so that a part of a unit does not cut the text. With two rows the widest row
    // number is "2", and column 0 is as wide as "W2".
    auto spared = [&](const QString &text) { return int(std::ceil(metrics.horizontalAdvance("W" + text))); };
    // Without a usable font the texts could measure zero and the comparisons below would prove
    // nothing.
    ASSERT_GT(metrics.horizontalAdvance("W"), 4.0);
    EXPECT_EQ(widths[0], spared("2")) << "column 0 fits the row count, not its header";
    EXPECT_EQ(widths[8], spared("a much longer fuse text than any header")) << "a long cell widens its column";
    int total = 0;
    // Each column takes one unit more than its width. A total of 847 would put the left edge at
    // (1047 - 847) / 2 = 100.
    for (int width : widths)
        total += width + 1;
    EXPECT_NEAR(form.TableLeft, (1047 - total) / 2.0, 1.0);
}



TEST_F(ProPrintFormsTest, EveryPageKindPrintsItsItemData)
{
    TProtocolData &board = *block->itemData().ProtocolData;
    board.BlockData.B_Edits[1].Text = QStringLiteral("BoardValue1");
    board.BlockData.B_Checks[1] = 1;
    // One row of each kind, so that the text found on a sheet tells which of the two tables it
    // belongs to.
    board.BlockData.ProArrVals = {FilledRow<TBlock_MPE_FR_PrVal>(rtFuse, QStringLiteral("FuseCell")),
                                  FilledRow<TBlock_MPE_FR_PrVal>(rtRCD, QStringLiteral("RcdCell"))};
    StructTreeItem *rod = tree.add(object, 3, QStringLiteral("LR"));
    rod->itemData().ShowIndex = 3;
    TLightnRod_PrData &rodData = rod->itemData().ProtocolData->LightnRodData;
    rodData.S_Edits[1].Text = QStringLiteral("RodValue1");
    rodData.T_Edits[1].Text = QStringLiteral("PlanValue1");
    rodData.ProArrVals = {FilledRow<TLightnRod_PrVal>(trLigRod, QStringLiteral("RodCell"))};
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    rodData.Picture = picture;

    struct Sheet
    {
        const char *png;
        const char *value;
    };
    // Six values for five page entries: pkFuseRCDTables prints the fuse table and the RCD table,
    // each looked for on a page of its own.
    const Sheet sheets[] = {
        {"pro-block-page", "BoardValue1"},  {"pro-fuse-rcd-page", "FuseCell"}, {"pro-rcd-table", "RcdCell"},
        {"pro-rod-page", "RodValue1"},      {"pro-floor-plan", "PlanValue1"},  {"pro-rod-table", "RodCell"},
    };
    setPages({{pkBlockMPE, 2}, {pkFuseRCDTables, 2}, {pkLightnRod, 3}, {pkFloorPlan, 3}, {pkLigRodTable, 3}});
    const QString pdf = printPdf(QStringLiteral("pro-page-kinds.pdf"));
    const int pages = PdfTools::pageCount(pdf);
    int previous = 0;
    for (const Sheet &sheet : sheets) {
        // The search starts behind the last page found, which proves the order and lets a page run
        // on over extra sheets. Without a match, page ends at pages + 1 and the assertion below
        // fails.
        int page = previous + 1;
        while (page <= pages && !PdfTools::pageText(pdf, page).contains(QLatin1String(sheet.value)))
            ++page;
        ASSERT_LE(page, pages) << sheet.png << ": every page kind prints, in the list's order";
        EXPECT_FALSE(PdfTools::renderPng(pdf, page, 96, OutputFile(QLatin1String(sheet.png))).isEmpty());
        previous = page;
    }
    // A screen page taller than a sheet goes on over the next one instead of being cut.
    const QLabel *lastBlockLabel = nullptr;
    // Finds the lowest label that is not hidden. isHidden() is asked because the fixture does not
    // show the window, and isVisible() is false for widgets in a window that is not shown.
    for (const QLabel *label : window->pageBox(pkBlockMPE)->widget()->findChildren<const QLabel *>())
        if (label->objectName().startsWith(QLatin1String("BB_Label")) && !label->isHidden()
            && (!lastBlockLabel || label->y() > lastBlockLabel->y()))
            lastBlockLabel = label;
    ASSERT_NE(lastBlockLabel, nullptr);
    // The block page starts on sheet 1, so its lowest label must stand on sheet 2. simplified()
    // evens out the blanks and line breaks that the PDF text and the label may have in different
    // places.
    EXPECT_TRUE(PdfTools::pageText(pdf, 2).simplified().contains(lastBlockLabel->text().simplified().left(20)))
        << lastBlockLabel->text().toStdString();
    EXPECT_FALSE(PdfTools::pageText(pdf, 3).contains(QStringLiteral("RcdCell"))) << "the fuse table holds fuse rows only";
}

TEST_F(ProPrintFormsTest, FloorPlanPictureKeepsItsProportionsWithinTheScreenBox)
{
    StructTreeItem *rod = tree.add(object, 3, QStringLiteral("LR"));
    rod->itemData().ShowIndex = 3;
    // This item gets no picture and serves as the page after the one with a picture.
    StructTreeItem *bare = tree.add(object, 3, QStringLiteral("LR2"));
    bare->itemData().ShowIndex = 4;
    const QWidget *screen = window->pageBox(pkFloorPlan)->widget()->findChild<QWidget *>(QStringLiteral("imTlorisImage"));
    ASSERT_NE(screen, nullptr);
    const double W = screen->width(), H = screen->height();
    // The twin is the printed counterpart of the screen's image box; its position and size are
    // read after each run.
    auto *twin = dynamic_cast<ReportImage *>(print->formPage(pkFloorPlan)->twin(QStringLiteral("imTlorisImage")));
    ASSERT_NE(twin, nullptr);

    struct Case
    {
        QSize picture;
        bool fillsHeight;
    };
    // One picture far too tall and one far too wide. Scaled to the height H the first becomes 40 *
    // H / (4 * H) = 10 wide; scaled to the width W the second becomes 10 * W / (4 * W) = 2.5 high.
    for (const Case &c : {Case{QSize(40, int(4 * H)), true}, Case{QSize(int(4 * W), 10), false}}) {
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        rod->itemData().ProtocolData->LightnRodData.Picture = picture;
        setPages({{pkFloorPlan, 3}, {pkFloorPlan, 4}});
        ReportComposite composite = print->compose(document);
        // Both entries use the same twin, so with the second one left in, the twin would show the
        // state of the item without a picture.
        composite.Reports.removeLast();   // stop after the first page to look at its twin
        // A low resolution will do, as the twin's numbers are checked and not the pixels.
        ReportOutput::toImages(composite, 24);
        const ReportLayout &layout = print->formPage(pkFloorPlan)->layout();
        // The twin's Top counts from below the page header, so the header's height is taken off
        // together with the margins.
        const double sheetBottom = layout.pageHeight() - layout.margins().top() - layout.margins().bottom()
                                   - layout.band(BandKind::PageHeader)->chainHeight();
        // The picture keeps the frame's inner margin, the room the screen page keeps around its content.
        const double pictureBottom = sheetBottom - ReportPageMargin;
        EXPECT_LE(twin->Top + twin->Height, pictureBottom) << "the picture stays on its sheet";
        // Cross-multiplied to avoid a division. One unit of rounding in the width moves the first
        // product by the picture's height, one in the height moves the second by its width; the
        // tolerance is the larger of the two.
        EXPECT_NEAR(twin->Width * c.picture.height(), twin->Height * c.picture.width(),
                    std::max(c.picture.width(), c.picture.height()))
            << "proportions kept";
        if (c.fillsHeight) {
            // The height ends at the screen box or at the room left on the sheet, whichever is
            // less.
            EXPECT_NEAR(twin->Height, std::min(H, pictureBottom - twin->Top), 1.0);
            EXPECT_LT(twin->Width, W);
        } else {
            EXPECT_EQ(twin->Width, W);
            EXPECT_LT(twin->Height, H);
        }
        EXPECT_NEAR(twin->Left + twin->Width / 2, print->formPage(pkFloorPlan)->layout().bandWidth() / 2.0, 1.0);
    }
    // The next page's item has no picture: nothing of the previous one stays.
    setPages({{pkFloorPlan, 3}, {pkFloorPlan, 4}});
    // Now both entries run, and the one without a picture is the last to set the twin.
    ReportOutput::toImages(print->compose(document), 24);
    EXPECT_TRUE(twin->Picture.isNull());
}


TEST_F(ProPrintFormsTest, CommentPagesPrintEveryLineInOrderOverAsManySheetsAsNeeded)
{
    QStringList &comments = document.ProtData.CommentPages[1];
    for (int line = 1; line <= 80; ++line)
        comments.append(line == 40 ? QString() : QStringLiteral("CommentLine%1").arg(line, 3, 10, QLatin1Char('0')));
    // 60 words with their blanks and the last word make 308 characters. LastWord stands at the
    // very end, so it is lost if the line is cut.
    comments.append(QStringList(60, QStringLiteral("wide")).join(QLatin1Char(' ')) + QStringLiteral(" LastWord"));
    // CommentPages[0] is not filled, so the first sheet has a header only and the lines start on
    // sheet 2.
    setPages({{pkComment0, 0}, {pkComment1, 0}});
    const QString pdf = printPdf(QStringLiteral("pro-comments.pdf"));

    const int pages = PdfTools::pageCount(pdf);
    ASSERT_GE(pages, 3) << "an empty comment page prints its header sheet; 81 lines need more than one sheet";
    EXPECT_FALSE(PdfTools::pageText(pdf, 1).contains(QStringLiteral("CommentLine")));
    EXPECT_TRUE(PdfTools::pageText(pdf, 1).contains(QStringLiteral("Operator")));
    const QString text = PdfTools::text(pdf);
    int at = 0;
    for (int line = 1; line <= 80; ++line) {
        if (line == 40)
            continue;
        const int found = text.indexOf(QStringLiteral("CommentLine%1").arg(line, 3, 10, QLatin1Char('0')), at);
        ASSERT_GE(found, 0) << "line " << line << " printed, after the one before";
        // The next search starts here, so a line printed before its predecessor is not found.
        // Starting on the match itself does no harm, as the numbers differ.
        at = found;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("LastWord"))) << "a line wider than the sheet wraps, not cut";
    // The page number runs on through both comment pages up to the last sheet.
    EXPECT_TRUE(PdfTools::pageText(pdf, pages).contains(QRegularExpression(QStringLiteral("Page\\s+%1\\b").arg(pages))));
    EXPECT_FALSE(PdfTools::renderPng(pdf, 2, 96, OutputFile(QStringLiteral("pro-comment-page"))).isEmpty());
}

}
