// Results grid of a document window: selecting an Object of 10,000 measurement
// items until the grid is laid out, painting one screen of it, and a document
// whose fuse name is 50 MB long. Each prints its figure beside its goal.
#include "common/LangText.h"
#include "document/ChildForm.h"
#include "document/StructureDocument.h"
#include "results/ResultServices.h"
#include "results/table/ResultsTable.h"
#include "results/table/ResultsView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_results_table";
    static char *argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
        SetLanguageFile(QDir(QStringLiteral(KALIVANT_SOURCE_DIR "/resources")).absoluteFilePath("English.ini"));
        static ResultServices services;
        SetDocumentServices(&services, &services, nullptr, nullptr);
    }
}

TStructItemData node(const QString &name, int type)
{
    TStructItemData data;
    data.Name = name;
    data.Type = type;
    return data;
}

// A document window whose tree holds an Object with `fuses` fuses of 10
// measurement items, each with a date and two measurement blocks.
struct DocumentWindow
{
    std::unique_ptr<TfrmChildForm> window = std::make_unique<TfrmChildForm>();
    StructTreeItem *root = nullptr;
    StructTreeItem *object = nullptr;
    StructTreeItem *firstFuse = nullptr;
    StructTreeItem *firstResult = nullptr;

    // `shown`: the window is on screen (a hidden one still lays out and grabs its grid).
    explicit DocumentWindow(int fuses, const QString &firstFuseName = QString(), bool shown = true)
    {
        StructureTree &tree = window->document().tlTreeList;
        root = tree.addTopLevel(node("All", itRoot), -1);
        object = tree.addChild(root, node("Object", itObject), -1);
        StructTreeItem *block = tree.addChild(object, node("Block", itBlock), -1);
        for (int f = 0; f < fuses; ++f) {
            const QString name = f == 0 && !firstFuseName.isEmpty() ? firstFuseName : QStringLiteral("Fuse %1").arg(f);
            StructTreeItem *fuse = tree.addChild(block, node(name, itFuse), -1);
            firstFuse = firstFuse ? firstFuse : fuse;
            for (int m = 0; m < 10; ++m) {
                TStructItemData item = node(QStringLiteral("M%1").arg(m), itResult);
                item.ResText = {"X#PNM" + QString::number(m), "X#PD01.02.2024  10:11",
                                "X#PR#L1Insulation resistance#Cb#AR#K000", "X#PR#L2Riso: >999M#S258",
                                "X#PL#L3#K559: 1M#S258", "X#PR#L3Utest: 500V",
                                "X#PR#L1Continuity#CR#AR#K020", "X#PR#L2R: 0.12#S258", "X#PR#L3I: 200mA"};
                StructTreeItem *result = tree.addChild(fuse, item, -1);
                firstResult = firstResult ? firstResult : result;
            }
        }
        window->resize(1000, 700);
        if (shown)
            window->show();
        select(root);  // as a document shows its root when it opens
    }

    ResultsView &view() const { return *ResultServices::viewOf(window->document()); }

    void select(StructTreeItem *item)
    {
        window->document().tlTreeList.setSelected(item);
        QApplication::processEvents();
    }
};

void printGoal(const char *figure, double ms, double goal)
{
    std::printf("%s ms %.1f (goal <= %.0f)\n", figure, ms, goal);
}

// Selecting the Object in the tree: numbering, row count and every row height.
void ObjectSelect(benchmark::State &state)
{
    ensureApplication();
    DocumentWindow document(1000);
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        document.select(document.firstResult);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        document.window->document().tlTreeList.setSelected(document.object);
        total += timer.nsecsElapsed() / 1e6;
    }
    state.counters["rows"] = document.view().table().TableRowCount;
    printGoal("Object select", total / double(state.iterations()), 30);
}
BENCHMARK(ObjectSelect)->Unit(benchmark::kMillisecond)->Iterations(20);

// Painting the grid of the selected Object once.
void PaintOneScreen(benchmark::State &state)
{
    ensureApplication();
    DocumentWindow document(1000);
    document.select(document.object);
    QTableView *grid = document.view().grid();
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(grid->viewport()->grab());
        total += timer.nsecsElapsed() / 1e6;
    }
    printGoal("Paint one screen", total / double(state.iterations()), 16);
}
BENCHMARK(PaintOneScreen)->Unit(benchmark::kMillisecond)->Iterations(20);

// A fuse named with 50 MB of text: selecting it and painting its grid. The
// window stays hidden, so only the results grid draws the name.
void HugeNameSelectAndPaint(benchmark::State &state)
{
    ensureApplication();
    DocumentWindow document(2, QString(50 * 1024 * 1024, QLatin1Char('N')), false);
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        document.select(document.root);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        document.select(document.firstFuse);
        benchmark::DoNotOptimize(document.view().grid()->viewport()->grab());
        total += timer.nsecsElapsed() / 1e6;
    }
    printGoal("Huge name select and paint", total / double(state.iterations()), 1000);
}
BENCHMARK(HugeNameSelectAndPaint)->Unit(benchmark::kMillisecond)->Iterations(3);

}
