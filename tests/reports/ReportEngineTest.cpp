/*
 * Runs small report layouts through the print engine and compares the outcome with positions, page
 * breaks and texts worked out by hand. Most run tests build a SampleReport, change a band or
 * callback on it, hand its layout to ReportOutput through a ReportComposite and then read the
 * ReportTrace, which lists the bands and texts page by page. The others look at pixels of the page
 * image or read the written PDF back through PdfTools. The callbacks share the sample's row
 * counter, so what they print depends on the order in which a run calls them. The expected numbers
 * rest on the band heights set in SampleReport and on A4 with 10 mm margins.
 */
#include "reports/PdfTools.h"
#include "reports/engine/ImagePageSink.h"
#include "reports/engine/ReportComposite.h"
#include "reports/engine/ReportImage.h"
#include "reports/engine/ReportLabel.h"
#include "reports/engine/ReportLayout.h"
#include "reports/engine/ReportMemo.h"
#include "reports/engine/ReportOutput.h"
#include "reports/engine/ReportPageNumber.h"
#include "reports/engine/ReportRun.h"
#include "reports/engine/ReportShape.h"
#include "reports/engine/ReportUnits.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A4 portrait, 10 mm margins: page header 30, title 50, column header 20,
// detail 100 per record, summary with a memo, footer 20 with a child 20
// holding the page number. The body of page 1 starts at 10 mm + 100 units.
struct SampleReport
{
    // The callbacks set here capture this, so the sample must stay where it was built, and alive,
    // for as long as its layout is run. Tests reach the bands and elements by the names given
    // here, and changing a height shifts the page breaks and coordinates they expect.
    explicit SampleReport(const QString &name, int records) : layout(name), records(records)
    {
        layout.setPage(QPageSize::A4, QPageLayout::Portrait);
        layout.setMarginsMillimetres(10, 10, 10, 10);
        layout.Frame = true;
        auto *header = layout.addBand("header", BandKind::PageHeader, 30);
        header->Color = QColor(192, 192, 192);
        header->add<ReportLabel>("headerText", name);
        auto *title = layout.addBand("title", BandKind::Title, 50);
        auto *bar = title->add<ReportShape>("bar");
        bar->Left = 10;
        bar->Top = 10;
        bar->Width = 50;
        bar->Height = 20;
        bar->Brush = Qt::red;
        layout.addBand("columns", BandKind::ColumnHeader, 20)->LineBottom = true;
        auto *detail = layout.addBand("detail", BandKind::Detail, 100);
        auto *label = detail->add<ReportLabel>("record");
        // The caption is made at print time from the current row. NeedData has already moved row
        // on by then, so the first record prints as "Record 1".
        label->OnPrint = [this](ReportElement &element, ReportRun &) {
            static_cast<ReportLabel &>(element).setCaption(QStringLiteral("Record %1").arg(row));
        };
        auto *summary = layout.addBand("summary", BandKind::Summary, 20);
        memo = summary->add<ReportMemo>("memo");
        memo->Width = 200;
        memo->Height = 20;
        auto *footer = layout.addBand("footer", BandKind::PageFooter, 20);
        footer->add<ReportLabel>("footerText", QStringLiteral("Footer of ") + name);
        auto *child = footer->addChild("footerChild", 20);
        child->add<ReportLabel>("pageLabel", QStringLiteral("Page"));
        auto *number = child->add<ReportPageNumber>("pageNumber");
        number->Left = 60;
        // Numbering starts from zero again before printing, whatever row held.
        layout.BeforePrint = [this](ReportRun &) { row = 0; };
        layout.NeedData = [this](ReportRun &) {
            // Written with this-> because the constructor's parameter has the same name and is not
            // captured. With 3 records the calls leave row at 1, 2 and 3 and return true; the
            // fourth returns false and leaves row at 3. With 0 records the very first call returns
            // false.
            if (row >= this->records)
                return false;
            ++row;
            return true;
        };
    }

    ReportLayout layout;
    // Points at the element inside the summary band, so a test can fill its Lines before the run
    // and ask for the printed lines afterwards. The sample itself never deletes it.
    ReportMemo *memo = nullptr;
    int records;
    int row = 0;
};

// 10 mm is about 37.8 units of 1/96 inch. It is kept unrounded because the trace reports positions
// in layout units, not in pixels.
const double Margin = ReportUnits::fromMillimetres(10);

// Keeps the order of the list and its repeats, so nine records give nine "detail" entries and a
// comparison also checks the print order.
QStringList bandNames(const QList<ReportTrace::Band> &bands)
{
    QStringList names;
    for (const auto &band : bands)
        names.append(band.name);
    return names;
}

TEST(ReportUnits, DeviceSizesRoundHalvesToEven)
{
    // At 96 dpi a unit is one pixel, so these two show the rounding alone: 2.5 goes down to 2 and
    // 3.5 up to 4, each to the even neighbour.
    EXPECT_EQ(ReportUnits::toDevice(2.5, 96), 2);
    EXPECT_EQ(ReportUnits::toDevice(3.5, 96), 4);
    EXPECT_EQ(ReportUnits::toDevice(1, 1200), 12);     // 12.5 px
    EXPECT_EQ(ReportUnits::toDevice(3, 1200), 38);     // 37.5 px
    EXPECT_EQ(ReportUnits::toDevice(718, 600), 4488);  // 4487.5 -> even neighbour 4488
    ReportLayout layout("a4");
    layout.setMarginsMillimetres(10, 10, 10, 10);
    // A4 is 793.7 units wide; less two margins of 37.8 that is 718.1, taken as 718. Landscape
    // leaves 1046.9, which becomes 1047, so the width is rounded and not cut down.
    EXPECT_EQ(layout.bandWidth(), 718);
    layout.setPage(QPageSize::A4, QPageLayout::Landscape);
    EXPECT_EQ(layout.bandWidth(), 1047);
}

TEST(ReportUnits, WindowsFontNamesUseLiberationFaces)
{
    EXPECT_EQ(ReportUnits::familyFor("Arial"), "Liberation Sans");
    EXPECT_EQ(ReportUnits::familyFor("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(ReportUnits::familyFor("Courier New"), "Liberation Mono");
    // QFontInfo tells which font Qt really matched, not the one asked for, so these two lines also
    // need the Liberation fonts to be available where the tests run.
    EXPECT_EQ(QFontInfo(ReportUnits::font("Courier New", 10)).family(), "Liberation Mono");
    EXPECT_EQ(QFontInfo(ReportUnits::font("MS Sans Serif", 10)).family(), "Liberation Sans");
}

// A label with a width limit: a text that fits keeps its font; a wider one
// takes a smaller size; one too wide even at the smallest size is cut with
// an ellipsis. Whatever prints stays within the limit.
TEST(ReportLabel, WidthLimitShrinksThenCuts)
{
    ReportLabel label("value");
    label.setFont(ReportUnits::font("Arial", 10));
    label.setMaxWidth(100);
    const QString fits = "Short";
    const QString wider = "Somewhat longer text";
    const QString tooWide = QString(60, QLatin1Char('W'));
    // Stops the test if this text already fits at 10 points, since the shrinking case below would
    // then prove nothing.
    ASSERT_GT(ReportUnits::textWidth(label.Font, wider), 100);

    EXPECT_EQ(label.fitted(fits).font.pointSizeF(), 10);
    EXPECT_EQ(label.fitted(fits).text, fits);
    const ReportLabel::Fitted shrunk = label.fitted(wider);
    EXPECT_LT(shrunk.font.pointSizeF(), 10);
    EXPECT_GE(shrunk.font.pointSizeF(), ReportLabel::MinPointSize);
    EXPECT_EQ(shrunk.text, wider);
    const ReportLabel::Fitted cut = label.fitted(tooWide);
    EXPECT_EQ(cut.font.pointSizeF(), ReportLabel::MinPointSize);
    EXPECT_TRUE(cut.text.endsWith(QChar(0x2026)));
    // chopped(1) takes off the ellipsis; what is left must be an unchanged beginning of the text.
    // The size of the cut text still counts the ellipsis, so taking that many characters of the
    // full text gives one more than was kept.
    EXPECT_TRUE(tooWide.startsWith(cut.text.chopped(1)));
    for (const ReportLabel::Fitted &shown : {shrunk, cut})
        EXPECT_LE(ReportUnits::textWidth(shown.font, shown.text), 100) << shown.text.toStdString();
    // The longest cut that fits: one more character would not.
    EXPECT_GT(ReportUnits::textWidth(cut.font, tooWide.left(cut.text.size()) + QChar(0x2026)), 100);

    // Setting a caption also sets the label's Width, and it must use the fitted text for that, not
    // the full one.
    label.setCaption(tooWide);
    EXPECT_LE(label.Width, 100);
    // The caption is not set again after the limit is lifted, so Width has to follow without it.
    label.setMaxWidth(0);   // no limit: the whole text
    EXPECT_EQ(label.fitted(tooWide).text, tooWide);
    EXPECT_GT(label.Width, 100);
}

TEST(ReportRun, TraceBreaksPagesAndRepeatsHeaders)
{
    SampleReport report("Sample", 20);
    ReportTrace trace;
    ReportOutput::toImages(ReportComposite(report.layout), 96, &trace);

    // 9 records fit below the title, 9 below the headers of page 2, 2 on page 3.
    ASSERT_EQ(trace.pageCount, 3);
    // The title prints on page 1 only, while the page header and column header come back on each
    // page. The child follows its footer, and the summary comes straight after the last record.
    EXPECT_EQ(bandNames(trace.bandsOn(1)),
              QStringList({"header", "title", "columns", "detail", "detail", "detail", "detail", "detail",
                           "detail", "detail", "detail", "detail", "footer", "footerChild"}));
    EXPECT_EQ(bandNames(trace.bandsOn(3)),
              QStringList({"header", "columns", "detail", "detail", "summary", "footer", "footerChild"}));

    // The indexes below follow the order just checked: 0 is the header, 3 the first record after
    // 30 + 50 + 20 units, 12 the footer and 13 its child.
    const auto page1 = trace.bandsOn(1);
    EXPECT_DOUBLE_EQ(page1[0].rect.top(), Margin);
    EXPECT_DOUBLE_EQ(page1[3].rect.top(), Margin + 100);
    EXPECT_DOUBLE_EQ(page1[0].rect.width(), 718);
    const double pageHeight = report.layout.pageHeight();
    // Footer and child are 20 units each and stand against the bottom margin, so the footer starts
    // 40 above it however full the page is.
    EXPECT_DOUBLE_EQ(page1[12].rect.top(), pageHeight - Margin - 40);
    EXPECT_DOUBLE_EQ(page1[13].rect.bottom(), pageHeight - Margin);
    // Without the title, the first record of page 2 starts after 30 + 20 units.
    EXPECT_DOUBLE_EQ(trace.bandsOn(2)[2].rect.top(), Margin + 50);

    EXPECT_TRUE(trace.textsOn(1).contains("Record 9"));
    EXPECT_TRUE(trace.textsOn(2).contains("Record 10"));
    EXPECT_TRUE(trace.textsOn(3).contains("Record 20"));
    // Page 3 prints records 19 and 20, so a 3 there can come only from the page number.
    EXPECT_TRUE(trace.textsOn(3).contains("3"));
}

TEST(ReportRun, EmptyDataStillGivesOnePageAndNewPageRequestsBreak)
{
    // NeedData refuses at once, so no detail band prints, yet the headings, summary and footer
    // still make up a page.
    SampleReport empty("Empty", 0);
    ReportTrace trace;
    ReportOutput::toImages(ReportComposite(empty.layout), 96, &trace);
    EXPECT_EQ(trace.pageCount, 1);
    EXPECT_EQ(bandNames(trace.bandsOn(1)),
              QStringList({"header", "title", "columns", "summary", "footer", "footerChild"}));

    SampleReport breaking("Breaking", 3);
    breaking.layout.band(BandKind::Detail)->BeforePrint = [&](ReportBand &, bool &) {
        if (breaking.row == 3)
            breaking.layout.band(BandKind::Detail)->Height = 100;
    };
    // This replaces the callback set by SampleReport, so it has to set the caption itself as well.
    breaking.layout.findElement("record")->OnPrint = [&](ReportElement &element, ReportRun &run) {
        static_cast<ReportLabel &>(element).setCaption(QStringLiteral("Record %1").arg(breaking.row));
        // The request comes while record 1 is being printed. The break must wait until that band
        // is done: record 1 stays on page 1 and record 2 opens page 2.
        if (breaking.row == 1)
            run.newPage();
    };
    // The trace of the first run is passed in again. A count of 2, not 3, shows that a run starts
    // its page count afresh.
    ReportOutput::toImages(ReportComposite(breaking.layout), 96, &trace);
    EXPECT_EQ(trace.pageCount, 2);
    EXPECT_TRUE(trace.textsOn(1).contains("Record 1"));
    EXPECT_TRUE(trace.textsOn(2).contains("Record 2"));
}

// Record 9 is the last record of 100 units that fits on page 1, leaving 7
// units above the footer; it asks to be kept with what follows it.
TEST(ReportRun, BandKeptWithTheNextStartsANewPageWhenTheNextDoesNotFit)
{
    const struct
    {
        // Units that must still fit below the band. Before record 9, page 1 has 106.9 units left,
        // and 6.9 after it: 100 does not fit there, 5 does. With 900 the pair needs 1000, more
        // than the 956.9 of a later page, so moving on would not help.
        double keepWith;
        int pageOfRecord9;
    } cases[] = {
        {100, 2},   // the next record would pass the footer: both go on to page 2
        {5, 1},     // the next fits below it
        {900, 1},   // the two are taller than a page's body: printed as without the request
    };
    for (const auto &c : cases) {
        SampleReport report("Keep", 20);
        ReportBand *detail = report.layout.band(BandKind::Detail);
        // The value stays on the band from one record to the next, so it is set back to 0 for the
        // other rows; otherwise the records after 9 would ask for the same.
        detail->BeforePrint = [&](ReportBand &band, bool &) { band.KeepWithNextHeight = report.row == 9 ? c.keepWith : 0; };
        ReportTrace trace;
        ReportOutput::toImages(ReportComposite(report.layout), 96, &trace);
        EXPECT_TRUE(trace.textsOn(c.pageOfRecord9).contains("Record 9")) << c.keepWith;
        EXPECT_TRUE(trace.textsOn(2).contains("Record 10")) << c.keepWith;
        EXPECT_EQ(bandNames(trace.bandsOn(1)).count("detail"), c.pageOfRecord9 == 1 ? 9 : 8) << c.keepWith;
        // Moving a record to the next page must neither lose it nor print it twice.
        int records = 0;
        for (const auto &band : trace.bands)
            records += band.name == "detail";
        EXPECT_EQ(records, 20) << c.keepWith;
    }
}

// Record 2 is 2500 units tall, more than the 956.9 units between the column
// header and the footer of a page after the first. It starts below record 1
// (page 1 has room to 806.9 units into it) and goes on over the next pages,
// each page taking it to the last offset that fits; a label at 2000 units
// prints once, with the part that holds it.
TEST(ReportRun, BandTallerThanAPageContinuesAtItsOffsets)
{
    // One expected piece of record 2: the page it lands on and how much of the band it takes.
    struct Part
    {
        int page;
        double height;
    };
    QList<double> every40;
    for (double offset = 40; offset < 2500; offset += 40)
        every40 << offset;
    // In the first case page 1 has room to 806.9, so the cut is at 800. Page 2 could reach 1756.9
    // and cuts at 1720, a piece of 920, and the last 780 go to page 3. In the second case the
    // first offset, 900, is past 806.9, so nothing of the record prints on page 1.
    const struct
    {
        const char *name;
        QList<double> offsets;
        QList<Part> parts;
        int pageOfLabel;
    } cases[] = {
        {"cut at the last offset each page holds", every40, {{1, 800}, {2, 920}, {3, 780}}, 3},
        {"no offset within the room left: starts on a new page", {900, 1800}, {{2, 900}, {3, 900}, {4, 700}}, 4},
        {"a piece taller than a page prints whole", {1200}, {{2, 1200}, {3, 1300}}, 3},
        {"no offsets: prints whole, as any band", {}, {{2, 2500}}, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SampleReport report("Tall", 3);
        ReportBand *detail = report.layout.band(BandKind::Detail);
        auto *late = detail->add<ReportLabel>("late", QStringLiteral("Late label"));
        late->Top = 2000;
        // The same band and label serve every record, so height and Enabled are set for each row,
        // not just for record 2.
        detail->BeforePrint = [&](ReportBand &band, bool &) {
            band.Height = report.row == 2 ? 2500 : 100;
            late->Enabled = report.row == 2;
        };
        detail->BreakOffsets = [&](ReportBand &, ReportRun &) { return c.offsets; };
        QList<double> partTops;
        report.layout.findElement("record")->OnPrint = [&](ReportElement &element, ReportRun &run) {
            static_cast<ReportLabel &>(element).setCaption(QStringLiteral("Record %1").arg(report.row));
            // The callback runs once for each piece, even where the label itself does not print,
            // so this collects the offset at which each piece begins.
            if (report.row == 2)
                partTops << run.currentPart().top;
        };
        ReportTrace trace;
        ReportOutput::toImages(ReportComposite(report.layout), 96, &trace);

        QList<ReportTrace::Band> parts;
        // The other records are exactly 100 units high and the smallest expected piece is 700, so
        // the height alone picks out the pieces of record 2.
        for (const auto &band : trace.bands)
            if (band.name == "detail" && band.rect.height() > 100)
                parts << band;
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(parts.size(), c.parts.size());
        // Sum of the pieces already passed, for example 0, 800 and 1720 in the first case. Each
        // piece must begin where the one before it ended, with no gap or overlap.
        double top = 0;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].page, c.parts[i].page) << i;
            EXPECT_NEAR(parts[i].rect.height(), c.parts[i].height, 1e-9) << i;
            // Below the previous record on its first page, else below the headers.
            EXPECT_NEAR(parts[i].rect.top(), parts[i].page == 1 ? Margin + 200 : Margin + 50, 1e-9) << i;
            EXPECT_EQ(bandNames(trace.bandsOn(parts[i].page)).mid(0, 2),
                      QStringList({"header", parts[i].page == 1 ? "title" : "columns"}));
            // A missing entry reads as -1, which no offset equals, so it fails here and does not
            // index past the end.
            EXPECT_EQ(partTops.value(i, -1), top) << i;
            top += c.parts[i].height;
        }
        EXPECT_EQ(partTops.size(), parts.size());
        // Counted over the whole run: a label that repeated on each piece, or fell between two
        // pieces, would show up as a count other than 1.
        int records2 = 0, lateLabels = 0;
        for (const auto &text : trace.texts) {
            records2 += text.text == "Record 2";
            if (text.text == "Late label") {
                ++lateLabels;
                EXPECT_EQ(text.page, c.pageOfLabel);
            }
        }
        EXPECT_EQ(records2, 1);
        EXPECT_EQ(lateLabels, 1);
    }
}

TEST(ReportRun, StretchingMemoGrowsItsBandAndWraps)
{
    SampleReport report("Memo", 1);
    report.memo->Lines = {"short", "a long comment line that cannot fit in two hundred units of width at all"};
    ReportTrace trace;
    ReportOutput::toImages(ReportComposite(report.layout), 96, &trace);
    const QStringList printed = report.memo->printedLines();
    // "short" takes one line, so three or more means the long line was really wrapped.
    ASSERT_GE(printed.size(), 3);
    EXPECT_EQ(printed.first(), "short");
    for (const QString &line : printed)
        EXPECT_LE(ReportUnits::textWidth(report.memo->Font, line), 200) << line.toStdString();
    // The list is kept in a variable so that begin, end and the iterator found all belong to the
    // same list.
    const auto bands = trace.bandsOn(1);
    const auto summary = std::find_if(bands.begin(), bands.end(), [](const auto &b) { return b.name == "summary"; });
    ASSERT_NE(summary, bands.end());
    // The band was laid out 20 units high; after the run its height must come from the number of
    // wrapped lines.
    EXPECT_DOUBLE_EQ(summary->rect.height(), printed.size() * ReportUnits::lineHeight(report.memo->Font));
}

TEST(ReportRun, PagesAt96DpiHaveOnePixelPerUnit)
{
    SampleReport report("Pixels", 1);
    auto *logo = report.layout.band(BandKind::Title)->add<ReportImage>("logo");
    QImage picture(30, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    logo->Picture = picture;
    logo->Left = 100;
    logo->Width = 60;
    logo->Height = 40;   // stretched to 60 x 20, centred: top 10
    // No resolution is given here, so the size check also fixes the default at 96 dpi: 793.7 x
    // 1122.5 units become 794 x 1123 pixels.
    const QList<QImage> pages = ReportOutput::toImages(ReportComposite(report.layout));
    ASSERT_EQ(pages.size(), 1);
    const QImage &page = pages.first();
    EXPECT_EQ(page.size(), QSize(794, 1123));
    // The 37.8 unit margin in whole pixels. The title band starts 30 below it, at 68.
    const int margin = 38;
    const int titleTop = margin + 30;
    // The bar covers 10 to 60 across and 10 to 30 down in the title band, so 20, 20 is inside and
    // 5, 20 is left of it.
    EXPECT_EQ(page.pixelColor(margin + 20, titleTop + 20), QColor(Qt::red));       // the bar
    EXPECT_EQ(page.pixelColor(margin + 5, titleTop + 20), QColor(Qt::white));
    // In the logo's box the picture fills rows 10 to 30. Row 20 is therefore blue, and row 5 is
    // still inside the box but left blank.
    EXPECT_EQ(page.pixelColor(margin + 130, titleTop + 20), QColor(Qt::blue));     // the logo
    EXPECT_EQ(page.pixelColor(margin + 130, titleTop + 5), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(margin + 300, margin + 15), QColor(192, 192, 192));  // header band
    // With one record the bands of the body end far above row 600, so only the frame can be dark
    // at this point.
    EXPECT_EQ(page.pixelColor(margin, 600), QColor(Qt::black));                    // frame
    // The column header starts 80 below the margin and is 20 high; its rule lies on the last row,
    // 99.
    EXPECT_EQ(page.pixelColor(margin + 300, margin + 30 + 50 + 19), QColor(Qt::black));  // column rule

    // The detail label draws dark pixels inside its own box only.
    auto darkIn = [&](QRect box) {
        // QRect's bottom and right are the last row and column inside the box, hence <= in both
        // loops.
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (qGray(page.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    // Starts one pixel inside the margin, because the black frame on the margin itself would count
    // as dark.
    EXPECT_TRUE(darkIn(QRect(margin + 1, margin + 100, 60, 16)));
    EXPECT_FALSE(darkIn(QRect(margin + 100, margin + 100, 200, 60)));
    page.save(QDir(TestEnvironment::outputFolder()).filePath("engine-page-96dpi.png"));
}

TEST(ReportComposite, PdfNumbersPagesAcrossLayouts)
{
    // Nine of the 12 records fit on page 1 and the other three go to page 2, so the second layout
    // must begin with number 3 and not 1.
    SampleReport first("First layout", 12);   // two pages
    SampleReport second("Second layout", 3);  // one page
    ReportComposite composite;
    // The composite is given pointers, so both samples have to outlive the printing.
    composite.Reports = {&first.layout, &second.layout};
    const QString pdf = QDir(TestEnvironment::outputFolder()).filePath("engine-composite.pdf");
    const ReportTrace trace = ReportOutput::toPdf(composite, pdf);
    EXPECT_EQ(trace.pageCount, 3);
    // Counts the pages in the file itself, while the line above trusts the trace. The loop below
    // reads pages 1 to 3, so the test stops here if they are not there.
    ASSERT_EQ(PdfTools::pageCount(pdf), 3);
    EXPECT_EQ(PdfTools::pageSize(pdf), "595 x 842");

    struct PageCase { int page; const char *header; const char *record; };
    for (const PageCase &c : {PageCase{1, "First layout", "Record 9"}, PageCase{2, "First layout", "Record 12"},
                              PageCase{3, "Second layout", "Record 3"}}) {
        const QString text = PdfTools::pageText(pdf, c.page);
        EXPECT_TRUE(text.contains(c.header)) << c.page;
        EXPECT_TRUE(text.contains(c.record)) << c.page;
        // Label and number are separate elements, so the gap between them may be any white space.
        // The \b keeps "Page 1" from matching "Page 10".
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Page\\s+%1\\b").arg(c.page)))) << text.toStdString();
    }
    EXPECT_FALSE(PdfTools::pageText(pdf, 2).contains("Record 9"));
}


// A font sized in pixels is sized in layout units (1/96 inch), whatever the
// device's resolution: 16 units are 12 pt.
TEST(ReportRun, PixelSizedFontsPrintAtTheirLayoutSizeAtAnyResolution)
{
    // Were the 16 taken as device pixels, the text would come out at 3.84 pt at 300 dpi and 0.96
    // pt at 1200, far outside the tolerance below.
    for (int dpi : {300, 1200}) {
        SampleReport report("Pixels", 1);
        auto *label = report.layout.element<ReportLabel>("headerText");
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(16);
        label->setFont(font);
        label->setCaption(QStringLiteral("PixelSized"));
        ReportComposite composite;
        composite.Reports = {&report.layout};
        const QString pdf = QDir(TestEnvironment::outputFolder()).filePath(QStringLiteral("engine-pixel-font-%1.pdf").arg(dpi));
        ReportOutput::toPdf(composite, pdf, dpi);
        // Without this flag the test would pass when the word is missing from the page, as the
        // loop would then check nothing.
        bool found = false;
        for (const PdfTools::Word &word : PdfTools::words(pdf, 1)) {
            if (word.text != QLatin1String("PixelSized"))
                continue;
            found = true;
            // Liberation Sans words are about 1.12 of the point size high.
            EXPECT_NEAR(word.box.height(), 12 * 1.12, 0.6) << dpi << " dpi";
        }
        EXPECT_TRUE(found) << dpi;
    }
}

}
