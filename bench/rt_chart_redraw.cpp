// Redrawing the R(t) graph window's chart of a 10,000-point recording, against
// drawing the same points as one polyline with QPainter, with the same pen, on a
// picture of the same size.
#include "BenchSupport.h"
#include "common/LangText.h"
#include "common/results/GraphData.h"
#include "graphs/charts/TfrmGraph_URt.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// Three timings share one window and one picture: the chart painted as it stands, the same points
// drawn as a bare polyline, and the chart painted after its content is rebuilt. The fixture makes
// the recording, shows the window and then takes the polyline from the chart's laid-out positions,
// so it must be complete before a timed loop starts. The CPU figures collect in the reporter under
// the benchmark names, and main divides them by the polyline's figure.
constexpr int PointCount = 10000;

QApplication &application()
{
    QApplication &app = BenchSupport::application("rt_chart_redraw");
    SetLanguageFile(QDir(QStringLiteral(KALIVANT_SOURCE_DIR)).filePath(QStringLiteral("resources/English.ini")));
    return app;
}

// An insulation recording of ten minutes, a reading every 60 ms, a few over range.
TGraphData recording()
{
    TGraphData graph;
    graph.Kind = 202;
    graph.ResMin = 1e6;
    graph.ResMax = 10e9;
    graph.ResLimit = 2.6e9;
    graph.ResScale = QStringLiteral("LOG");
    graph.VoltMin = 250;
    graph.VoltMax = 1000;
    graph.TimeMax = 600;
    for (int i = 0; i < PointCount; ++i) {
        // Times run from 0.06 s (i = 0) to 600 s (i = 9999), so no point lies at time zero.
        const double t = 600.0 * (i + 1) / PointCount;
        // The curve climbs towards 2.5e9 with a ripple of 0.02e9, so it stays under the limit of
        // 2.6e9. Only the points set to the limit below reach it: i = 0, 997, ... 9970, eleven in
        // all.
        double r = 2.2e9 * (1 - std::exp(-t / 90)) + 0.3e9 + 0.02e9 * std::sin(i * 0.37);
        if (i % 997 == 0)
            r = graph.ResLimit;
        graph.Points.append({1000, r, t});
    }
    return graph;
}

struct Fixture
{
    Fixture()
    {
        window.resize(900, 600);
        window.DrawInsulationGraph(recording(), false);
        window.show();
        QApplication::processEvents();
        // Taken after the window is shown and its events are handled, when the viewport has its
        // laid-out size. With a picture of that size the view renders at scale 1, and both
        // drawings cover a like number of pixels.
        picture = QImage(window.chartView()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        // The baseline draws the series' own screen positions.
        QChart *chart = window.chart();
        for (const QPointF &point : window.resistanceSeries()->points())
            polyline.append(chart->mapToPosition(point, window.resistanceSeries()));
    }
    QApplication &app = application();  // before any widget
    TfrmGraph_URt window;
    QImage picture;
    QPolygonF polyline;
};

Fixture &fixture()
{
    // Built on the first call, which the benchmarks make before their loops, so the setup is not
    // timed.
    static Fixture instance;
    return instance;
}

void RtChartRedraw(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        f.picture.fill(Qt::white);
        QPainter painter(&f.picture);
        f.window.chartView()->render(&painter);
        painter.end();
        benchmark::DoNotOptimize(f.picture.constBits());
    }
    state.counters["points"] = f.window.resistanceSeries()->count();
}

void PlainPolyline(benchmark::State &state)
{
    Fixture &f = fixture();
    // Set by hand, not read from the series: if the window's curve changes its colour or width,
    // change this too, or the two strokes no longer compare.
    QPen pen(QColor(0, 128, 0));
    pen.setWidth(2);
    for (auto _ : state) {
        f.picture.fill(Qt::white);
        QPainter painter(&f.picture);
        // Antialiasing and the like are taken from the view, so both drawings pay for the same
        // quality.
        painter.setRenderHints(f.window.chartView()->renderHints());
        painter.setPen(pen);
        painter.drawPolyline(f.polyline);
        painter.end();
        benchmark::DoNotOptimize(f.picture.constBits());
    }
    state.counters["points"] = f.polyline.size();
}

// The Refresh command: the content built again and applied, then painted.
void RtChartRefreshAndRedraw(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        // Inside the timed loop, so the rebuild counts in full. The fixture's polyline is not
        // taken again afterwards.
        f.window.gmViewRefreshClick();
        f.picture.fill(Qt::white);
        QPainter painter(&f.picture);
        f.window.chartView()->render(&painter);
        painter.end();
        benchmark::DoNotOptimize(f.picture.constBits());
    }
}

}

BENCHMARK(RtChartRedraw)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(PlainPolyline)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(RtChartRefreshAndRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char **argv)
{
    RatioReporter reporter;
    BenchSupport::runInterleaved(argc, argv, reporter);
    // The names must match the registered functions. A benchmark left out by a filter reads as 0
    // here, and the checks below then skip its ratio instead of dividing by zero.
    const double chart = reporter.cpu["RtChartRedraw"];
    const double plain = reporter.cpu["PlainPolyline"];
    const double refresh = reporter.cpu["RtChartRefreshAndRedraw"];
    if (chart > 0 && plain > 0)
        std::printf("R(t) chart of %d points redrawn: %.2f ms; the same polyline with QPainter: %.2f ms "
                    "(median CPU time)\nratio %.2f (goal <= 3)\n",
                    PointCount, chart, plain, chart / plain);
    if (refresh > 0 && plain > 0)
        std::printf("with the content rebuilt and applied first (Refresh): %.2f ms\nratio %.2f (goal <= 3)\n",
                    refresh, refresh / plain);
    benchmark::Shutdown();
    return 0;
}
