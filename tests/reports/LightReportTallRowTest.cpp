#include "common/LangText.h"
#include "reports/LightReportPages.h"
#include "reports/LightReportSetup.h"
#include "reports/PdfTools.h"
#include "reports/PrintedWords.h"
#include "reports/engine/ReportComposite.h"
#include "reports/engine/ReportPreviewDialog.h"
#include "results/render/ResultCellRenderer.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using namespace LightReportPages;

constexpr double PointsPerUnit = 72.0 / 96.0;
const QString Date = QStringLiteral("01.02.2024");

// Mark-up rows of a result of `blocks` blocks: each block a first line
// "Block b" and `details` lines "Detail b.d" below it.
QStringList blockRows(int blocks, int details)
{
    QStringList rows;
    for (int b = 1; b <= blocks; ++b) {
        rows << QStringLiteral("X#PR#L1Block %1").arg(b);
        for (int d = 1; d <= details; ++d)
            rows << QStringLiteral("X#PR#L2Detail %1.%2").arg(b).arg(d);
    }
    return rows;
}

QStringList numbered(const QString &pattern, int first, int last)
{
    QStringList texts;
    for (int i = first; i <= last; ++i)
        texts << pattern.arg(i);
    return texts;
}

// Where the page footer band starts, in points from the page's top.
double FooterTop(const TfrmReport &report)
{
    const ReportLayout &layout = report.qrReport;
    return (layout.pageHeight() - layout.margins().bottom() - report.dbPageFooterBand->chainHeight())
           * PointsPerUnit;
}

// What the pages of a light report's PDF show of its results rows.
struct PrintedResults
{
    QList<int> numbers;                   // the results' numbers, in order
    QStringList tallLines;                // the lines "Block ..." and "Detail ...", in order
    QStringList pagesEndingOnAHeaderRow;  // "page n: its last line"
    QStringList footerBandFaults;         // "page n: what its footer band holds besides the footer"
};

PrintedResults ReadResults(const LightReportSetup &setup, const QString &pdf)
{
    // The footer band holds the footer text and the page's number, nothing else.
    const QStringList footer = setup.fixture.document.OperatorData.Footer.split(QLatin1Char(' '))
                               + LangText("qrlPage_12").split(QLatin1Char(' '));
    const double footerTop = FooterTop(setup.report);
    PrintedResults printed;
    for (int page = 1, pages = PdfTools::pageCount(pdf); page <= pages; ++page) {
        const QList<PdfTools::Word> words = PdfTools::words(pdf, page);
        const QList<RowLine> rows = rowLines(words, Date);
        for (const RowLine &row : rows) {
            if (row.number > 0)
                printed.numbers << row.number;
            if (row.text.startsWith(QLatin1String("Block")) || row.text.startsWith(QLatin1String("Detail")))
                printed.tallLines << row.text;
        }
        if (!rows.isEmpty() && rows.last().heading)
            printed.pagesEndingOnAHeaderRow << QStringLiteral("page %1: %2").arg(page).arg(rows.last().text);
        QStringList inFooterBand;   // words reaching into it by more than a tenth of a point
        for (const PdfTools::Word &word : words)
            if (word.box.bottom() > footerTop + 0.1)
                inFooterBand << word.text;
        QStringList expected = footer + QStringList{QString::number(page)};
        inFooterBand.sort();
        expected.sort();
        if (inFooterBand != expected)
            printed.footerBandFaults << QStringLiteral("page %1: %2").arg(page).arg(inFooterBand.join(QLatin1Char(' ')));
    }
    return printed;
}

// Where each band of a run went: its page, name and rectangle.
QStringList bandPlaces(const ReportTrace &trace)
{
    QStringList places;
    for (const ReportTrace::Band &band : trace.bands)
        places << QStringLiteral("%1 %2 %3 %4").arg(band.page).arg(band.name).arg(band.rect.top()).arg(band.rect.height());
    return places;
}

}

// A result row taller than a page, drawn in pieces: it starts below the rows
// before it and goes on over the next pages, each page cut between two of its
// lines, under the page header and the column header, above the footer.
// Every line of the grid prints once, in order, and every page has its number.
TEST(LightReportTallRow, ContinuesOnTheNextPagesLineByLine)
{
    const struct
    {
        const char *name;
        int level;
        QStringList rows;
        QStringList lines;   // the lines the result row shows, in order
    } cases[] = {
        // At Low a result's blocks make one row, of their first lines.
        {"low-120-blocks", dlLow, blockRows(120, 1), numbered(QStringLiteral("Block %1"), 1, 120)},
        // At Full each block is a row, with all its lines.
        {"full-one-block", dlFull, blockRows(1, 140),
         QStringList{QStringLiteral("Block 1")} + numbered(QStringLiteral("Detail 1.%1"), 1, 140)},
    };
    for (const auto &c : cases) {
        for (const char *language : {"English.ini", "Nederlands_HB.ini"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + language);
            LightReportSetup setup(3, c.level, QString::fromLatin1(language));
            TStructItemData &tall = setup.fixture.table->ItemOfRow(3)->itemData();   // result 2
            tall.ResText = QStringList{tall.ResText.first()} + c.rows;   // its date, then its blocks
            setup.fixture.renumber();
            ASSERT_TRUE(setup.report.bindDocument(setup.fixture.document));
            const QString pdf = outputFile(QStringLiteral("light-report-tall-%1-%2.pdf")
                                               .arg(QLatin1String(c.name), QString::fromLatin1(language).section('.', 0, 0)));
            setup.report.printToPdf(pdf);
            const int pages = PdfTools::pageCount(pdf);
            ASSERT_GE(pages, 3);

            const ReportLayout &layout = setup.report.qrReport;
            const PrintedResults printed = ReadResults(setup, pdf);
            EXPECT_EQ(printed.tallLines, c.lines);
            EXPECT_EQ(printed.numbers, QList<int>({1, 2, 3}));
            EXPECT_EQ(printed.pagesEndingOnAHeaderRow, QStringList());
            EXPECT_EQ(printed.footerBandFaults, QStringList());
            for (int page = 1; page <= pages; ++page) {
                EXPECT_TRUE(PdfTools::pageText(pdf, page).contains(
                    QRegularExpression(QStringLiteral("%1\\s+%2\\b").arg(LangText("qrlPage_12")).arg(page))))
                    << page;
                for (const char *header : {"qrlPageHeader_50", "Results_10"})
                    EXPECT_TRUE(PdfTools::pageText(pdf, page).contains(LangText(header))) << page << header;
            }
            EXPECT_EQ(PrintedWords::pdfFaults(pdf, PrintedWords::frameOf(layout),
                                              [](const PdfTools::Word &) { return PrintedWords::Size{12, 6}; })
                          .join('\n')
                          .toStdString(),
                      "");
            // The comments follow the last part of the row.
            EXPECT_TRUE(PdfTools::pageText(pdf, pages).contains("Next inspection in 2029."));
        }
    }
    UseEnglishTexts();
}

// The header row of a result whose row is taller than a page prints on one
// page with that row's first line: result 1 grows a line at a time, bringing
// result 2's header row down to the page's end and over it.
TEST(LightReportTallRow, HeaderRowStaysWithTheFirstLineOfItsRow)
{
    LightReportSetup setup(2, dlFull);
    TStructItemData &first = setup.fixture.table->ItemOfRow(1)->itemData();
    TStructItemData &tall = setup.fixture.table->ItemOfRow(3)->itemData();   // result 2
    tall.ResText = QStringList{tall.ResText.first()} + blockRows(1, 100);
    const QStringList firstRows = first.ResText;
    QList<int> headerPages;
    for (int extra = 40; extra <= 47; ++extra) {
        first.ResText = firstRows + numbered(QStringLiteral("X#PR#L2Extra %1"), 1, extra);
        setup.fixture.renumber();
        ASSERT_TRUE(setup.report.bindDocument(setup.fixture.document));
        ReportTrace trace;
        setup.report.pageImages(96, &trace);
        QList<ReportTrace::Band> rows;   // header 1, result 1, header 2, the parts of result 2
        for (const auto &band : trace.bands)
            if (band.name == QLatin1String("dbDetailBand"))
                rows << band;
        ASSERT_GE(rows.size(), 5) << extra;
        EXPECT_EQ(rows[2].page, rows[3].page) << extra;
        EXPECT_EQ(rows[2].rect.bottom(), rows[3].rect.top()) << extra;
        headerPages << rows[2].page;
    }
    // Some of them fit at the end of page 1, the others go on to page 2.
    EXPECT_TRUE(headerPages.contains(1) && headerPages.contains(2)) << headerPages.size();
}

// A row that fits on its page keeps its lines inside its band, however many it
// has: the printer sets each line a little taller than the screen grid
// measured it, and the band grows to hold them, so the row's last line stays
// above the next row and, at a page's end, above the footer.
TEST(LightReportTallRow, RowThatFitsKeepsItsLinesInsideItsBand)
{
    for (int details : {30, 60}) {
        SCOPED_TRACE(details);
        LightReportSetup setup(3, dlFull);
        TStructItemData &tall = setup.fixture.table->ItemOfRow(3)->itemData();   // result 2
        tall.ResText = QStringList{tall.ResText.first()} + blockRows(1, details);
        setup.fixture.renumber();
        ASSERT_TRUE(setup.report.bindDocument(setup.fixture.document));
        const QString pdf = outputFile(QStringLiteral("light-report-row-of-%1-lines.pdf").arg(details));
        const ReportTrace trace = setup.report.printToPdf(pdf);

        const QString lastLine = QStringLiteral("1.%1").arg(details);
        QList<std::pair<int, PdfTools::Word>> found;
        for (int page = 1; page <= PdfTools::pageCount(pdf); ++page)
            for (const PdfTools::Word &word : PdfTools::words(pdf, page))
                if (word.text == lastLine)
                    found.append({page, word});
        ASSERT_EQ(found.size(), 1);
        const auto &[page, word] = found.first();
        QList<QRectF> rows;   // the detail bands of that page, in points
        for (const ReportTrace::Band &band : trace.bandsOn(page))
            if (band.name == QLatin1String("dbDetailBand"))
                rows << QRectF(band.rect.topLeft() * PointsPerUnit, band.rect.bottomRight() * PointsPerUnit);
        const auto own = std::find_if(rows.begin(), rows.end(), [&word](const QRectF &row) {
            return row.top() <= word.box.top() && word.box.top() < row.bottom();
        });
        ASSERT_NE(own, rows.end());
        EXPECT_LE(word.box.bottom(), own->bottom()) << "the last line reaches below its row";
        EXPECT_LE(own->bottom(), FooterTop(setup.report));
    }
}

// Rows from a little shorter to a little taller than a page's body: the one
// block of the second of three results or of the last of six, or the second
// block of a result, below a short first block. A row that fits a page
// together with its header row moves on with it; one that fits only without
// it, or not at all, starts below its header row where that falls and goes on
// over the next page; a row without a header row moves on whole when it fits
// a page, and is cut when it does not. No page ends on a header row, every
// line prints once and in order, none reaches into the footer band, and the
// preview makes the same pages as the PDF.
TEST(LightReportTallRow, RowsAroundAPagesHeightKeepTheirHeaderRowAndStayAboveTheFooter)
{
    const struct
    {
        const char *name;
        int results;
        int tall;                 // the result whose row is tall
        bool shortBlockBefore;    // the tall row is the result's second block
    } placements[] = {
        {"second-of-3", 3, 2, false},
        {"last-of-6", 6, 6, false},
        {"second-block", 3, 2, true},
    };
    for (const char *language : {"English.ini", "Nederlands_HB.ini"}) {
        for (const auto &placement : placements) {
            for (int lines = 55; lines <= 66; ++lines) {
                const QString name = QStringLiteral("%1-%2-%3")
                                         .arg(QLatin1String(placement.name))
                                         .arg(lines)
                                         .arg(QString::fromLatin1(language).section('.', 0, 0));
                SCOPED_TRACE(name.toStdString());
                LightReportSetup setup(placement.results, dlFull, QString::fromLatin1(language));
                // At Full a result is its header row and one row per block.
                TStructItemData &tall = setup.fixture.table->ItemOfRow(2 * placement.tall - 1)->itemData();
                tall.ResText = QStringList{tall.ResText.first()};
                if (placement.shortBlockBefore)
                    tall.ResText << QStringLiteral("X#PR#L1Short block");
                tall.ResText << blockRows(1, lines - 1);
                setup.fixture.renumber();
                ASSERT_TRUE(setup.report.bindDocument(setup.fixture.document));
                const QString pdf = outputFile(QStringLiteral("light-report-around-a-page-%1.pdf").arg(name));
                const ReportTrace trace = setup.report.printToPdf(pdf);
                const PrintedResults printed = ReadResults(setup, pdf);
                EXPECT_EQ(printed.tallLines, QStringList{QStringLiteral("Block 1")}
                                                 + numbered(QStringLiteral("Detail 1.%1"), 1, lines - 1));
                QList<int> expectedNumbers(placement.results);
                std::iota(expectedNumbers.begin(), expectedNumbers.end(), 1);
                EXPECT_EQ(printed.numbers, expectedNumbers);
                EXPECT_EQ(printed.pagesEndingOnAHeaderRow, QStringList());
                EXPECT_EQ(printed.footerBandFaults, QStringList());

                const ReportComposite report(setup.report.qrReport);
                ReportPreviewDialog preview(report, QString());
                preview.generate();
                EXPECT_EQ(bandPlaces(preview.lastTrace()), bandPlaces(trace));
            }
        }
    }
    UseEnglishTexts();
}
