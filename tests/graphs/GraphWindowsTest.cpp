// The graph and table windows drawn from a recorded document and a PV curve:
// pictures for review, the cursor readout and printing.

#include "GraphFixtures.h"

#include "common/LangText.h"
#include "document/DocumentReader.h"
#include "document/StructureDocument.h"
#include "graphs/charts/ChartPrinting.h"
#include "graphs/charts/PointerChartView.h"
#include "graphs/charts/TfrmGraph_SOLAR.h"
#include "graphs/charts/TfrmGraph_URt.h"
#include "graphs/charts/TfrmTable_Graph.h"
#include "graphs/data/GraphStringParsing.h"
#include "reports/PdfTools.h"
#include "support/TestEnvironment.h"

#include <QtCharts/QAbstractAxis>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsLineItem>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Each test works on a freshly read document. The language texts, graph parser and printer chooser
// are global, and the last two are taken back after every test.
class GraphWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetLanguageFile(QDir(TestEnvironment::fixturesFolder()).absoluteFilePath("../../resources/English.ini"));
        // Must come before the document is read, because graph strings are parsed during reading;
        // otherwise the recordings would have no points to draw.
        InstallGraphStringParsing();
        ASSERT_TRUE(DocumentReader::readFile(document, TestEnvironment::fixturesFolder()
                                                           + "/graphs/recordings.TVX").ok);
    }
    // The chooser set by the print test refers to local variables of that test, so it must not
    // remain installed.
    void TearDown() override
    {
        SetGraphParsing(nullptr);
        ChartPrinting::setPrinterChooserForTests(nullptr);
    }

    // Throws for an unknown name, since a reference cannot express "not found"; the test then
    // fails with that message. The reference points into the document's tree and is valid as long
    // as the document is.
    const TStructItemData &item(const QString &name)
    {
        StructTreeItem *found = nullptr;
        document.tlTreeList.forEachItem([&](StructTreeItem *each) {
            if (!found && each->text(0) == name)
                found = each;
        });
        if (!found)
            throw std::runtime_error("no such item");
        return found->itemData();
    }

    // Removes the file of an earlier run, so a file found later was written by this run.
    static QString output(const QString &name)
    {
        const QString path = TestEnvironment::outputFolder() + "/" + name;
        QFile::remove(path);
        return path;
    }

    // The picture of a shown window, saved for review; false when it shows one colour only.
    static bool saveAndCheck(QWidget &window, const QString &name)
    {
        // The events are processed before the grab so that layout and painting of the shown window
        // have taken place.
        window.show();
        QApplication::processEvents();
        const QImage picture = window.grab().toImage();
        picture.save(output(name));
        // Samples every seventh pixel in both directions and stops at eight different colours.
        // Fewer than eight counts as not drawn, which also rejects a window with only a frame and
        // background.
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height() && colours.size() < 8; y += 7)
            for (int x = 0; x < picture.width() && colours.size() < 8; x += 7)
                colours.insert(picture.pixel(x, y));
        return colours.size() >= 8;
    }

    StructureDocument document;
};

// The title can have several lines; only the first is compared with the function's name.
QString titleLine(const QChart *chart)
{
    return chart->title().section('\n', 0, 0);
}

TEST_F(GraphWindowsTest, RtChartOfRecordedMeasurements)
{
    TfrmGraph_URt window;
    window.resize(900, 600);
    window.DrawInsulationGraph(item("Step voltage"), false);
    EXPECT_TRUE(saveAndCheck(window, "graph-rt-step-voltage.png"));

    EXPECT_EQ(titleLine(window.chart()), LangText("Funct_STEP-VOLT"));
    EXPECT_EQ(window.ScalePrefix, "G");
    EXPECT_EQ(window.resistanceSeries()->count(), 40);
    EXPECT_TRUE(window.voltageSeries()->isVisible());
    EXPECT_EQ(window.voltageSeries()->count(), 40);
    EXPECT_TRUE(window.chart()->legend()->isVisible());
    // The three over-range readings (525 to 555 s) and the first reading after them are red.
    const QSet<int> red{34, 35, 36, 37};
    // Index 34 is the reading at 525 s, 35 at 540 s and 36 at 555 s; 37 is the one after them.
    // Checking all 40 points also proves that no other point is coloured.
    for (int i = 0; i < 40; ++i) {
        const bool isRed = window.resistanceSeries()->pointConfiguration(i).contains(QXYSeries::PointConfiguration::Color);
        EXPECT_EQ(isRed, red.contains(i)) << i;
    }
    // No cursor has been placed yet, so the voltage field shows its label without a value.
    EXPECT_EQ(window.statusText(2), " U: ");
    EXPECT_TRUE(window.statusText(3).startsWith(LangText("MeasStart_35")));

    // The next drawing of an insulation recording drops the voltage curve.
    window.DrawInsulationGraph(item("Insulation"), false);
    // The same window is reused on purpose: the voltage curve, legend and red points of the first
    // drawing must all be gone.
    EXPECT_TRUE(saveAndCheck(window, "graph-rt-insulation.png"));
    EXPECT_EQ(titleLine(window.chart()), LangText("Funct_INSUL-RES"));
    EXPECT_FALSE(window.voltageSeries()->isVisible());
    EXPECT_FALSE(window.chart()->legend()->isVisible());
    EXPECT_EQ(window.resistanceSeries()->count(), 40);
    EXPECT_TRUE(window.resistanceSeries()->pointsConfiguration().isEmpty());   // no red point left over
    EXPECT_EQ(window.chart()->axes(Qt::Vertical, window.resistanceSeries()).value(0)->type(),
              QAbstractAxis::AxisTypeLogValue);
}

// The 5000 points reach to 4999 × 0.12 = 599.88 s. With a time maximum of 0 the axis has no length
// of its own, and the label step must still give a bounded number of labels.
TEST_F(GraphWindowsTest, TimeLabelsStayFewOnALongOrAStillTimeAxis)
{
    TfrmGraph_URt window;
    window.resize(900, 600);
    for (double timeMax : {600.0, 0.0}) {
        TGraphData graph;
        graph.Kind = 202;
        graph.ResMax = 1e9;
        graph.ResLimit = 1e9;
        graph.TimeMax = timeMax;
        for (int i = 0; i < 5000; ++i)
            graph.Points.append({500, 1e8, i * 0.12});
        window.DrawInsulationGraph(graph, false);
        window.show();
        QApplication::processEvents();
        const auto *axis = qobject_cast<QCategoryAxis *>(window.chart()->axes(Qt::Horizontal).value(0));
        ASSERT_NE(axis, nullptr);
        // At least two labels, so that the axis can be read, and no more than 64 however many
        // points there are.
        EXPECT_GT(axis->count(), 1) << timeMax;
        EXPECT_LE(axis->count(), 64) << timeMax;
    }
}

TEST_F(GraphWindowsTest, TableOfARecordingKeepsItsUnitInTheGraphWindow)
{
    TfrmGraph_URt graph;
    TfrmTable_Graph table;
    // Must be set before the table is filled, since filling passes the unit prefix on to this
    // window. The graph is never drawn here, so the "G" checked at the end can only come from the
    // table.
    table.setGraphWindow(&graph);
    table.FillGraphTable(item("Insulation"));
    EXPECT_TRUE(saveAndCheck(table, "graph-measurement-table.png"));
    // Row 0 holds the headings, so the first reading is in row 1. Cell texts begin with four
    // blanks, which belong to the comparison.
    EXPECT_EQ(table.cellText(0, 2), "    " + LangText("LeftAxis_15"));
    EXPECT_EQ(table.cellText(1, 1), "    00:00:15");
    EXPECT_EQ(table.cellText(12, 1), "    00:10:00");
    EXPECT_EQ(table.cellText(1, 3), "    1.000  kV");
    EXPECT_EQ(graph.ScalePrefix, "G");
}

// Moves the mouse over a chart view to a point of the chart (chart coordinates).
void moveMouse(PointerChartView *view, QChart *chart, QPointF chartPoint)
{
    // Goes from chart to scene to viewport coordinates, because the viewport is the widget that
    // receives the mouse events of a graphics view.
    const QPoint at = view->mapFromScene(chart->mapToScene(chartPoint));
    QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers at once and leaves ownership with the caller, so the event can live on
    // the stack and the readout can be checked right after the call.
    QApplication::sendEvent(view->viewport(), &move);
}

// Collects the five panels in one array so that a single comparison covers the whole readout.
std::array<QString, 5> panelTexts(const TfrmGraph_SOLAR::ChartPane &pane)
{
    std::array<QString, 5> texts;
    for (int i = 0; i < 5; ++i)
        texts[i] = pane.panels[i]->text();
    return texts;
}

TEST_F(GraphWindowsTest, PvChartsAndTheirCursorReadout)
{
    TfrmGraph_SOLAR window;
    window.resize(900, 860);
    window.DrawSolarGraphs(GraphFixture::solarCurve());
    // Showing the window first gives the charts their final size; the mapping from values to
    // positions below depends on it.
    EXPECT_TRUE(saveAndCheck(window, "graph-pv-iu-pu.png"));

    for (const TfrmGraph_SOLAR::ChartPane *pane : {&window.paneIU(), &window.panePU()}) {
        // One point near the start and one further along the 24 points of the curve.
        for (int n : {3, 17}) {
            const QPointF point = pane->measured->at(n);
            moveMouse(pane->view, pane->chart, pane->chart->mapToPosition(point, pane->measured));
            // The mouse is placed exactly on measured point n, and the readout must pair it with
            // the STC point of the same index.
            EXPECT_EQ(panelTexts(*pane), SolarStatusTexts(pane->kind, point, true, pane->stc->at(n))) << n;
            EXPECT_TRUE(pane->cursorLine->isVisible());
            EXPECT_TRUE(pane->cursorMark->isVisible());
            EXPECT_NE(window.CursorX, -1);
        }
        // Below the plot: the cursor goes and the texts are reset.
        moveMouse(pane->view, pane->chart, pane->chart->plotArea().bottomLeft() + QPointF(10, 20));
        // Chart coordinates grow downwards, so adding 20 to the bottom edge leaves the plot area.
        // Besides the texts, CursorX must return to -1, its value for no cursor.
        EXPECT_EQ(panelTexts(*pane), SolarStatusReset(pane->kind));
        EXPECT_FALSE(pane->cursorLine->isVisible());
        EXPECT_EQ(window.CursorX, -1);
    }
}

TEST_F(GraphWindowsTest, CorruptStcCurveShowsItsLabelAndTheMeasuredReadout)
{
    TGraphData_Solar curve = GraphFixture::solarCurve();
    // A maximum at twice the axis end cannot belong to a correctly scaled curve, and the window
    // has to recognise the series as corrupt by that. The measured series stay as they were.
    curve.MaxValue[ssIstc] = curve.AxisEnd[ssIstc] * 2;
    TfrmGraph_SOLAR window;
    window.resize(900, 860);
    window.DrawSolarGraphs(curve);
    EXPECT_TRUE(saveAndCheck(window, "graph-pv-corrupt-stc.png"));
    const TfrmGraph_SOLAR::ChartPane &iu = window.paneIU();
    EXPECT_TRUE(iu.stcCorrupt->isVisible());
    EXPECT_EQ(iu.stcCorrupt->text(), "Istc or Ustc  " + LangText("msgDataCorrupt_35"));
    EXPECT_FALSE(iu.measuredCorrupt->isVisible());
    const QPointF point = iu.measured->at(10);
    moveMouse(iu.view, iu.chart, iu.chart->mapToPosition(point, iu.measured));
    // The readout falls back to the measured values: the flag for a usable STC curve is false and
    // its point is empty. The cursor mark stays hidden as well.
    EXPECT_EQ(panelTexts(iu), SolarStatusTexts(SolarChartKind::IU, point, false, {}));
    EXPECT_FALSE(iu.cursorMark->isVisible());
}

TEST_F(GraphWindowsTest, PrintGivesOneLandscapePage)
{
    TfrmGraph_URt graph;
    graph.resize(900, 600);
    graph.DrawInsulationGraph(item("Step voltage"), false);
    TfrmGraph_SOLAR solar;
    solar.resize(900, 860);
    solar.DrawSolarGraphs(GraphFixture::solarCurve());
    // Has no graph window set, so filling and printing must also work without one.
    TfrmTable_Graph table;
    table.FillGraphTable(item("Insulation"));

    struct Case
    {
        const char *file;
        std::function<void()> print;
    };
    const Case cases[] = {
        {"graph-print-rt.pdf", [&] { graph.gmGraphPrintClick(); }},
        {"graph-print-pv-iu.pdf", [&] { solar.gmGraphPrintIUClick(); }},
        {"graph-print-pv-pu.pdf", [&] { solar.gmGraphPrintPUClick(); }},
        {"graph-print-table.pdf", [&] { table.tmTablePrintClick(); }},
    };
    for (const Case &c : cases) {
        const QString path = output(c.file);
        // Replaces the print dialog: it checks the orientation already set by the caller, sends
        // the output to a PDF file and returns true to go on. It is set anew for every case
        // because it captures that case's path and data.
        ChartPrinting::setPrinterChooserForTests([&](QPrinter &printer) {
            EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape) << c.file;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        });
        c.print();
        ASSERT_EQ(PdfTools::pageCount(path), 1) << c.file;
        // The size is text with width and height separated by " x ", and width above height
        // confirms landscape in the file itself, not just in the printer settings.
        const QStringList size = PdfTools::pageSize(path).split(" x ");
        ASSERT_EQ(size.size(), 2) << c.file;
        EXPECT_GT(size[0].toDouble(), size[1].toDouble()) << c.file;
        // The page shows the chart or table: lines and texts, not only the background.
        const QImage page(PdfTools::renderPng(path, 1, 40, path.chopped(4)));
        ASSERT_FALSE(page.isNull()) << c.file;
        qint64 drawn = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor colour = page.pixelColor(x, y);
                // Counts a pixel when its weakest colour channel is below 160, so strongly
                // coloured lines count as well as black text, while white and pale grey do not.
                drawn += std::min({colour.red(), colour.green(), colour.blue()}) < 160 ? 1 : 0;
            }
        // Multiplying by 200 asks for more than 1/200 of the page, or 0.5 %, without a division.
        EXPECT_GT(drawn * 200, qint64(page.width()) * page.height()) << c.file;
    }

    // A cancelled print dialog prints nothing.
    const QString cancelled = output("graph-print-cancelled.pdf");
    ChartPrinting::setPrinterChooserForTests([&](QPrinter &printer) {
        // The file name is set even though the dialog is refused, so that a print made in spite of
        // the refusal would leave a file to be found.
        printer.setOutputFileName(cancelled);
        return false;
    });
    graph.gmGraphPrintClick();
    EXPECT_FALSE(QFile::exists(cancelled));
}

}
