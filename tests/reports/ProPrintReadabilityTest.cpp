// What a reader sees on the printed PRO report: every page kind printed to
// PDF at 300 and 1200 dpi and through the print preview, read back word by
// word, in English and in Dutch.
#include "document/StructTreeItem.h"
#include "document/StructureDocument.h"
#include "reports/LightReportFixture.h"
#include "reports/PdfTools.h"
#include "reports/PrintedWords.h"
#include "reports/ProDataFixture.h"
#include "reports/engine/ReportLabel.h"
#include "reports/engine/ReportMemo.h"
#include "reports/engine/ReportOutput.h"
#include "reports/engine/ReportPreviewDialog.h"
#include "reports/printforms/ProReportPrint.h"
#include "reports/protocols/Protocols.h"
#include "reports/protocols/TStringGridAll.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr double PointsPerUnit = 72.0 / 96.0;   // layout units are 1/96 inch

QString OutputFile(const QString &name)
{
    return QDir(TestEnvironment::outputFolder()).filePath(name);
}

// The size in points a font shows at on the screen.
double ScreenPoints(const QFont &font)
{
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    const QScreen *screen = QApplication::primaryScreen();
    return font.pixelSize() * 72.0 / (screen ? screen->logicalDotsPerInchY() : 96.0);
}

const QFont *FontOf(const ReportElement *element)
{
    if (const auto *label = dynamic_cast<const ReportLabel *>(element))
        return &label->Font;
    if (const auto *memo = dynamic_cast<const ReportMemo *>(element))
        return &memo->Font;
    return nullptr;
}

// The page kinds of the report, each with a text that only its sheet shows.
struct PageKind
{
    int kind;
    const char *name;
    const char *marker;
};

const PageKind Kinds[] = {
    {pkObject, "object", "ObjectName7"},      {pkBlockMPE, "block", "Board7"},
    {pkFuseTable, "fuse-table", "FuseCell"},  {pkFuseTable, "rcd-table", "RcdCell"},
    {pkLightnRod, "lightning-rod", "Rod7"},   {pkFloorPlan, "floor-plan", "Plan7"},
    {pkLigRodTable, "rod-table", "RodCell"},  {pkComment0, "comment", "CommentLine"},
};

// One document with every page kind of the PRO report filled as a user would,
// the report window built in the language under test and its print forms.
class ProPrintReadabilityTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        UseLanguageTexts(QLatin1String(GetParam()));
        object = tree.add(tree.root(), 1, QStringLiteral("Obj"));
        object->itemData().ShowIndex = 1;
        block = tree.add(object, 2, QStringLiteral("B1"));
        block->itemData().ShowIndex = 2;
        rod = tree.add(object, 3, QStringLiteral("LR"));
        rod->itemData().ShowIndex = 3;

        TObject_PrData &objectData = object->itemData().ProtocolData->ObjectData;
        for (int m = 1; m <= 14; ++m)
            objectData.O_Edits[std::size_t(m)].Text = m == 2 ? QStringLiteral("ObjectName7") : QString::number(m);
        TProtocolData &board = *block->itemData().ProtocolData;
        for (int m = 1; m <= 6; ++m)
            board.BlockData.B_Edits[std::size_t(m)].Text = m == 3 ? QStringLiteral("Board7") : QString::number(m);
        for (int m = 1; m <= 29; m += 2)
            board.BlockData.B_Checks[std::size_t(m)] = 1;
        const auto fuse = FilledRow<TBlock_MPE_FR_PrVal>(rtFuse, QStringLiteral("FuseCell"));
        const auto rcd = FilledRow<TBlock_MPE_FR_PrVal>(rtRCD, QStringLiteral("RcdCell"));
        board.BlockData.ProArrVals = {fuse, fuse, rcd, rcd};
        TLightnRod_PrData &rodData = rod->itemData().ProtocolData->LightnRodData;
        for (int m = 1; m <= 20; ++m)
            rodData.S_Edits[std::size_t(m)].Text = m == 3 ? QStringLiteral("Rod7") : QString::number(m);
        rodData.T_Edits[1].Text = QStringLiteral("Plan7");
        const auto electrode = FilledRow<TLightnRod_PrVal>(trLigRod, QStringLiteral("RodCell"));
        rodData.ProArrVals = {electrode, electrode};
        QImage picture(400, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        rodData.Picture = picture;
        document.ProtData.CommentPages[0] = {QStringLiteral("CommentLine one"), QStringLiteral("CommentLine two")};

        SetReportPages(document.ProtData, {{pkObject, 1}, {pkBlockMPE, 2}, {pkFuseRCDTables, 2}, {pkLightnRod, 3},
                                           {pkFloorPlan, 3}, {pkLigRodTable, 3}, {pkComment0, 0}});

        window = std::make_unique<TfrmProtocols>();
        print = std::make_unique<ProReportPrint>(*window);
    }
    void TearDown() override
    {
        ReportPreviewDialog::setPrinterChooserForTests(nullptr);
        ReportPreviewDialog::setRunnerForTests(nullptr);
        UseEnglishTexts();
    }

    QString language() const { return QString::fromLatin1(GetParam()).section(QLatin1Char('.'), 0, 0); }

    // The point size a printed text should have: the screen control's for a
    // twin of a form page, the screen grid's for a table cell, and the
    // layout's own font for the page header and comment lines.
    double expectedPoints(const QString &element) const
    {
        if (element.startsWith(QLatin1String("P_"))) {
            if (const QWidget *control = window->findChild<const QWidget *>(element.mid(2)))
                return ScreenPoints(control->font());
        }
        if (element.startsWith(QLatin1String("Label_Col")) || element.startsWith(QLatin1String("Memo_Col")))
            return ScreenPoints(window->grid(ReportTable::Fuse)->font());
        std::vector<ReportLayout *> layouts;
        for (int kind = pkObject; kind <= pkFloorPlan; ++kind)
            layouts.push_back(&print->formPage(kind)->layout());
        for (ReportTable table : {ReportTable::Fuse, ReportTable::RCD, ReportTable::LigtnRod})
            layouts.push_back(&print->tableForm(table)->layout());
        layouts.push_back(&print->commentForm(0)->layout());
        for (ReportLayout *layout : layouts)
            if (const QFont *font = FontOf(layout->findElement(element)))
                return ScreenPoints(*font);
        return 0;
    }

    // The drawn text a word of the PDF belongs to: a text of its page whose
    // box holds the word's middle, preferring one that holds the word.
    static const ReportTrace::Text *sourceOf(const PdfTools::Word &word, int page, const ReportTrace &trace)
    {
        const ReportTrace::Text *found = nullptr;
        for (const ReportTrace::Text &text : trace.texts) {
            if (text.page != page)
                continue;
            const QRectF box(text.rect.topLeft() * PointsPerUnit, text.rect.size() * PointsPerUnit);
            if (!box.adjusted(-2, -2, 2, 2).contains(word.box.center()))
                continue;
            if (text.text.contains(word.text))
                return &text;
            found = found ? found : &text;
        }
        return found;
    }

    // Size, frame and overlap of every word of every page of `pdf`, whose
    // pages `trace` drew; `how` names the output in messages.
    void checkWords(const QString &pdf, const ReportTrace &trace, const QString &how)
    {
        const int pages = PdfTools::pageCount(pdf);
        ASSERT_EQ(pages, trace.pageCount) << how.toStdString();
        const QRectF frame = PrintedWords::frameOf(print->formPage(pkObject)->layout());
        for (int page = 1; page <= pages; ++page) {
            const QList<PdfTools::Word> words = PdfTools::words(pdf, page);
            EXPECT_FALSE(words.isEmpty()) << how.toStdString() << " page " << page;
            const auto sizeOf = [&](const PdfTools::Word &word) -> PrintedWords::Size {
                const ReportTrace::Text *source = sourceOf(word, page, trace);
                const double expected = source ? expectedPoints(source->element) : 0;
                EXPECT_GE(expected, 6.0) << how.toStdString() << ", page " << page << ", \"" << word.text.toStdString()
                                         << "\" was drawn by no text of the report at a known size";
                return PrintedWords::Size{expected, expected};
            };
            for (const QString &fault : PrintedWords::faults(words, frame, sizeOf))
                ADD_FAILURE() << how.toStdString() << ", page " << page << ": " << fault.toStdString();
        }
    }

    // The first page at or after `from` that shows `marker`; 0 when none.
    static int pageShowing(const QString &pdf, const QString &marker, int from)
    {
        for (int page = from; page <= PdfTools::pageCount(pdf); ++page)
            if (PdfTools::pageText(pdf, page).contains(marker))
                return page;
        return 0;
    }

    // Page images of every page kind at 96 dpi, and ink under every word.
    void writeAndCheckPageImages(const QString &pdf)
    {
        int from = 1;
        for (const PageKind &kind : Kinds) {
            const int page = pageShowing(pdf, QLatin1String(kind.marker), from);
            ASSERT_GT(page, 0) << kind.name << " prints, in the list's order";
            from = page;
            const QString png = PdfTools::renderPng(
                pdf, page, 96, OutputFile(QStringLiteral("pro-print-%1-%2").arg(language(), QLatin1String(kind.name))));
            ASSERT_FALSE(png.isEmpty()) << kind.name;
            const QImage image(png);
            const double scale = 96.0 / 72.0;
            for (const PdfTools::Word &word : PdfTools::words(pdf, page)) {
                const QRect area = QRectF(word.box.topLeft() * scale, word.box.size() * scale).toAlignedRect();
                EXPECT_GE(PrintedWords::inkIn(image, area), 2) << kind.name << ": no ink under \"" << word.text.toStdString() << "\"";
            }
        }
    }

    StructureDocument document;
    ProDataTree tree{document};
    StructTreeItem *object = nullptr;
    StructTreeItem *block = nullptr;
    StructTreeItem *rod = nullptr;
    std::unique_ptr<TfrmProtocols> window;
    std::unique_ptr<ProReportPrint> print;
};

TEST_P(ProPrintReadabilityTest, EveryPageKindPrintsAtItsScreenSizeInsideTheFrameWithoutOverlaps)
{
    for (int dpi : {300, 1200}) {
        const QString pdf = OutputFile(QStringLiteral("pro-readable-%1-%2dpi.pdf").arg(language()).arg(dpi));
        const ReportTrace trace = ReportOutput::toPdf(print->compose(document), pdf, dpi);
        checkWords(pdf, trace, QStringLiteral("%1 dpi").arg(dpi));
        if (dpi == 300)
            writeAndCheckPageImages(pdf);
    }
}

// The white paper of the page the preview shows: as wide as its white
// pixels reach, and as tall as the longest white run down its left margin
// (the next page's top may show below it).
QRect PaperIn(const QImage &shot)
{
    const auto white = [&shot](int x, int y) { return (shot.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; };
    int left = shot.width(), right = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (white(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    if (right < left)
        return QRect();
    const int margin = left + 3;
    int bestTop = 0, bestLength = 0;
    for (int y = 0; y < shot.height();) {
        int end = y;
        while (end < shot.height() && white(margin, end))
            ++end;
        if (end - y > bestLength) {
            bestTop = y;
            bestLength = end - y;
        }
        y = end + 1;
    }
    return QRect(left, bestTop, right - left + 1, bestLength);
}

// How many pixel rows of `area` hold ink.
int InkRows(const QImage &shot, const QRect &area)
{
    int rows = 0;
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        bool ink = false;
        for (int x = inside.left(); x <= inside.right() && !ink; ++x)
            ink = qGray(shot.pixel(x, y)) < 128;
        rows += ink ? 1 : 0;
    }
    return rows;
}

TEST_P(ProPrintReadabilityTest, ThePreviewsPagesShowTheirTextsAtTheirSize)
{
    const ReportComposite composite = print->compose(document);
    ReportPreviewDialog preview(composite, QStringLiteral("PRO"));
    preview.show();
    preview.resize(1700, 1300);   // past the test screen, which showing fits the dialog to
    preview.generate();
    preview.previewWidget()->setViewMode(QPrintPreviewWidget::SinglePageView);
    preview.fitToWidth();
    const ReportTrace trace = preview.lastTrace();
    ASSERT_GT(trace.pageCount, 0);
    const double pageWidth = print->formPage(pkObject)->layout().pageWidth();
    static const QRegularExpression readable(QStringLiteral("[A-Za-z0-9]"));
    for (int page = 1; page <= trace.pageCount; ++page) {
        preview.previewWidget()->setCurrentPage(page);
        QApplication::processEvents();
        const QImage shot = preview.previewWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shot.save(OutputFile(QStringLiteral("pro-preview-%1-page%2.png").arg(language()).arg(page)));
        const QRect paper = PaperIn(shot);
        ASSERT_GT(paper.width(), 800) << "page " << page << " shows at a readable zoom";
        int checked = 0;
        const double scale = paper.width() / pageWidth;
        for (const ReportTrace::Text &text : trace.texts) {
            if (text.page != page || !text.text.contains(readable))
                continue;
            const QRectF box(paper.topLeft() + text.rect.topLeft() * scale, text.rect.size() * scale);
            if (!paper.contains(box.toAlignedRect()))
                continue;   // scrolled out of the view
            // Capitals and digits stand about two thirds of the line high,
            // lower-case letters about half.
            EXPECT_GE(InkRows(shot, box.toAlignedRect()), 0.35 * box.height())
                << "page " << page << ": \"" << text.text.toStdString() << "\" (" << text.element.toStdString()
                << ") shows too small";
            ++checked;
        }
        EXPECT_GT(checked, 0) << "page " << page << " shows texts";
    }
}

TEST_P(ProPrintReadabilityTest, ThePreviewsPagesPrintAtTheirScreenSize)
{
    const QString pdf = OutputFile(QStringLiteral("pro-readable-%1-preview.pdf").arg(language()));
    QFile::remove(pdf);
    ReportPreviewDialog::setPrinterChooserForTests([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    const ReportComposite composite = print->compose(document);
    ReportPreviewDialog preview(composite, QStringLiteral("PRO"));
    preview.generate();
    const ReportTrace previewTrace = preview.lastTrace();
    ASSERT_GT(previewTrace.pageCount, 0);
    preview.print();
    checkWords(pdf, previewTrace, QStringLiteral("preview"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ProPrintReadabilityTest, ::testing::Values("English.ini", "Nederlands_HB.ini"),
                         [](const auto &info) {
                             return QString::fromLatin1(info.param).section(QLatin1Char('.'), 0, 0).remove(QLatin1Char('_')).toStdString();
                         });

}
