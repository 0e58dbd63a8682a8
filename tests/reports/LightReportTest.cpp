#include "common/LangText.h"
#include "common/UserMessages.h"
#include "reports/Header.h"
#include "reports/LightReportPages.h"
#include "reports/LightReportSetup.h"
#include "reports/PdfTools.h"
#include "reports/PrintedWords.h"
#include "reports/Report.h"
#include "reports/engine/ReportLabel.h"
#include "reports/engine/ReportMemo.h"
#include "reports/engine/ReportPreviewDialog.h"
#include "reports/engine/ReportUnits.h"
#include "results/render/CellCanvas.h"
#include "results/render/ClipboardGrid.h"
#include "results/table/TableCopy.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QToolBar>
#include <QToolButton>
#include <QFile>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPrinter>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using namespace LightReportPages;

// Without blanks, and with the ohm sign as printed (the clipboard spells it out).
QString squeezed(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s"))).replace(QStringLiteral("Ohm"), QStringLiteral("\u03A9"));
}

// The texts the screen shows for one table row: its cells as the copy
// command renders them, one text per printed line and cell.
QStringList screenTexts(LightReportFixture &fixture, int row)
{
    ClipboardGrid grid;
    QStringList texts;
    const QString copied = TableRowsText(*fixture.table, fixture.level, row, row, 0, 1, grid);
    for (const QString &line : copied.split(QStringLiteral("\r\n")))
        for (const QString &cell : line.split(QLatin1Char('\t')))
            if (!cell.trimmed().isEmpty())
                texts << cell.trimmed();
    return texts;
}

TEST(LightReport, PdfHoldsHeaderEveryRowCommentsAndFooter)
{
    LightReportSetup setup(3);
    const QString pdf = outputFile(QStringLiteral("light-report.pdf"));
    const ReportTrace trace = setup.report.printToPdf(pdf);
    EXPECT_TRUE(trace.messages.isEmpty()) << trace.messages.join('|').toStdString();
    ASSERT_EQ(PdfTools::pageCount(pdf), 1);
    const QString text = PdfTools::text(pdf);
    for (const char *expected : {"Test report", "Operator", "Jan Jansen", "Installatiebedrijf Noord", "Test site",
                                 "School De Linde", "Lindelaan 4, Assen", "Instrument", "Tessa XA", "VQ 2731",
                                 "12345678", "Firma B.V.", "Test date", "No.", "Results", "Comment",
                                 "All sockets tested.", "Next inspection in 2029.", "Checked by J. Jansen"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    EXPECT_TRUE(text.contains(setup.header.testDateText()));
    EXPECT_FALSE(text.contains("Third operator line"));
    EXPECT_FALSE(text.contains("Third site line"));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Page\\s+1\\b"))));

    const QString flat = squeezed(text);
    ASSERT_EQ(setup.fixture.table->TableRowCount, 6);
    for (int row = 1; row <= 6; ++row)
        for (const QString &cell : screenTexts(setup.fixture, row))
            EXPECT_TRUE(flat.contains(squeezed(cell))) << "row " << row << ": " << cell.toStdString();

    const QStringList bands = [&] {
        QStringList names;
        for (const auto &band : trace.bandsOn(1))
            names << band.name;
        return names;
    }();
    EXPECT_EQ(bands.count("dbDetailBand"), 6);
    EXPECT_EQ(bands.first(), "dbPageHeaderBand");
    EXPECT_EQ(bands.mid(bands.size() - 3),
              QStringList({"dbSummaryBand", "dbPageFooterBand", "qrlFooterChild"}));

    // The first page as a person sees it.
    const QString png = PdfTools::renderPng(pdf, 1, 96, outputFile(QStringLiteral("light-report-page1")));
    EXPECT_FALSE(png.isEmpty());
}

TEST(LightReport, LongTableFlowsOverPagesWithRepeatedHeaders)
{
    LightReportSetup setup(45);
    const QString pdf = outputFile(QStringLiteral("light-report-long.pdf"));
    setup.report.printToPdf(pdf);
    const int pages = PdfTools::pageCount(pdf);
    ASSERT_GE(pages, 3);
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfTools::pageText(pdf, page);
        EXPECT_TRUE(text.contains("Test report")) << page;
        EXPECT_TRUE(text.contains("No.")) << page;
        EXPECT_TRUE(text.contains("Results")) << page;
        EXPECT_TRUE(text.contains("Checked by J. Jansen")) << page;
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Page\\s+%1\\b").arg(page)))) << page;
        EXPECT_EQ(text.contains("Jan Jansen"), page == 1) << page;
    }
    const QString all = squeezed(PdfTools::text(pdf));
    for (int row = 1; row <= setup.fixture.table->TableRowCount; ++row)
        for (const QString &cell : screenTexts(setup.fixture, row))
            EXPECT_TRUE(all.contains(squeezed(cell))) << "row " << row;
    EXPECT_TRUE(PdfTools::pageText(pdf, pages).contains("Next inspection in 2029."));
}

// Results whose header rows fall at a page's bottom: each header row goes on
// to the next page with the first row of its result; no row is lost or moved.
// A header row whose result row is taller than a page stays with that row's
// first lines, which continue on the next page.
TEST(LightReport, HeaderRowGoesOnToTheNextPageWithItsResultRow)
{
    const struct
    {
        int results;
        const char *falls;
    } cases[] = {
        {20, "page 2 would end on the header row of result 18"},
        {18, "page 2 would end on the header row of the last result"},
    };
    for (const auto &c : cases) {
        for (const char *language : {"English.ini", "Nederlands_HB.ini"}) {
            SCOPED_TRACE(std::string(language) + ", " + c.falls);
            LightReportSetup setup(c.results, 0, QString::fromLatin1(language));
            const QString pdf = outputFile(QStringLiteral("light-report-headers-%1-%2.pdf")
                                               .arg(c.results)
                                               .arg(QString::fromLatin1(language).section('.', 0, 0)));
            setup.report.printToPdf(pdf);
            const int pages = PdfTools::pageCount(pdf);
            ASSERT_GE(pages, 3);

            QList<int> numbers;
            QStringList resultTexts;   // the result rows under each header row
            for (int page = 1; page <= pages; ++page) {
                const QList<RowLine> rows = rowLines(pdf, page, QStringLiteral("01.02.2024"));
                ASSERT_FALSE(rows.isEmpty()) << page;
                EXPECT_FALSE(rows.last().heading) << "page " << page << " ends on: " << rows.last().text.toStdString();
                for (const RowLine &row : rows) {
                    if (row.number > 0) {
                        numbers << row.number;
                        resultTexts << QString();
                    } else if (!row.heading && !resultTexts.isEmpty()) {
                        resultTexts.last() += row.text + QLatin1Char('\n');
                    }
                }
                EXPECT_TRUE(PdfTools::pageText(pdf, page).contains(
                    QRegularExpression(QStringLiteral("%1\\s+%2\\b").arg(LangText("qrlPage_12")).arg(page))))
                    << page;
            }
            QList<int> expected(c.results);
            std::iota(expected.begin(), expected.end(), 1);
            EXPECT_EQ(numbers, expected);
            // Result i holds stored line i % 3: one result row each, repeating every third result.
            ASSERT_EQ(resultTexts.size(), c.results);
            for (int i = 0; i < c.results; ++i) {
                EXPECT_FALSE(resultTexts.at(i).isEmpty()) << i + 1;
                if (i + 3 < c.results) {
                    EXPECT_EQ(resultTexts.at(i), resultTexts.at(i + 3)) << i + 1;
                }
                if (i + 1 < c.results) {
                    EXPECT_NE(resultTexts.at(i), resultTexts.at(i + 1)) << i + 1;
                }
            }
        }
    }
    UseEnglishTexts();

    LightReportSetup setup(3);
    TStructItemData &tall = setup.fixture.table->ItemOfRow(3)->itemData();   // result 2
    const QString valueLine = tall.ResText.last();
    for (int i = 0; i < 80; ++i)
        tall.ResText << valueLine;
    setup.fixture.renumber();
    ASSERT_TRUE(setup.report.bindDocument(setup.fixture.document));
    const QString pdf = outputFile(QStringLiteral("light-report-tall-result.pdf"));
    setup.report.printToPdf(pdf);
    const QList<RowLine> page1 = rowLines(pdf, 1, QStringLiteral("01.02.2024"));
    const QList<RowLine> page2 = rowLines(pdf, 2, QStringLiteral("01.02.2024"));
    ASSERT_FALSE(page1.isEmpty());
    ASSERT_FALSE(page2.isEmpty());
    const auto heading = std::find_if(page1.cbegin(), page1.cend(), [](const RowLine &row) { return row.number == 2; });
    ASSERT_NE(heading, page1.cend());
    ASSERT_GE(page1.cend() - heading, 3);
    EXPECT_TRUE((heading + 1)->heading) << "the date below the number and path";
    EXPECT_FALSE((heading + 2)->heading) << (heading + 2)->text.toStdString();
    EXPECT_FALSE(page1.last().heading) << page1.last().text.toStdString();
    EXPECT_FALSE(page2.first().heading) << page2.first().text.toStdString();
}

TEST(LightReport, EmptyTableGivesOnePageWithZeroHeightDetail)
{
    LightReportSetup setup(0);
    ReportTrace trace;
    const QList<QImage> pages = setup.report.pageImages(96, &trace);
    ASSERT_EQ(pages.size(), 1);
    QStringList names;
    for (const auto &band : trace.bandsOn(1)) {
        names << band.name;
        if (band.name == "dbDetailBand") {
            EXPECT_EQ(band.rect.height(), 0);
        }
    }
    EXPECT_EQ(names, QStringList({"dbPageHeaderBand", "dbTitleBand", "dbColumnHeaderBand", "dbDetailBand",
                                  "dbSummaryBand", "dbPageFooterBand", "qrlFooterChild"}));
    EXPECT_TRUE(trace.textsOn(1).contains("1"));

    setup.header.memComments->clear();
    setup.report.pageImages(96, &trace);
    for (const auto &band : trace.bandsOn(1))
        EXPECT_NE(band.name, "dbSummaryBand");
}

// Rows without printable lines at the level take no height; the others take their grid height.
TEST(LightReport, ReportFollowsTheDetailLevel)
{
    double totalHeight[3] = {};
    for (int level : {0, 1, 2}) {
        LightReportSetup setup(4, level);
        ReportTrace trace;
        setup.report.pageImages(96, &trace);
        int printing = 0;
        for (int row = 1; row <= setup.fixture.table->TableRowCount; ++row)
            printing += ResultsTable::CountRowLines(setup.fixture.table->CollectTableRow(row, level), level) > 0;
        int detailRows = 0;
        int shownRows = 0;
        for (const auto &band : trace.bands) {
            if (band.name != "dbDetailBand")
                continue;
            ++detailRows;
            shownRows += band.rect.height() > 0;
            totalHeight[level] += band.rect.height();
        }
        EXPECT_EQ(detailRows, setup.fixture.table->TableRowCount) << level;
        EXPECT_EQ(shownRows, printing) << level;
    }
    EXPECT_LT(totalHeight[2], totalHeight[0]);
}

TEST(LightReport, NumberColumnFitsFourDigitRowNumbers)
{
    LightReportSetup setup(0);
    setup.fixture.table->NumberedItems = 1000;
    setup.report.pageImages();
    const QFont grid = CellCanvas::fontOf(TResultText());
    const int w = ReportUnits::textWidth(grid, "H");
    EXPECT_GE(setup.report.NoColWidth, 2 * w + ReportUnits::textWidth(grid, "1000"));
    EXPECT_EQ(setup.report.qrlNo->Width, setup.report.NoColWidth);
}

TEST(LightReport, HeaderMessagesComeAfterGenerationAndAgainOnPrint)
{
    LightReportSetup setup(2);
    setup.fixture.document.OperatorData.Footer = QString(200, QLatin1Char('W'));
    UserMessages::Recorder recorder(UserMessages::Answer::Ok);
    const QString printed = outputFile(QStringLiteral("light-report-from-preview.pdf"));
    QFile::remove(printed);
    int pagesSeen = 0;
    ReportPreviewDialog::setPrinterChooserForTests([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    ReportPreviewDialog::setRunnerForTests([&](ReportPreviewDialog &preview) {
        pagesSeen = preview.pageCount();
        // The preview's pages are made; their message was shown once, afterwards.
        EXPECT_EQ(recorder.texts(), QStringList{LangText("msgFooterLong_35")});
        preview.lastPage();
        EXPECT_EQ(preview.currentPage(), pagesSeen);
        preview.print();
    });
    setup.report.mmFilePreviewClick();
    ReportPreviewDialog::setRunnerForTests(nullptr);
    ReportPreviewDialog::setPrinterChooserForTests(nullptr);

    EXPECT_EQ(pagesSeen, 1);
    EXPECT_EQ(recorder.texts(), QStringList({LangText("msgFooterLong_35"), LangText("msgFooterLong_35")}));
    EXPECT_TRUE(setup.report.qrlFooter->Caption().isEmpty());
    ASSERT_EQ(PdfTools::pageCount(printed), 1);
    EXPECT_FALSE(PdfTools::text(printed).contains("WWWW"));
}

TEST(LightReport, CommentTitleNeverTakesATooWideLine)
{
    LightReportSetup setup(1);
    const QString wide(120, QLatin1Char('W'));
    setup.header.memComments->setPlainText(wide);
    ReportTrace trace;
    setup.report.pageImages(96, &trace);
    EXPECT_EQ(trace.messages, QStringList{LangText("msgComentLong_35")});
    EXPECT_EQ(setup.report.qrlComment->Caption(), LangText("qrlComment_30"));
    EXPECT_FALSE(trace.textsOn(1).contains(wide));
}

// A footer of several lines, as a document may bring it, is held to its band
// as it prints, with a blank between its lines: forty lines of "ab" (593 units
// at 10 pt) fit within 0.9 of the 718-unit band (646) only without the 39 blanks
// (another 144).
TEST(LightReport, FooterOfSeveralLinesIsMeasuredAsItPrints)
{
    LightReportSetup setup(1);
    setup.fixture.document.OperatorData.Footer = QStringList(40, QStringLiteral("ab")).join(QLatin1Char('\r'));
    ReportTrace trace;
    setup.report.pageImages(96, &trace);
    EXPECT_EQ(trace.messages, QStringList{LangText("msgFooterLong_35")});
    EXPECT_TRUE(setup.report.qrlFooter->Caption().isEmpty());
}

// Every header field filled to the most the dialog or the instrument allows:
// no printed word may overlap another.
TEST(LightReport, LongHeaderValuesNeverRunIntoTheNextField)
{
    LightReportSetup setup(1);
    setup.fixture.useLongHeaderTexts();
    const TInstrumentData &instrument = setup.fixture.document.InstrumentData;
    const QString pdf = outputFile(QStringLiteral("light-report-long-header.pdf"));
    const ReportTrace trace = setup.report.printToPdf(pdf);
    ASSERT_EQ(PdfTools::pageCount(pdf), 1);

    const QList<PdfTools::Word> words = PdfTools::words(pdf, 1);
    ASSERT_GT(words.size(), 20);
    for (qsizetype i = 0; i < words.size(); ++i)
        for (qsizetype j = i + 1; j < words.size(); ++j) {
            const QRectF overlap = words[i].box.intersected(words[j].box);
            EXPECT_TRUE(overlap.width() < 0.1 || overlap.height() < 0.1)
                << words[i].text.toStdString() << " overlaps " << words[j].text.toStdString();
        }
    // Shrunk rather than cut where the smallest size still holds the text.
    EXPECT_TRUE(PdfTools::text(pdf).contains(setup.header.testDateText()));
    EXPECT_TRUE(trace.textsOn(1).contains(instrument.FirmData));
    for (const ReportTrace::Text &text : trace.texts)
        EXPECT_LE(text.rect.right(), ReportUnits::fromMillimetres(10) + setup.report.qrReport.bandWidth())
            << text.text.toStdString();

    const QString png = PdfTools::renderPng(pdf, 1, 96, outputFile(QStringLiteral("light-report-long-header")));
    ASSERT_FALSE(png.isEmpty());
    // The picture shows the title block: dark text below the page header band.
    const QImage page(png);
    ASSERT_EQ(page.size(), QSize(794, 1123));   // A4 at 96 dpi
    EXPECT_GT(PrintedWords::inkIn(page, QRect(40, 90, 714, 100)), 2000);
}

// Header values of 5,000 characters, as a document file may bring them, in
// both languages and at a PDF's and a printer's resolution: every word between
// 6 pt and its design size (8 to 12 pt), inside the frame, off every other word.
TEST(LightReport, HeaderValuesOfAnyLengthKeepTheirSizeAndPlace)
{
    for (const char *language : {"English.ini", "Nederlands_HB.ini"}) {
        LightReportSetup setup(2, 0, QString::fromLatin1(language));
        setup.fixture.useLongHeaderTexts();
        TOperatorData &texts = setup.fixture.document.OperatorData;
        texts.Operator1 = QStringLiteral("Installatiebedrijf Noord ").repeated(200);
        texts.TestSite2 = QStringLiteral("School De Linde ").repeated(320);
        setup.fixture.document.InstrumentData.FirmData = QStringLiteral("Elektro Vermeulen ").repeated(280);
        const QRectF frame = PrintedWords::frameOf(setup.report.qrReport);
        for (const int dpi : {300, 1200}) {
            const QString name = QStringLiteral("light-report-long-%1-%2").arg(QString::fromLatin1(language).section('.', 0, 0)).arg(dpi);
            const QString pdf = outputFile(name + QStringLiteral(".pdf"));
            setup.report.printToPdf(pdf, dpi);
            ASSERT_EQ(PdfTools::pageCount(pdf), 1);
            EXPECT_EQ(PrintedWords::pdfFaults(pdf, frame, [](const PdfTools::Word &) { return PrintedWords::Size{12, 6}; })
                          .join('\n')
                          .toStdString(),
                      "")
                << name.toStdString();
            if (dpi == 300) {
                const QString png = PdfTools::renderPng(pdf, 1, 96, outputFile(name));
                ASSERT_FALSE(png.isEmpty());
                EXPECT_GT(PrintedWords::inkIn(png, QRect(40, 90, 714, 100)), 2000) << png.toStdString();
            }
        }
    }
    UseEnglishTexts();
}

// The light report's firm text as the PDF and the preview show it.
struct PrintedFirmText
{
    QList<PdfTools::Word> pageWords;   // every word of the PDF's first page
    QList<PdfTools::Word> firmWords;   // the words of the firm text's line left of the test date
    QList<PdfTools::Word> dateWords;   // and those of the test date
    QList<ReportTrace::Text> previewTexts;
    QImage previewShot;
};

// Each word of a page with its left and right edge and its height, in points.
QStringList placedWords(const QList<PdfTools::Word> &words)
{
    QStringList placed;
    for (const PdfTools::Word &word : words)
        placed << QStringLiteral("%1 %2-%3 h%4")
                      .arg(word.text)
                      .arg(word.box.left(), 0, 'f', 2)
                      .arg(word.box.right(), 0, 'f', 2)
                      .arg(word.box.height(), 0, 'f', 2);
    return placed;
}

// Layout units of a page to the PDF's points.
QRectF inPoints(const QRectF &units)
{
    const double scale = 72.0 / ReportUnits::UnitsPerInch;
    return QRectF(units.topLeft() * scale, units.size() * scale);
}

const ReportTrace::Text *traced(const QList<ReportTrace::Text> &texts, const QString &element)
{
    for (const ReportTrace::Text &text : texts)
        if (text.element == element)
            return &text;
    return nullptr;
}

PrintedFirmText printFirmText(const QString &languageFile, const QString &firmText, const QString &name)
{
    LightReportSetup setup(1, 0, languageFile);
    setup.fixture.document.InstrumentData.FirmData = firmText;
    PrintedFirmText printed;
    const QString pdf = outputFile(name + QStringLiteral(".pdf"));
    const ReportTrace trace = setup.report.printToPdf(pdf);
    printed.pageWords = PdfTools::words(pdf, 1);
    const ReportTrace::Text *firm = traced(trace.texts, QStringLiteral("qrlProducer1"));
    const ReportTrace::Text *date = traced(trace.texts, QStringLiteral("qrlTestDate1"));
    EXPECT_TRUE(firm && date);
    if (!firm || !date)
        return printed;
    const QRectF firmBox = inPoints(firm->rect);
    const double dateLeft = inPoints(date->rect).left();
    for (const PdfTools::Word &word : std::as_const(printed.pageWords)) {
        const double middle = word.box.center().y();
        if (middle > firmBox.top() && middle < firmBox.bottom() && word.box.left() > firmBox.left() - 1)
            (word.box.left() < dateLeft - 0.5 ? printed.firmWords : printed.dateWords) << word;
    }
    PdfTools::renderPng(pdf, 1, 96, outputFile(name));

    ReportPreviewDialog::setRunnerForTests([&](ReportPreviewDialog &preview) {
        preview.show();
        preview.resize(1200, 1000);
        preview.fitToWidth();
        QApplication::processEvents();
        printed.previewTexts = preview.lastTrace().texts;
        printed.previewShot = preview.previewWidget()->grab().toImage();
        printed.previewShot.save(outputFile(name + QStringLiteral("-preview.png")));
        preview.hide();
    });
    setup.report.mmFilePreviewClick();
    ReportPreviewDialog::setRunnerForTests(nullptr);
    return printed;
}

// A firm text of several lines, kept as a document keeps it (lines separated
// by CR), prints on its one line with a blank between its lines, in its slot
// before the test date exactly as the same text written with blanks: the same
// words in the same places and sizes on the PDF page, and the same label and
// pixels in the preview. Both texts are too wide for the slot at the date's
// size: ten lines by far, three only by the width of their two blanks.
TEST(LightReport, FirmTextOfSeveralLinesPrintsInItsSlotAsWithBlanks)
{
    const QStringList threeLines = {QStringLiteral("Elektro BV"), QStringLiteral("Kade 5"), QStringLiteral("Asten")};
    QStringList tenLines;
    for (int line = 1; line <= 10; ++line)
        tenLines << QStringLiteral("F%1").arg(line);
    for (const char *language : {"English.ini", "Nederlands_HB.ini"}) {
        for (const QStringList &lines : {threeLines, tenLines}) {
            const QString name = QStringLiteral("light-report-firm-%1-lines-%2")
                                     .arg(lines.size())
                                     .arg(QString::fromLatin1(language).section('.', 0, 0));
            SCOPED_TRACE(name.toStdString());
            const QString withBlanks = lines.join(QLatin1Char(' '));
            const PrintedFirmText printed =
                printFirmText(QString::fromLatin1(language), lines.join(QLatin1Char('\r')), name);
            const PrintedFirmText expected = printFirmText(QString::fromLatin1(language), withBlanks, name + "-blanks");

            ASSERT_FALSE(printed.firmWords.isEmpty());
            ASSERT_FALSE(printed.dateWords.isEmpty());
            QStringList firmWords;
            for (const PdfTools::Word &word : printed.firmWords) {
                firmWords << word.text;
                EXPECT_LT(word.box.right(), printed.dateWords.first().box.left()) << word.text.toStdString();
            }
            EXPECT_EQ(firmWords.join(QLatin1Char(' ')), withBlanks);
            EXPECT_LT(printed.firmWords.first().box.height(), printed.dateWords.first().box.height());
            EXPECT_EQ(placedWords(printed.pageWords), placedWords(expected.pageWords));

            const ReportTrace::Text *firm = traced(printed.previewTexts, QStringLiteral("qrlProducer1"));
            const ReportTrace::Text *firmWithBlanks = traced(expected.previewTexts, QStringLiteral("qrlProducer1"));
            const ReportTrace::Text *date = traced(printed.previewTexts, QStringLiteral("qrlTestDate1"));
            ASSERT_TRUE(firm && firmWithBlanks && date);
            EXPECT_EQ(firm->text, withBlanks);
            const auto place = [](const QRectF &box) {
                return QStringLiteral("%1,%2 %3x%4").arg(box.left()).arg(box.top()).arg(box.width()).arg(box.height());
            };
            EXPECT_EQ(place(firm->rect), place(firmWithBlanks->rect));
            EXPECT_LT(firm->rect.right(), date->rect.left());
            ASSERT_GT(PrintedWords::inkIn(expected.previewShot, expected.previewShot.rect()), 1000) << "a page shows";
            EXPECT_TRUE(printed.previewShot == expected.previewShot) << "the preview shows the page as with blanks";
        }
    }
    UseEnglishTexts();
}

// The preview in Dutch, whose texts are the longest: Print and Close are
// never behind the tool bar's overflow arrow, and on a 1366 pixel wide
// screen no action is.
TEST(LightReport, PreviewKeepsPrintAndCloseInSightInDutch)
{
    LightReportSetup setup(1);
    UseLanguageTexts(QStringLiteral("Nederlands_HB.ini"));
    ASSERT_TRUE(LanguageFile().endsWith(QLatin1String("Nederlands_HB.ini")));
    bool ran = false;
    ReportPreviewDialog::setRunnerForTests([&](ReportPreviewDialog &preview) {
        ran = true;
        preview.show();
        QApplication::processEvents();
        auto *tools = preview.findChild<QToolBar *>();
        ASSERT_TRUE(tools);
        const auto shown = [tools](const QString &key) {
            for (QAction *action : tools->actions())
                if (action->text() == LangText(key))
                    return tools->widgetForAction(action) && tools->widgetForAction(action)->isVisible();
            return false;
        };
        EXPECT_TRUE(shown(QStringLiteral("PreviewPrint_15")));
        EXPECT_TRUE(shown(QStringLiteral("PreviewClose_15")));
        EXPECT_LE(tools->sizeHint().width(), 1366);

        preview.resize(1366, 768);
        QApplication::processEvents();
        auto *overflow = tools->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        EXPECT_TRUE(!overflow || !overflow->isVisible());
        for (QAction *action : tools->actions()) {
            if (!action->isSeparator()) {
                EXPECT_TRUE(tools->widgetForAction(action)->isVisible()) << action->text().toStdString();
            }
        }
        preview.hide();
    });
    setup.report.mmFilePreviewClick();
    ReportPreviewDialog::setRunnerForTests(nullptr);
    UseEnglishTexts();
    EXPECT_TRUE(ran);
}

TEST(LightReport, PrintNeedsABoundDocument)
{
    UseEnglishTexts();
    UserMessages::Recorder recorder(UserMessages::Answer::Ok);
    TfrmReport report;
    report.tbnPrintClick();                       // nothing bound: nothing happens
    EXPECT_FALSE(report.hasDocument());
    EXPECT_TRUE(report.printToPdf(outputFile("never.pdf")).pageCount == 0);

    {
        LightReportFixture fixture(1);
        ASSERT_TRUE(report.bindDocument(fixture.document));
        EXPECT_TRUE(report.hasDocument());
    }
    EXPECT_FALSE(report.hasDocument());           // the document went away
    report.tbnPrintClick();
    EXPECT_TRUE(recorder.texts().isEmpty());
}

}
