// Where the PRO report's form and comment pages put their content on a
// sheet, as a reader sees it in the printed PDF and its page images, in
// English and in Dutch: a section heading prints on the sheet of its first
// row, every sheet starts its content as far below the page header as a
// form page's first sheet does, and a floor-plan picture keeps the frame's
// inner margin on every side.
#include "document/StructTreeItem.h"
#include "document/StructureDocument.h"
#include "reports/LightReportFixture.h"
#include "reports/PdfTools.h"
#include "reports/PrintedWords.h"
#include "reports/ProDataFixture.h"
#include "reports/engine/ReportOutput.h"
#include "reports/printforms/ProReportPrint.h"
#include "reports/printforms/SheetBreak.h"
#include "reports/protocols/Protocols.h"
#include "reports/protocols/ReportPageDesign.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr double PointsPerUnit = 72.0 / 96.0;   // layout units are 1/96 inch; page images at 96 dpi: a pixel a unit

QString OutputFile(const QString &name)
{
    return QDir(TestEnvironment::outputFolder()).filePath(name);
}

// A block (show index 2) and a lightning rod (3) with ticked and empty check
// boxes and values, a two-sheet comment, and the print forms of a report
// window built in the language under test.
class ProSheetLayoutTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        UseLanguageTexts(QLatin1String(GetParam()));
        StructTreeItem *object = tree.add(tree.root(), itObject, QStringLiteral("Obj"));
        object->itemData().ShowIndex = 1;
        StructTreeItem *block = tree.add(object, itBlock, QStringLiteral("B1"));
        block->itemData().ShowIndex = 2;
        rod = tree.add(object, itLightRod, QStringLiteral("LR"));
        rod->itemData().ShowIndex = 3;
        TBlock_MPE_PrData &board = block->itemData().ProtocolData->BlockData;
        for (int m = 1; m <= 6; ++m)
            board.B_Edits[std::size_t(m)].Text = QString::number(m);
        for (int m = 1; m <= 29; m += 2)
            board.B_Checks[std::size_t(m)] = 1;
        TLightnRod_PrData &rodData = rod->itemData().ProtocolData->LightnRodData;
        for (int m = 1; m <= 20; ++m)
            rodData.S_Edits[std::size_t(m)].Text = QString::number(m);
        for (int m = 2; m <= 24; m += 2)
            rodData.S_Checks[std::size_t(m)] = 1;
        rodData.T_Edits[1].Text = QStringLiteral("Plan7");
        for (int line = 1; line <= 60; ++line)
            document.ProtData.CommentPages[0].append(QStringLiteral("Comment line %1").arg(line));

        window = std::make_unique<TfrmProtocols>();
        print = std::make_unique<ProReportPrint>(*window);
    }
    void TearDown() override { UseEnglishTexts(); }

    QString language() const { return QString::fromLatin1(GetParam()).section(QLatin1Char('.'), 0, 0); }

    // Prints these pages alone to a PDF at 300 dpi; returns its path.
    QString printAlone(const QList<QPair<int, int>> &pages, const QString &name)
    {
        SetReportPages(document.ProtData, pages);
        const QString pdf = OutputFile(QStringLiteral("pro-sheets-%1-%2.pdf").arg(language(), name));
        ReportOutput::toPdf(print->compose(document), pdf, 300);
        return pdf;
    }

    // The page image of a sheet at 96 dpi, kept in test-output for review.
    QImage pageImage(const QString &pdf, int page)
    {
        const QString base = QString(pdf).replace(QLatin1String(".pdf"), QStringLiteral("-page%1").arg(page));
        const QString png = PdfTools::renderPng(pdf, page, 96, base);
        EXPECT_FALSE(png.isEmpty()) << pdf.toStdString() << " page " << page;
        return QImage(png);
    }

    const ReportLayout &formLayout() const { return print->formPage(pkBlockMPE)->layout(); }
    // The page header's bottom edge, its rule's lower side, in layout units from the page's top.
    double headerBottom() const
    {
        return formLayout().margins().top() + formLayout().band(BandKind::PageHeader)->Height;
    }

    // How far below the page header the highest word of a page begins, in layout units.
    std::optional<double> contentGap(const QString &pdf, int page) const
    {
        std::optional<double> top;
        for (const PdfTools::Word &word : PdfTools::words(pdf, page)) {
            const double y = word.box.top() / PointsPerUnit;
            if (y > headerBottom())
                top = std::min(top.value_or(y), y);
        }
        return top ? std::optional<double>(*top - headerBottom()) : std::nullopt;
    }

    // The first page whose text shows the caption of the report window's label `name`; 0 when none.
    int pageShowingLabel(const QString &pdf, const char *name) const
    {
        const auto *label = window->findChild<const QLabel *>(QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        if (!label)
            return 0;
        for (int page = 1; page <= PdfTools::pageCount(pdf); ++page)
            if (PdfTools::pageText(pdf, page).simplified().contains(label->text().simplified()))
                return page;
        return 0;
    }

    StructureDocument document;
    ProDataTree tree{document};
    StructTreeItem *rod = nullptr;
    std::unique_ptr<TfrmProtocols> window;
    std::unique_ptr<ProReportPrint> print;
};

TEST_P(ProSheetLayoutTest, HeadingPrintsOnTheSheetOfItsFirstRow)
{
    struct Case
    {
        int pageKind;
        int item;
        const char *heading;
        const char *firstRow;   // a label of the row below the heading
    };
    const Case cases[] = {
        {pkBlockMPE, 2, "BB_Label6", "BB_Label10"},   {pkBlockMPE, 2, "BB_Label7", "BB_Label35"},
        {pkLightnRod, 3, "SS_Label8", "SS_Label34"},  {pkLightnRod, 3, "SS_Label9", "SS_Label34"},
        {pkLightnRod, 3, "SS_Label10", "SS_Label11"}, {pkLightnRod, 3, "SS_Label17", "SS_Label18"},
        {pkLightnRod, 3, "SS_Label21", "SS_Label22"},
    };
    QHash<int, QString> printed;   // page kind -> its PDF
    for (const Case &c : cases) {
        if (!printed.contains(c.pageKind))
            printed.insert(c.pageKind, printAlone({{c.pageKind, c.item}}, QStringLiteral("kind%1").arg(c.pageKind)));
        const QString pdf = printed.value(c.pageKind);
        ASSERT_EQ(PdfTools::pageCount(pdf), 2) << "the screen page goes on over a second sheet";
        const int headingPage = pageShowingLabel(pdf, c.heading);
        EXPECT_GT(headingPage, 0) << c.heading;
        EXPECT_EQ(headingPage, pageShowingLabel(pdf, c.firstRow)) << c.heading << " with " << c.firstRow;
    }
}

TEST_P(ProSheetLayoutTest, EverySheetStartsAsFarBelowTheHeaderAsAFormPagesFirstSheet)
{
    const QString block = printAlone({{pkBlockMPE, 2}}, QStringLiteral("block"));
    const std::optional<double> firstSheetGap = contentGap(block, 1);
    ASSERT_TRUE(firstSheetGap.has_value());
    ASSERT_GT(*firstSheetGap, 20.0) << "the first sheet keeps room below its header";

    struct Case
    {
        const char *name;
        int pageKind;
        int item;
    };
    const Case cases[] = {{"block", pkBlockMPE, 2}, {"lightning-rod", pkLightnRod, 3}, {"comment", pkComment0, 0}};
    for (const Case &c : cases) {
        const QString pdf = printAlone({{c.pageKind, c.item}}, QLatin1String(c.name));
        const int pages = PdfTools::pageCount(pdf);
        ASSERT_EQ(pages, 2) << c.name << " goes on over a second sheet";
        for (int page = 1; page <= pages; ++page) {
            const std::optional<double> gap = contentGap(pdf, page);
            ASSERT_TRUE(gap.has_value()) << c.name << " page " << page;
            EXPECT_NEAR(*gap, *firstSheetGap, 0.7) << c.name << " page " << page;
            // Nothing, text or check box, stands in the gap below the header's rule.
            const QImage image = pageImage(pdf, page);
            const QRect gapArea(int(formLayout().margins().left()) + 2, int(headerBottom()) + 2,
                                formLayout().bandWidth() - 4, int(*firstSheetGap) - 4);
            EXPECT_EQ(PrintedWords::inkIn(image, gapArea), 0) << c.name << " page " << page;
        }
    }
}

TEST_P(ProSheetLayoutTest, FloorPlanPictureKeepsTheFramesInnerMarginOnEverySide)
{
    const ReportLayout &layout = print->formPage(pkFloorPlan)->layout();
    const double frameLeft = layout.margins().left();
    const double frameRight = frameLeft + layout.bandWidth();
    const double frameBottom = layout.pageHeight() - layout.margins().bottom();
    // The room the screen page keeps around its content.
    const double innerMargin = ReportPageMargin;
    for (const QSize size : {QSize(300, 900), QSize(900, 300)}) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        rod->itemData().ProtocolData->LightnRodData.Picture = picture;
        const QString name = QStringLiteral("floor-plan-%1x%2").arg(size.width()).arg(size.height());
        const QString pdf = printAlone({{pkFloorPlan, 3}}, name);
        ASSERT_EQ(PdfTools::pageCount(pdf), 1) << name.toStdString();
        const QImage image = pageImage(pdf, 1);

        QRect shown;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60)
                    shown |= QRect(x, y, 1, 1);
            }
        ASSERT_FALSE(shown.isEmpty()) << name.toStdString();
        EXPECT_NEAR(double(shown.width()) / shown.height(), double(size.width()) / size.height(), 0.02)
            << name.toStdString() << ": proportions kept";
        EXPECT_GE(shown.left() - frameLeft, innerMargin - 1) << name.toStdString();
        EXPECT_GE(frameRight - (shown.right() + 1), innerMargin - 1) << name.toStdString();
        EXPECT_GE(frameBottom - (shown.bottom() + 1), innerMargin - 1) << name.toStdString();
        EXPECT_GE(shown.top() - headerBottom(), innerMargin - 1) << name.toStdString();
    }
}

// The break on rows of a page, each row a box at `top` 20 units high (h: a heading).
TEST(SheetBreakTop, AHeadingGoesOnWithTheRowItHeads)
{
    struct Row
    {
        int top;
        bool heading;
    };
    struct Case
    {
        const char *what;
        QList<QList<Row>> rows;
        std::optional<int> breakTop;
    };
    const Case cases[] = {
        {"everything fits", {{{0, false}}, {{40, true}}, {{70, false}}}, std::nullopt},
        {"a plain row ends the sheet", {{{0, false}}, {{60, false}}, {{90, false}}}, 90},
        {"a heading goes on with its row", {{{0, false}}, {{60, true}}, {{90, false}}}, 60},
        {"headings above headings go on too", {{{0, false}}, {{30, true}}, {{60, true}, {60, true}}, {{90, false}}}, 30},
        {"a heading beside a field is a row of its own kind", {{{0, false}}, {{60, true}, {60, false}}, {{90, false}}}, 90},
        {"a heading first on the page stays", {{{0, true}}, {{90, false}}}, 90},
    };
    for (const Case &c : cases) {
        QList<SheetControl> controls;
        for (const QList<Row> &row : c.rows)
            for (const Row &control : row)
                controls.append({QRect(10 + 50 * int(controls.size()), control.top, 40, 20), control.heading});
        EXPECT_EQ(SheetBreakTop(controls, 100), c.breakTop) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ProSheetLayoutTest, ::testing::Values("English.ini", "Nederlands_HB.ini"),
                         [](const auto &info) {
                             return QString::fromLatin1(info.param).section(QLatin1Char('.'), 0, 0).remove(QLatin1Char('_')).toStdString();
                         });

}
