// Opening a large document the way the Open command does it: reading, decoding
// with the program's result services, building the tree, evaluating the item
// statuses, and the first results-grid layout of the selected item, until the
// window has painted and the program is idle. The baseline reads the same file
// and splits it into lines and fields. The document has one Object, 1,000
// fuses and 10 results each: 10,000 measurement items with 50,000 stored lines.
#include "BenchSupport.h"
#include "ProgramBenchSupport.h"
#include "app/integration/ShellResultServices.h"
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/ChildForm.h"
#include "document/DocumentCommands.h"
#include "document/DocumentServices.h"
#include "platform/AppPaths.h"
#include "platform/CodePage.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int Fuses = 1000;
constexpr int ResultsPerFuse = 10;
constexpr int LinesPerResult = 5;
constexpr double RatioGoal = 15;
constexpr double AddedMegabytesGoal = 40;

// Stored lines of an insulation tester: insulation resistance and continuity.
QString StoredLine(int result, int line)
{
    if (line % 2 == 0)
        return QStringLiteral("F;2;1;1;500;V;%1;MOhm;").arg(100 + (result + line) % 900);
    return QStringLiteral("F;3;1;2;0.%1;Ohm;").arg(10 + (result + line) % 90);
}

QByteArray GeneratedDocument(int fuses)
{
    QString text = QStringLiteral("Version: 3\r\nCodePage: 1252\r\n\r\n\r\n\r\n\r\n");
    for (const char *section : {"$InstrumentData%", "$HeaderOperator%", "$HeaderInstrData%", "$EndTableData%", "$ReportComments%"})
        text += QLatin1String(section) + QStringLiteral("\r\n------\r\n\r\n");
    text += QStringLiteral("$StructureItems%\r\n");
    int id = 0;
    auto block = [&text](int itemId, int parent, int previous, const QString &name, int type) {
        text += QStringLiteral("ID: %1\r\nPID: %2\r\nBID: %3\r\nName: %4\r\nType: %5\r\n")
                    .arg(itemId).arg(parent).arg(previous).arg(name).arg(type);
    };
    const int object = ++id;
    block(object, -1, -1, QStringLiteral("Object1"), 1);
    text += QStringLiteral("----------%1\r\n").arg(object);
    int previousFuse = -1;
    for (int f = 0; f < fuses; ++f) {
        const int fuse = ++id;
        block(fuse, object, previousFuse, QStringLiteral("Fuse%1").arg(f + 1), 5);
        text += QStringLiteral("----------%1\r\n").arg(fuse);
        previousFuse = fuse;
        int previousResult = -1;
        for (int r = 0; r < ResultsPerFuse; ++r) {
            const int result = ++id;
            block(result, fuse, previousResult, QStringLiteral("ISO %1").arg(r + 1), 23);
            text += QStringLiteral("ProtVer: 2\r\nResText: X#PD05.03.2009  14:22:10\r\n");
            for (int l = 0; l < LinesPerResult; ++l)
                text += QStringLiteral("FP_String: ") + StoredLine(result, l) + QStringLiteral("\r\n");
            text += QStringLiteral("----------%1\r\n").arg(result);
            previousResult = result;
        }
    }
    return text.toLatin1();
}

struct Fixture
{
    QTemporaryDir dir;
    QString large;
    QString small;

    Fixture()
    {
        large = write(QStringLiteral("Large.TVX"), Fuses);
        small = write(QStringLiteral("Small.TVX"), 2);
    }

    QString write(const QString &name, int fuses)
    {
        return BenchSupport::writeFile(dir.filePath(name), GeneratedDocument(fuses));
    }
};

Fixture &SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

using BenchSupport::closeWindow;
using BenchSupport::openLikeTheProgram;

void OpenDocument(benchmark::State &state)
{
    for (auto _ : state) {
        TfrmChildForm *window = openLikeTheProgram(SharedFixture().large);
        state.PauseTiming();
        closeWindow(window);
        state.ResumeTiming();
    }
}

void OpenAndCloseDocument(benchmark::State &state)
{
    for (auto _ : state)
        closeWindow(openLikeTheProgram(SharedFixture().large));
}

void ReadAndSplitLines(benchmark::State &state)
{
    BenchSupport::readAndSplitLines(state, SharedFixture().large);
}

// Resident memory of this process, from /proc/self/statm.
double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Heap memory in use (small blocks and mapped large ones).
double HeapMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// What the open document adds, after a small document has taken the one-time costs.
void ReportAddedMemory()
{
    closeWindow(openLikeTheProgram(SharedFixture().small));
    malloc_trim(0);
    const double heapBefore = HeapMegabytes();
    const double residentBefore = ResidentMegabytes();
    TfrmChildForm *window = openLikeTheProgram(SharedFixture().large);
    const double heapAdded = HeapMegabytes() - heapBefore;
    const double residentAdded = ResidentMegabytes() - residentBefore;
    closeWindow(window);
    std::printf("Open document: heap added MB %.1f; added MB %.1f (goal < %.0f)\n", heapAdded, residentAdded,
                AddedMegabytesGoal);
}

void PrintRatio(const RatioReporter &reporter, const char *label, const std::string &name)
{
    const std::string baseline = "ReadAndSplitLines";
    if (!reporter.cpu.count(name) || !reporter.cpu.count(baseline) || reporter.cpu.at(baseline) <= 0)
        return;
    std::printf("%s: %.1f ms CPU, %.1f ms wall; ratio %.1f (goal <= %.0f); wall-clock ratio %.1f\n", label,
                reporter.cpu.at(name), reporter.wall.at(name), reporter.cpu.at(name) / reporter.cpu.at(baseline),
                RatioGoal, reporter.wall.at(name) / reporter.wall.at(baseline));
}

}

BENCHMARK(OpenDocument)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);
BENCHMARK(OpenAndCloseDocument)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);
BENCHMARK(ReadAndSplitLines)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

int main(int argc, char **argv)
{
    BenchSupport::prepareEnvironment();
    QApplication app(argc, argv);
    BenchSupport::useSourceResources();
    ShellResultServices services;
    SetDocumentServices(&services, &services, nullptr, nullptr);

    benchmark::Initialize(&argc, argv);
    ReportAddedMemory();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("Document of %d items (%d stored lines); baseline: reading and splitting its lines and fields, %.1f ms CPU\n",
                Fuses * ResultsPerFuse, Fuses * ResultsPerFuse * LinesPerResult, reporter.cpu["ReadAndSplitLines"]);
    PrintRatio(reporter, "Open", "OpenDocument");
    PrintRatio(reporter, "Open and close", "OpenAndCloseDocument");
    SetDocumentServices(nullptr, nullptr, nullptr, nullptr);
    benchmark::Shutdown();
    return 0;
}
