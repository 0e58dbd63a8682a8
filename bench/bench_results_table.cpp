// Results table: from selecting an Object with 10,000 measurement items to the
// grid laid out (numbering, row count and row heights, no painting), and
// painting one screen of rows.
#include "document/StructureDocument.h"
#include "results/render/CellCanvas.h"
#include "results/render/ResultCellRenderer.h"
#include "results/table/GridLayout.h"
#include "results/table/ResultsTable.h"
#include "results/table/ResultsView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_results_table";
    static char *argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

TStructItemData node(const QString &name, int type)
{
    TStructItemData data;
    data.Name = name;
    data.Type = type;
    return data;
}

// An object with 100 fuses of 100 measurement items, each with two blocks.
struct LargeDocument
{
    StructureDocument document;
    StructTreeItem *object = nullptr;

    LargeDocument()
    {
        StructureTree &tree = document.tlTreeList;
        StructTreeItem *root = tree.addTopLevel(node("All", itRoot), -1);
        object = tree.addChild(root, node("Object", itObject), -1);
        StructTreeItem *block = tree.addChild(object, node("Block", itBlock), -1);
        for (int f = 0; f < 100; ++f) {
            StructTreeItem *fuse = tree.addChild(block, node(QStringLiteral("Fuse %1").arg(f), itFuse), -1);
            for (int m = 0; m < 100; ++m) {
                TStructItemData item = node(QStringLiteral("M%1").arg(m), itResult);
                item.ResText = {"X#PD01.02.2024  10:11",
                                "X#PR#L1Insulation resistance#Cb#AR#K000", "X#PR#L2Riso: >999M#S258",
                                "X#PL#L3#K559: 1M#S258", "X#PR#L3Utest: 500V",
                                "X#PR#L1Continuity#CR#AR#K020", "X#PR#L2R: 0.12#S258", "X#PR#L3I: 200mA"};
                tree.addChild(fuse, item, -1);
            }
        }
    }
};

void SelectObjectAndLayOut(benchmark::State &state)
{
    ensureApplication();
    LargeDocument large;
    ResultsTable table(large.document);
    QImage device(10, 10, QImage::Format_RGB32);
    for (auto _ : state) {
        table.Renumber(large.object, 0);
        const GridLayout layout = ComputeGridLayout(table, 0, 800, &device);
        benchmark::DoNotOptimize(layout.rowHeights.data());
    }
    state.counters["items"] = table.NumberedItems;
    state.counters["rows"] = table.TableRowCount;
}
BENCHMARK(SelectObjectAndLayOut)->Unit(benchmark::kMillisecond);

// The same through the document's results view: the grid takes the row heights.
void SelectObjectInView(benchmark::State &state)
{
    ensureApplication();
    LargeDocument large;
    ResultsView view(large.document);
    view.resize(900, 700);
    for (auto _ : state)
        view.showItem(large.object);
    state.counters["rows"] = view.table().TableRowCount;
}
BENCHMARK(SelectObjectInView)->Unit(benchmark::kMillisecond);

void PaintOneScreen(benchmark::State &state)
{
    ensureApplication();
    LargeDocument large;
    ResultsTable table(large.document);
    table.Renumber(large.object, 0);
    QImage screen(800, 1000, QImage::Format_RGB32);
    const int rowHeight = 60, rows = screen.height() / rowHeight;
    for (auto _ : state) {
        QPainter painter(&screen);
        CellCanvas canvas(&painter, nullptr);
        for (int row = 1; row <= rows; ++row) {
            CellRenderRequest request;
            request.row = row;
            request.cellHeight = rowHeight;
            request.tableRowCount = table.TableRowCount;
            request.rowLines = table.CollectTableRow(row, 0);
            for (int column = 0; column < 2; ++column) {
                request.column = column;
                request.rect = column == 0 ? QRect(0, (row - 1) * rowHeight, 40, rowHeight)
                                           : QRect(40, (row - 1) * rowHeight, 760, rowHeight);
                DrawResultCell(request, canvas);
            }
        }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(PaintOneScreen)->Unit(benchmark::kMillisecond);

}
