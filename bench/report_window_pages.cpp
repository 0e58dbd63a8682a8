// Stepping through a 500-page PRO report in the report window (Next: find the
// page's item, fill its fields or tables, show the page) against filling the
// same page's widgets from texts prepared beforehand, the least any page
// change has to do. Both repaint the window after each page.
#include "BenchSupport.h"
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/StructTreeItem.h"
#include "document/StructureDocument.h"
#include "platform/AppPaths.h"
#include "reports/protocols/Protocols.h"
#include "reports/protocols/ReportTables.h"
#include "reports/protocols/TStringGridAll.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

constexpr int Blocks = 250;          // two pages each: the block page and its fuse and RCD tables
constexpr int FuseRows = 12;
constexpr int RcdRows = 3;
constexpr double RatioGoal = 3;

struct Report
{
    StructureDocument document;

    Report()
    {
        TStructItemData root;
        root.Type = itRoot;
        StructTreeItem *top = document.tlTreeList.addTopLevel(root, StructTreeItem::NoImage);
        TStructItemData objectData;
        objectData.Type = itObject;
        objectData.ShowIndex = 1;
        StructTreeItem *object = document.tlTreeList.addChild(top, objectData, StructTreeItem::NoImage);
        for (int b = 0; b < Blocks; ++b) {
            TStructItemData data;
            data.Type = itBlock;
            data.Name = QStringLiteral("Block %1").arg(b);
            // The object took 1, so the blocks get 2 to 251; both pages of a block point back to
            // this number through ItemIndex.
            data.ShowIndex = 2 + b;
            StructTreeItem *block = document.tlTreeList.addChild(object, data, StructTreeItem::NoImage);
            TProtocolData &report = *block->itemData().ProtocolData;
            for (int e = 1; e <= 6; ++e)
                report.BlockData.B_Edits[std::size_t(e)].Text = QStringLiteral("text %1.%2").arg(b).arg(e);
            for (int c = 1; c <= 29; c += 2)
                report.BlockData.B_Checks[std::size_t(c)] = 1;
            for (int r = 0; r < FuseRows + RcdRows; ++r) {
                TBlock_MPE_FR_PrVal row;
                // Rows 0 to 11 become fuses and rows 12 to 14 RCDs, all in one list. A cell's text
                // tells its place: 12.4 is row 12, column 4.
                row.RowKind = r < FuseRows ? rtFuse : rtRCD;
                for (std::size_t c = 0; c < row.Cells.size(); ++c)
                    row.Cells[c] = QStringLiteral("%1.%2").arg(r).arg(c);
                report.BlockData.ProArrVals.append(row);
            }
            // Block pages and table pages alternate, so each step to the next page also switches
            // the kind of page.
            for (std::uint8_t kind : {std::uint8_t(pkBlockMPE), std::uint8_t(pkFuseRCDTables)}) {
                TPageData page;
                page.Kind = kind;
                page.ItemIndex = data.ShowIndex;
                page.Path = data.Name;
                document.ProtData.Pages.append(page);
            }
        }
        // CurrentPage counts from 1, so on the last page it equals PageCount, which is what
        // NextPage tests.
        document.ProtData.PageCount = int(document.ProtData.Pages.size());
        document.ProtData.CurrentPage = 1;
    }
};

// What a page shows, prepared before the clock runs.
struct PreparedPage
{
    int kind = 0;
    QStringList edits;
    QList<bool> checks;
    QList<QStringList> fuseRows, rcdRows;
};

QList<PreparedPage> Prepare(StructureDocument &document)
{
    QList<PreparedPage> pages;
    // Indexing the items by ShowIndex once spares a tree search for each page. insert() keeps the
    // last item for a repeated number, but the blocks' numbers are distinct.
    QHash<int, StructTreeItem *> items;
    for (StructTreeItem *item : document.tlTreeList.itemsInTreeOrder())
        items.insert(item->itemData().ShowIndex, item);
    for (const TPageData &page : document.ProtData.Pages) {
        PreparedPage prepared;
        prepared.kind = page.Kind;
        // A number without an item would give a null pointer here; the pages took theirs from
        // existing blocks. as_const picks the read-only access.
        const TProtocolData &report = *std::as_const(items.value(page.ItemIndex)->itemData()).ProtocolData;
        for (int e = 1; e <= 6; ++e)
            prepared.edits.append(report.BlockData.B_Edits[std::size_t(e)].Text);
        // The prepared lists count from 0, the stored slots used here from 1: checks[0] is
        // B_Checks[1] and checks[28] is B_Checks[29].
        for (int c = 1; c <= 29; ++c)
            prepared.checks.append(report.BlockData.B_Checks[std::size_t(c)] != 0);
        prepared.fuseRows = TableRowTexts(report, page.Kind, ReportTable::Fuse);
        prepared.rcdRows = TableRowTexts(report, page.Kind, ReportTable::RCD);
        pages.append(prepared);
    }
    return pages;
}

// report is declared before window, so the window is destroyed first, while the document it was
// given still exists.
struct Fixture
{
    Report report;
    TfrmProtocols window;

    Fixture()
    {
        window.resize(1280, 800);
        window.show();
        window.setDocument(&report.document);
        window.showReportPage(report.document.ProtData.Pages.first());
        // Handles the events from showing the window now, before a benchmark starts its clock.
        QApplication::processEvents();
    }
};

void NextPage(benchmark::State &state)
{
    Fixture f;
    TFileProtData &list = f.report.document.ProtData;
    for (auto _ : state) {
        // From page 1, 499 steps reach page 500. The jump back to the start is made with the clock
        // stopped, which happens twice in 1000 iterations.
        if (list.CurrentPage == list.PageCount) {
            state.PauseTiming();
            f.window.tbnLeftEndClick();
            QApplication::processEvents();
            state.ResumeTiming();
        }
        f.window.tbnRightClick();
        QApplication::processEvents();
    }
    state.counters["pages"] = list.PageCount;
}

void FillGrid(TStringGridAll *grid, const QList<QStringList> &rows)
{
    // Texts start at row 2, below two rows left untouched, so 12 fuses need 14 rows. The minimum
    // of 3 keeps one row below those two for an empty list.
    grid->setRowCountKeepingFixed(std::max<int>(3, 2 + int(rows.size())));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            grid->setCellText(c, r + 2, rows[r][c]);
    // Fitting has to follow the texts, and the fixed height is then taken from the fitted result.
    grid->fitToTexts();
    grid->setFixedHeight(grid->fittedHeight());
}

void FillPreparedPage(benchmark::State &state)
{
    Fixture f;
    const QList<PreparedPage> pages = Prepare(f.report.document);
    QList<QLineEdit *> edits;
    QList<QCheckBox *> checks;
    // Widgets are looked up by name once, outside the clock. findChild() returns null for an
    // unknown name, which the loop would dereference, so the names must match those in the window,
    // and the order must match the lists from Prepare().
    for (int e = 1; e <= 6; ++e)
        edits.append(f.window.findChild<QLineEdit *>(QStringLiteral("BB_Edit%1").arg(e)));
    for (int c = 1; c <= 29; ++c)
        checks.append(f.window.findChild<QCheckBox *>(QStringLiteral("BB_CheckBox%1").arg(c)));
    QScrollArea *blockPage = f.window.pageBox(pkBlockMPE);
    QScrollArea *tablePage = f.window.pageBox(pkFuseRCDTables);
    int next = 0;
    for (auto _ : state) {
        const PreparedPage &page = pages[next];
        // Wraps from 499 to 0, so 1000 iterations show each page twice.
        next = (next + 1) % int(pages.size());
        if (page.kind == pkBlockMPE) {
            // The other box is hidden first and this one shown last, when its widgets already hold
            // the new texts.
            tablePage->hide();
            for (int e = 0; e < edits.size(); ++e)
                edits[e]->setText(page.edits[e]);
            for (int c = 0; c < checks.size(); ++c)
                checks[c]->setChecked(page.checks[c]);
            blockPage->show();
        } else {
            blockPage->hide();
            FillGrid(f.window.grid(ReportTable::Fuse), page.fuseRows);
            FillGrid(f.window.grid(ReportTable::RCD), page.rcdRows);
            tablePage->show();
        }
        QApplication::processEvents();
    }
}

}

BENCHMARK(FillPreparedPage)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(NextPage)->Unit(benchmark::kMicrosecond)->Iterations(1000);

int main(int argc, char **argv)
{
    // Comes before QApplication so that its settings are in place when Qt starts.
    BenchSupport::prepareEnvironment();
    QApplication app(argc, argv);
    BenchSupport::useSourceResources();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double prepared = reporter.cpu["FillPreparedPage"];
    const double next = reporter.cpu["NextPage"];
    if (prepared > 0)
        std::printf("Next page of %d: %.0f us, filling prepared widgets: %.0f us; ratio %.2f (goal <= %.0f)\n",
                    2 * Blocks, next, prepared, next / prepared, RatioGoal);
    benchmark::Shutdown();
    return 0;
}
