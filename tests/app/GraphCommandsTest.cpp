// Draw Graph and Show Table on the focused item of the active document, and what the
// graph windows they show look like: size held, fitting a small screen, every curve
// drawn, nothing left of an earlier drawing.

#include "ShellTestSupport.h"

#include "document/StructTreeItem.h"
#include "graphs/GraphFixtures.h"
#include "graphs/charts/InsulationChart.h"
#include "graphs/charts/PointerChartView.h"
#include "graphs/charts/TfrmGraph_SOLAR.h"
#include "graphs/charts/TfrmGraph_URt.h"
#include "graphs/charts/TfrmTable_Graph.h"
#include "platform/FrameFit.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include <functional>

using namespace ShellTest;

namespace {

const QSize SmallScreen(1366, 768);

class GraphCommandsTest : public WholeProgramFixture
{
protected:
    void SetUp() override
    {
        WholeProgramFixture::SetUp();
        main = start({fixtureCopy("graphs/recordings.TVX")});
        ASSERT_EQ(main->DocumentWindows().size(), 1);
    }
    void TearDown() override
    {
        if (main)
            main->hide();
        main.reset();
        WholeProgramFixture::TearDown();
    }

    StructTreeItem *focus(const QString &name)
    {
        StructureTree &tree = main->DocumentWindows().first()->document().tlTreeList;
        StructTreeItem *found = nullptr;
        tree.forEachItem([&](StructTreeItem *each) {
            if (!found && each->text(0) == name)
                found = each;
        });
        EXPECT_NE(found, nullptr) << name.toStdString();
        tree.setSelected(found);
        main->UpdateActionStates();
        return found;
    }

    // Triggers a main-window action; `inspect` sees the modal window it shows, which is
    // then closed. Returns the window's class name, or empty when none was shown.
    QString runModal(const char *actionName, const std::function<void(QWidget &)> &inspect = {})
    {
        QAction *action = main->action(actionName);
        EXPECT_NE(action, nullptr) << actionName;
        if (!action)
            return {};
        EXPECT_FALSE(action->isVisible()) << actionName << " is hidden in this edition";
        QString shown;
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            shown = QString::fromLatin1(modal->metaObject()->className());
            QApplication::processEvents();  // the window as a person sees it: laid out
            if (inspect)
                inspect(*modal);
            modal->close();
        });
        action->trigger();
        QApplication::processEvents();
        return shown;
    }

    std::unique_ptr<TfrmMainForm> main;
};

// Events processed for a while, as a person watching the window would give it.
void processEventsFor(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The window on a 1366 x 768 screen, for review.
void writeScreenPicture(QWidget &window, const QString &fileName)
{
    QImage screen(SmallScreen, QImage::Format_RGB32);
    screen.fill(QColor(0, 90, 120));
    QPainter painter(&screen);
    painter.drawPixmap(0, 0, window.grab());
    painter.end();
    EXPECT_TRUE(screen.save(TestEnvironment::outputFolder() + "/" + fileName));
}

// Inside the window and not shrunk to nothing.
void expectShownWhole(const QWidget &window, const QWidget &part, const char *what)
{
    EXPECT_TRUE(part.isVisible()) << what;
    const QRect inWindow(part.mapTo(&window, QPoint(0, 0)), part.size());
    EXPECT_TRUE(window.rect().contains(inWindow)) << what;
    EXPECT_GE(part.height(), part.minimumSizeHint().height()) << what;
}

TEST_F(GraphCommandsTest, DrawGraphAndShowTableShowTheFocusedItemsWindowsModally)
{
    focus("Insulation");
    EXPECT_EQ(runModal("mmFileDrawGraph", [](QWidget &shown) {
                  auto &graph = dynamic_cast<TfrmGraph_URt &>(shown);
                  EXPECT_EQ(graph.resistanceSeries()->count(), 40);
                  writeScreenPicture(graph, "command-draw-graph-rt-1366x768.png");
              }),
              "TfrmGraph_URt");
    EXPECT_EQ(runModal("mmFileShowTable", [](QWidget &shown) {
                  auto &table = dynamic_cast<TfrmTable_Graph &>(shown);
                  EXPECT_EQ(table.cellText(1, 1), "    00:00:15");
                  EXPECT_EQ(table.cellText(12, 1), "    00:10:00");
                  writeScreenPicture(table, "command-show-table-1366x768.png");
              }),
              "TfrmTable_Graph");

    // An item with a PV curve and no recording: its I-U and P-U charts.
    StructTreeItem *pv = focus("Motor M3");
    pv->itemData().GraphData_Solar = GraphFixture::solarCurve();
    main->UpdateActionStates();
    EXPECT_EQ(runModal("tbnGraph", [](QWidget &shown) {
                  auto &solar = dynamic_cast<TfrmGraph_SOLAR &>(shown);
                  EXPECT_EQ(solar.paneIU().measured->count(), 24);
                  EXPECT_EQ(solar.panePU().stc->count(), 24);
              }),
              "TfrmGraph_SOLAR");

    // Without points neither command shows anything.
    pv->itemData().GraphData_Solar = TGraphData_Solar();
    main->UpdateActionStates();
    for (const char *name : {"mmFileDrawGraph", "mmFileShowTable"}) {
        main->action(name)->setEnabled(true);  // as if offered: the handler itself does nothing
        EXPECT_EQ(runModal(name), QString()) << name;
    }
}

TEST_F(GraphCommandsTest, PvWindowHoldsItsSizeAndFitsASmallScreen)
{
    focus("Motor M3")->itemData().GraphData_Solar = GraphFixture::solarCurve();
    main->UpdateActionStates();
    const QString shownClass = runModal("mmFileDrawGraph", [](QWidget &shown) {
        auto &solar = dynamic_cast<TfrmGraph_SOLAR &>(shown);
        // Shown on the screen's work area, frame and all.
        const QScreen *screen = solar.screen();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(waitUntilFramed(solar));
        EXPECT_TRUE(screen->availableGeometry().contains(solar.frameGeometry()))
            << "frame " << testing::PrintToString(solar.frameGeometry()) << " on "
            << testing::PrintToString(screen->availableGeometry());

        // A resize holds: nothing feeds back into the window's own size.
        solar.resize(1000, 700);
        processEventsFor(3000);
        EXPECT_EQ(solar.size(), QSize(1000, 700));

        // On a 1366 x 768 screen the charts share its height; both status bars show.
        FrameFit::fitToWorkArea(solar, QRect(QPoint(0, 0), SmallScreen), QSize(5 * 150 + 40, 2000));
        QApplication::processEvents();
        EXPECT_LE(solar.frameGeometry().height(), SmallScreen.height());
        for (const TfrmGraph_SOLAR::ChartPane *pane : {&solar.paneIU(), &solar.panePU()}) {
            expectShownWhole(solar, *pane->view, "chart");
            expectShownWhole(solar, *pane->statusBar, "status bar");
            EXPECT_TRUE(solar.rect().contains(pane->panels[4]->geometry().translated(pane->statusBar->pos())))
                << "the last status panel";
        }
        writeScreenPicture(solar, "command-draw-graph-pv-1366x768.png");
    });
    EXPECT_EQ(shownClass, "TfrmGraph_SOLAR");
}

// A recording as the graph window draws it, with the resistance scale and start given.
TGraphData insulationRecording(const QString &scale, double startTime)
{
    TGraphData graph = GraphFixture::recording(202, 1e6, 10e9, 2.6e9,
                                               {{0, 0.5e9}, {60, 0.9e9}, {120, 1.3e9}, {180, 1.6e9}, {240, 1.8e9},
                                                {300, 2.0e9}, {360, 2.1e9}, {420, 2.2e9}});
    graph.ResScale = scale;
    graph.StartTime = startTime;
    return graph;
}

// Pixels of the green resistance curve inside the plot area of the window's picture.
int curvePixels(TfrmGraph_URt &graph)
{
    const QImage picture = graph.chartView()->grab().toImage();
    const QRect plot = graph.chartView()->mapFromScene(graph.chart()->mapToScene(graph.chart()->plotArea()))
                           .boundingRect()
                           .adjusted(2, 2, -2, -2);
    int count = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        for (int x = plot.left(); x <= plot.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            count += c.green() > 90 && c.red() < 70 && c.blue() < 70 ? 1 : 0;
        }
    return count;
}

TEST_F(GraphCommandsTest, LogarithmicResistanceAxisShowsTheCurveWithAReadingBelowTheRange)
{
    StructTreeItem *item = focus("Insulation");
    TGraphData graph = insulationRecording("LOG", 0);
    graph.Points[3].Resistance = 0.5e6;  // below ResMin: the Part draws it at 0
    item->itemData().GraphData = graph;

    const InsulationChart model = BuildInsulationChart(graph, false);
    ASSERT_EQ(model.resistance.size(), 8);
    EXPECT_EQ(model.resistance[3].y, 0);
    EXPECT_DOUBLE_EQ(model.resistance[4].y, 1.8);  // 1.8 GOhm in the "G" unit

    const QString shownClass = runModal("mmFileDrawGraph", [](QWidget &shown) {
        auto &window = dynamic_cast<TfrmGraph_URt &>(shown);
        window.resize(900, 600);
        QApplication::processEvents();
        EXPECT_GT(curvePixels(window), 200) << "the resistance curve is drawn";
        // The readout of the point drawn at the axis minimum gives its value.
        const QPointF shownAt = window.chart()->mapToPosition(window.resistanceSeries()->at(3), window.resistanceSeries());
        const QPoint at = window.chartView()->mapFromScene(window.chart()->mapToScene(shownAt));
        QMouseEvent move(QEvent::MouseMove, at, window.chartView()->viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window.chartView()->viewport(), &move);
        EXPECT_EQ(window.statusText(0), " T: 00:03:00");
        EXPECT_EQ(window.statusText(1), " R: 0 GOhm");
        // A recording without a start time shows none.
        EXPECT_FALSE(window.statusText(3).contains("1899"));
        EXPECT_EQ(window.statusText(3), "");
        writeScreenPicture(window, "command-draw-graph-rt-log-zero-1366x768.png");
    });
    EXPECT_EQ(shownClass, "TfrmGraph_URt");
}

TEST_F(GraphCommandsTest, RedrawnWindowLooksLikeAFreshOne)
{
    StructTreeItem *item = focus("Insulation");
    const double start = 46340.4;  // 14 Nov 2026, 09:36
    QImage redrawn;
    for (const char *scale : {"LOG", "LIN", "LOG"}) {
        item->itemData().GraphData = insulationRecording(scale, start);
        EXPECT_EQ(runModal("mmFileDrawGraph", [&](QWidget &shown) {
                      shown.resize(900, 600);
                      QApplication::processEvents();
                      redrawn = shown.grab().toImage();
                  }),
                  "TfrmGraph_URt");
    }
    TfrmGraph_URt fresh(main.get());
    fresh.DrawInsulationGraph(insulationRecording("LOG", start), false);
    fresh.resize(900, 600);
    fresh.show();
    QApplication::processEvents();
    const QImage expected = fresh.grab().toImage();
    fresh.hide();
    redrawn.save(TestEnvironment::outputFolder() + "/graph-rt-redrawn-log-lin-log.png");
    expected.save(TestEnvironment::outputFolder() + "/graph-rt-fresh-log.png");

    ASSERT_EQ(redrawn.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QColor a = redrawn.pixelColor(x, y), b = expected.pixelColor(x, y);
            const int d = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            differing += d > 48 ? 1 : 0;
        }
    // Anti-aliasing may differ a little; an axis left over changes thousands of pixels.
    EXPECT_LT(differing, expected.width() * expected.height() / 1000) << "see graph-rt-redrawn-log-lin-log.png";
}

}
