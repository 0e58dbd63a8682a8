// Creating the PRO report data of a large document the way the Create command
// does it (numbering, page list and the report data of every item from its
// measurements), against opening the same document the way the Open command
// does it. The document has one Object, 20 Blocks with 50 Fuses each and 9
// results per Fuse: about 10,000 items with 45,000 stored lines of the
// installation tests that the report tables summarise.
#include "BenchSupport.h"
#include "ProgramBenchSupport.h"
#include "app/integration/ShellResultServices.h"
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/ChildForm.h"
#include "document/DocumentCommands.h"
#include "document/DocumentServices.h"
#include "platform/AppPaths.h"
#include "reports/prodata/ProReportCommands.h"
#include "reports/prodata/ProReportUpkeep.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

constexpr int Blocks = 20;
constexpr int FusesPerBlock = 50;
constexpr int ResultsPerFuse = 9;
// Only printed beside the measured ratio; exceeding it does not change the exit code.
constexpr double RatioGoal = 2;

// Insulation, continuity, line and loop impedance and RCD tests, values varying by result.
QStringList StoredLines(int result)
{
    // The values repeat after 97 results. Result 100 gives v = 3, so the first line reads 103M,
    // 203M and 303M and the last one 23.3m.
    const int v = result % 97;
    return {QStringLiteral("F;2;3;0;500;1M;%1M;%2M;%3M;500;500;500;1;").arg(100 + v).arg(200 + v).arg(300 + v),
            QStringLiteral("F;3;1;5;0.2;0.%1;0.%2;0.%3;2;;0.05;3;").arg(10 + v).arg(11 + v).arg(12 + v),
            QStringLiteral("F;4;0;5;gG;16;0.4;2.5k;0.%1;%2;0.30;0.15;3;1;").arg(20 + v).arg(600 + v),
            QStringLiteral("F;5;0;5;1;gG;16;0.4;2.5k;0.%1;1.%2k;0.50;0.21;3;440;430;230;").arg(30 + v).arg(v),
            QStringLiteral("F;6;0;5;1;30m;AC;x1;50;%1.3m;12.1;").arg(20 + v % 10)};
}

// Records are written flat: an item's closing line comes before the records of its children, and
// the ID numbers alone carry the tree. item() writes the opening lines, the caller adds any stored
// results, and end() closes the record.
QByteArray GeneratedDocument()
{
    QString text = QStringLiteral("Version: 3\r\nCodePage: 1252\r\n\r\n\r\n\r\n\r\n");
    for (const char *section : {"$InstrumentData%", "$HeaderOperator%", "$HeaderInstrData%", "$EndTableData%", "$ReportComments%"})
        text += QLatin1String(section) + QStringLiteral("\r\n------\r\n\r\n");
    text += QStringLiteral("$StructureItems%\r\n");
    int id = 0;
    // PID names the parent and BID the previous sibling, -1 meaning none. Numbers rise from 1 in
    // writing order: object 1, first block 2, its first fuse 3 with results 4 to 12, so the second
    // fuse is 13 with PID 2 and BID 3. The chained arg() calls need names free of place markers
    // such as %5.
    auto item = [&text, &id](int parent, int previous, const QString &name, int type) {
        const int itemId = ++id;
        text += QStringLiteral("ID: %1\r\nPID: %2\r\nBID: %3\r\nName: %4\r\nType: %5\r\n")
                    .arg(itemId).arg(parent).arg(previous).arg(name).arg(type);
        return itemId;
    };
    auto end = [&text](int itemId) { text += QStringLiteral("----------%1\r\n").arg(itemId); };
    const int object = item(-1, -1, QStringLiteral("Object1"), 1);
    end(object);
    int previousBlock = -1;
    int results = 0;
    for (int b = 0; b < Blocks; ++b) {
        const int block = item(object, previousBlock, QStringLiteral("Block%1").arg(b + 1), 2);
        end(block);
        previousBlock = block;
        int previousFuse = -1;
        for (int f = 0; f < FusesPerBlock; ++f) {
            const int fuse = item(block, previousFuse, QStringLiteral("Fuse%1").arg(f + 1), 5);
            end(fuse);
            previousFuse = fuse;
            // The sibling chain starts anew in each fuse, as previousFuse does in each block.
            int previousResult = -1;
            for (int r = 0; r < ResultsPerFuse; ++r) {
                const int result = item(fuse, previousResult, QStringLiteral("Test %1").arg(r + 1), 23);
                text += QStringLiteral("ProtVer: 2\r\nResText: X#PD05.03.2009  14:22:10\r\n");
                // The counter runs on over the whole document, so neighbouring fuses hold
                // different values instead of repeating the same nine.
                for (const QString &line : StoredLines(++results))
                    text += QStringLiteral("FP_String: ") + line + QStringLiteral("\r\n");
                end(result);
                previousResult = result;
            }
        }
    }
    return text.toLatin1();
}

QString &DocumentPath()
{
    // The folder is declared before the path because the path lies in it. Both are made on the
    // first call, and the folder is removed at program exit.
    static QTemporaryDir dir;
    static QString path = BenchSupport::writeFile(dir.filePath(QStringLiteral("Large.TVX")), GeneratedDocument());
    return path;
}

TfrmChildForm *OpenLikeTheProgram()
{
    return BenchSupport::openLikeTheProgram(DocumentPath());
}

using BenchSupport::closeWindow;

void OpenDocument(benchmark::State &state)
{
    for (auto _ : state) {
        TfrmChildForm *window = OpenLikeTheProgram();
        // Closing the window is kept out of the opening time.
        state.PauseTiming();
        closeWindow(window);
        state.ResumeTiming();
    }
}

// The report was never created: the command asks nothing.
void ForgetReportData(StructureDocument &document)
{
    // The previous pass left its report data in the items, so it has to be dropped before each new
    // run.
    document.tlTreeList.forEachItem([](StructTreeItem *item) { item->itemData().ProtocolData.reset(); });
    // value(1) takes the second item in tree order. The events this causes are handled at once,
    // while the clock is still paused.
    document.tlTreeList.setSelected(document.tlTreeList.itemsInTreeOrder().value(1));
    QApplication::processEvents();
}

void CreateReport(benchmark::State &state)
{
    TfrmChildForm *window = OpenLikeTheProgram();
    StructureDocument &document = window->document();
    for (auto _ : state) {
        state.PauseTiming();
        ForgetReportData(document);
        state.ResumeTiming();
        ProReportCommands::createReport(&document);
    }
    // Read before closeWindow(), because document is a reference obtained from the window.
    state.counters["pages"] = document.ProtData.PageCount;
    closeWindow(window);
}

}

// Process CPU time counts the work of all threads, not just the main one.
BENCHMARK(OpenDocument)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);
BENCHMARK(CreateReport)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

int main(int argc, char **argv)
{
    BenchSupport::prepareEnvironment();
    QApplication app(argc, argv);
    BenchSupport::useSourceResources();
    ShellResultServices services;
    ProReportUpkeep upkeep;
    // The services are registered by address, so they must stay alive while the benchmarks run and
    // are unregistered below before they leave scope.
    SetDocumentServices(&services, &services, nullptr, &upkeep);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double open = reporter.cpu["OpenDocument"];
    const double create = reporter.cpu["CreateReport"];
    // 1 + 20 * 50 * 10 + 20 = 10,021 items. The 5 in the second figure is the number of lines
    // StoredLines() returns and has to change with it.
    std::printf("Document of %d items (%d stored lines)\n", 1 + Blocks * FusesPerBlock * (1 + ResultsPerFuse) + Blocks,
                Blocks * FusesPerBlock * ResultsPerFuse * 5);
    if (open > 0)
        std::printf("Create PRO report: %.1f ms CPU, open: %.1f ms CPU; ratio %.2f (goal <= %.0f)\n", create, open,
                    create / open, RatioGoal);
    SetDocumentServices(nullptr, nullptr, nullptr, nullptr);
    benchmark::Shutdown();
    return 0;
}
