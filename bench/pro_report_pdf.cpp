// Time to print a 100-page PRO report (object pages and a long fuse table)
// to a PDF file, against a PDF writer that draws the same texts and table
// rules at their places without any layout.
#include "BenchSupport.h"
#include "common/LangText.h"
#include "document/StructTreeItem.h"
#include "document/StructureDocument.h"
#include "platform/AppPaths.h"
#include "reports/engine/ReportOutput.h"
#include "reports/engine/ReportUnits.h"
#include "reports/printforms/ProReportPrint.h"
#include "reports/protocols/Protocols.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// One printed page per object, plus the 60 table sheets, makes the 100-page report.
constexpr int ObjectPages = 40;
constexpr int FuseRows = 1140;   // 60 sheets of table
constexpr int Dpi = 1200;

QApplication &application()
{
    return BenchSupport::application("pro_report_pdf");
}

// The order of the members matters. app is initialised first; the window and the printer are
// pointers filled in last, once the resource folder is set and the document is complete.
// Destruction runs backwards, so print goes before the window it was built on, and the window
// before the document.
struct BenchReport
{
    BenchReport()
    {
        const QDir source(QStringLiteral(KALIVANT_SOURCE_DIR));
        SetLanguageFile(source.filePath(QStringLiteral("resources/English.ini")));
        AppPaths::setProgramFolder(source.filePath(QStringLiteral("resources")));
        TStructItemData rootData;
        rootData.Name = QStringLiteral("All items");
        StructTreeItem *root = document.tlTreeList.addTopLevel(rootData, StructTreeItem::NoImage);
        for (int i = 1; i <= ObjectPages; ++i) {
            TStructItemData data;
            data.Type = 1;
            data.Name = QStringLiteral("Object %1").arg(i);
            // The page entry added below carries the same number as its ItemIndex, which ties the
            // page to this item.
            data.ShowIndex = i;
            StructTreeItem *object = document.tlTreeList.addChild(root, data, StructTreeItem::NoImage);
            for (int m = 1; m <= 14; ++m)
                object->itemData().ProtocolData->ObjectData.O_Edits[std::size_t(m)].Text =
                    QStringLiteral("Value %1 of object %2").arg(m).arg(i);
            addPage(pkObject, i);
        }
        TStructItemData blockData;
        blockData.Type = 2;
        blockData.Name = QStringLiteral("Board");
        blockData.ShowIndex = ObjectPages + 1;
        StructTreeItem *block = document.tlTreeList.addChild(root, blockData, StructTreeItem::NoImage);
        auto &rows = block->itemData().ProtocolData->BlockData.ProArrVals;
        for (int r = 1; r <= FuseRows; ++r) {
            TBlock_MPE_FR_PrVal row;
            row.RowKind = rtBlock;
            // Column 0 names the circuit and the others are computed: row 100 reads Circuit 100,
            // then 38.00 and 39.00. The 18 columns match the rules drawn in PlainPdfSameTexts.
            for (int c = 0; c < 18; ++c)
                row.Cells[std::size_t(c)] = c == 0 ? QStringLiteral("Circuit %1").arg(r) : QString::number(r * 0.37 + c, 'f', 2);
            rows.append(row);
        }
        // A single page entry stands for the whole table, however many sheets it prints on. The
        // list thus has 41 entries, and the printed page count has to come from the output.
        addPage(pkFuseTable, ObjectPages + 1);
        window = std::make_unique<TfrmProtocols>();
        print = std::make_unique<ProReportPrint>(*window);
        // This run leaves in probe the texts and bands with their pages and rectangles, which
        // PlainPdfSameTexts replays.
        ReportComposite composite = print->compose(document);
        probe = ReportOutput::toPdf(composite, scratch.filePath(QStringLiteral("probe.pdf")), Dpi);
    }

    void addPage(int kind, int item)
    {
        TPageData page;
        page.Kind = std::uint8_t(kind);
        page.ItemIndex = item;
        document.ProtData.Pages.append(page);
        document.ProtData.PageCount = document.ProtData.Pages.size();
    }

    QApplication &app = application();   // before any widget or font
    QTemporaryDir scratch;
    StructureDocument document;
    std::unique_ptr<TfrmProtocols> window;
    std::unique_ptr<ProReportPrint> print;
    ReportTrace probe;
};

BenchReport &benchReport()
{
    // Built on the first call, which both benchmarks make before their loops, so the set-up is not
    // timed; later calls share the same document and probe.
    static BenchReport report;
    return report;
}

void ProReportToPdf(benchmark::State &state)
{
    BenchReport &bench = benchReport();
    const QString path = bench.scratch.filePath(QStringLiteral("pro.pdf"));
    int pages = 0;
    for (auto _ : state) {
        // The report is composed anew in each pass, so the time covers composing as well as
        // writing the file.
        ReportComposite composite = bench.print->compose(bench.document);
        pages = ReportOutput::toPdf(composite, path, Dpi).pageCount;
    }
    state.counters["pages"] = pages;
}

// The baseline: every text the report drew, at its place, and the table
// rules of every table band, on as many pages.
void PlainPdfSameTexts(benchmark::State &state)
{
    BenchReport &bench = benchReport();
    const QString path = bench.scratch.filePath(QStringLiteral("plain.pdf"));
    // Traced rectangles are taken as 96 units to the inch: 1200 / 96 = 12.5, so a left edge of
    // 10.1 becomes 126.25 and is cut to 126.
    const double scale = Dpi / 96.0;
    auto device = [scale](const QRectF &rect) {
        return QRect(int(rect.left() * scale), int(rect.top() * scale), int(rect.width() * scale), int(rect.height() * scale));
    };
    int pages = 0;
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(Dpi);
        writer.setPageLayout(bench.print->formPage(pkObject)->layout().pageLayout());
        QPainter painter(&writer);
        painter.setFont(ReportUnits::font(QStringLiteral("Arial"), 8));
        pages = 1;
        // The cursor carries on from text to text, so a band is drawn at most once. This relies on
        // bands and texts both being in page order.
        int band = 0;
        const auto &bands = bench.probe.bands;
        for (const ReportTrace::Text &text : bench.probe.texts) {
            // A loop and not a single test, since a page may carry no text: going from page 3 to
            // page 5 takes two newPage() calls.
            while (pages < text.page) {
                writer.newPage();
                ++pages;
            }
            for (; band < bands.size() && bands[band].page <= text.page; ++band) {
                if (!bands[band].name.contains(QLatin1String("FuseTable")))
                    continue;
                const QRect rect = device(bands[band].rect);
                painter.drawRect(rect);
                for (int c = 1; c < 18; ++c) {
                    // Multiplying before dividing keeps rounding errors from adding up: for a
                    // width of 1000 the last rule lies at 944, while 17 steps of 55 would end at
                    // 935.
                    const int x = rect.left() + rect.width() * c / 18;
                    painter.drawLine(x, rect.top(), x, rect.bottom());
                }
            }
            painter.drawText(device(text.rect), Qt::AlignLeft | Qt::AlignTop, text.text);
        }
        painter.end();
    }
    state.counters["pages"] = pages;
}

}

BENCHMARK(ProReportToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(PlainPdfSameTexts)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

int main(int argc, char **argv)
{
    RatioReporter reporter;
    BenchSupport::runInterleaved(argc, argv, reporter);
    const double report = reporter.cpu["ProReportToPdf"];
    const double baseline = reporter.cpu["PlainPdfSameTexts"];
    if (report > 0 && baseline > 0)
        std::printf("%d-page PRO report to PDF: %.0f ms; the same texts and rules without layout: %.0f ms "
                    "(median CPU time)\nratio %.2f (goal <= 3)\n",
                    benchReport().probe.pageCount, report, baseline, report / baseline);
    benchmark::Shutdown();
    return 0;
}
