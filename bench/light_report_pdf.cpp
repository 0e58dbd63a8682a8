// Time to produce a 200-page light report as a PDF file, against a PDF
// writer that draws the same texts line by line without any layout.
#include "BenchSupport.h"
#include "common/LangText.h"
#include "document/StructureDocument.h"
#include "reports/Header.h"
#include "reports/Report.h"
#include "reports/ReportHost.h"
#include "reports/engine/ReportUnits.h"
#include "results/render/ClipboardGrid.h"
#include "results/table/ResultsTable.h"
#include "results/table/TableCopy.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int TargetPages = 200;

QApplication &application()
{
    return BenchSupport::application("light_report_pdf");
}

QString languageFile()
{
#ifdef KALIVANT_SOURCE_DIR
    return QDir(QStringLiteral(KALIVANT_SOURCE_DIR)).filePath(QStringLiteral("resources/English.ini"));
#else
    // The build tree keeps the resources beside the bench folder.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../resources/English.ini"));
#endif
}

// A document of `measurements` insulation results below one block, numbered
// as the results table shows them at the Full level.
class BenchDocument : public ReportHost
{
public:
    explicit BenchDocument(int measurements) : table(document)
    {
        TStructItemData data;
        data.Type = itRoot;
        StructTreeItem *root = document.tlTreeList.addTopLevel(data, 0);
        data.Type = itBlock;
        data.Name = QStringLiteral("Distribution board");
        StructTreeItem *block = document.tlTreeList.addChild(root, data, 10);
        for (int i = 1; i <= measurements; ++i) {
            TStructItemData result;
            result.Type = itResult;
            result.ResText = {QStringLiteral("X#PD01.02.2024  10:11"),
                              QStringLiteral("X#PR#L1Insulation resistance L-PE#CR#ARPASS"),
                              QStringLiteral("X#PR#L2Riso: >199.9 MOhm  Um: 512 V"),
                              QStringLiteral("X#PL#L3Uiso: 500V"), QStringLiteral("X#PL#L3Limit: 1.00 MOhm")};
            document.tlTreeList.addChild(block, result, 23);
        }
        document.OperatorData = {"Jan Jansen", "Installatiebedrijf Noord", "", "School De Linde",
                                 "Lindelaan 4, Assen", "", "Checked by J. Jansen", {}};
        table.Renumber(root, 0);
        SetReportHost(this);
    }
    ~BenchDocument() override { SetReportHost(nullptr); }

    StructureDocument *activeDocument() override { return &document; }
    DocumentResults resultsOf(StructureDocument &) override { return {&table, 0}; }

    StructureDocument document;
    ResultsTable table;
};

// The light report of a document long enough for TargetPages pages.
struct BenchReport
{
    BenchReport()
    {
        SetLanguageFile(languageFile());
        header.memComments->setPlainText(QStringLiteral("All sockets tested.\nNext inspection in 2029."));
        // Size the document from the pages a shorter one takes, twice to come close.
        int measurements = 100;
        for (int round = 0; round < 3; ++round) {
            document.reset();
            document = std::make_unique<BenchDocument>(measurements);
            report.bindDocument(document->document);
            pages = report.printToPdf(scratch.filePath(QStringLiteral("probe.pdf"))).pageCount;
            measurements = measurements * TargetPages / std::max(1, pages);
        }
    }

    // The texts the report prints: every table row's lines and the header texts.
    QStringList texts() const
    {
        QStringList result = {LangText("qrlPageHeader_50"), "Jan Jansen", "Installatiebedrijf Noord",
                              "School De Linde", "Lindelaan 4, Assen"};
        const ResultsTable &table = document->table;
        ClipboardGrid grid;
        result << TableRowsText(table, 0, 1, table.TableRowCount, 0, 1, grid).split(QStringLiteral("\r\n"));
        return result;
    }

    QApplication &app = application();   // before any widget or font
    QTemporaryDir scratch;
    TfrmReport report;
    TfrmHeader header{&report};
    std::unique_ptr<BenchDocument> document;
    int pages = 0;   // pages of the report
};

BenchReport &benchReport()
{
    static BenchReport report;
    return report;
}

void LightReportToPdf(benchmark::State &state)
{
    BenchReport &bench = benchReport();
    const QString path = bench.scratch.filePath(QStringLiteral("light.pdf"));
    int pages = 0;
    for (auto _ : state)
        pages = bench.report.printToPdf(path).pageCount;
    state.counters["pages"] = pages;
}

// The baseline: the same texts on as many pages, one line after the other.
void PlainPdfSameTexts(benchmark::State &state)
{
    BenchReport &bench = benchReport();
    const QStringList texts = bench.texts();
    const QString path = bench.scratch.filePath(QStringLiteral("plain.pdf"));
    const int linesPerPage = int(texts.size() / std::max(1, bench.pages)) + 1;
    int pages = 0;
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(1200);
        QPainter painter(&writer);
        painter.setFont(ReportUnits::font(QStringLiteral("Courier New"), 10));
        const int lineHeight = painter.fontMetrics().height();
        pages = 1;
        int line = 0;
        for (const QString &text : texts) {
            if (line == linesPerPage) {
                writer.newPage();
                ++pages;
                line = 0;
            }
            painter.drawText(600, 600 + ++line * lineHeight, text);
        }
        painter.end();
    }
    state.counters["pages"] = pages;
}

}

BENCHMARK(LightReportToPdf)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(9);
BENCHMARK(PlainPdfSameTexts)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(9);

int main(int argc, char **argv)
{
    RatioReporter reporter;
    BenchSupport::runInterleaved(argc, argv, reporter);
    const double report = reporter.cpu["LightReportToPdf"];
    const double baseline = reporter.cpu["PlainPdfSameTexts"];
    if (report > 0 && baseline > 0)
        std::printf("%d-page light report to PDF: %.0f ms; the same texts without layout: %.0f ms (median CPU time)\n"
                    "ratio %.2f (goal <= 1.5)\n",
                    TargetPages, report, baseline, report / baseline);
    benchmark::Shutdown();
    return 0;
}
