// Opening a large document the way the Open command does it: reading, decoding
// with the program's result services, building the tree, evaluating the item
// statuses, and the first results-grid layout of the selected item, until the
// window has painted and the program is idle. The baseline reads the same file
// and splits it into lines and fields. The document has one Object, 1,000
// fuses and 10 results each: 10,000 measurement items with 50,000 stored lines.
#include "BenchSupport.h"
#include "ProgramBenchSupport.h"
#include "document/ChildForm.h"
#include "document/DocumentCommands.h"

#include <QApplication>
#include <QFile>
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
        const auto storedLines = [](int result) { return BenchSupport::MeasurementLines(result, LinesPerResult); };
        return BenchSupport::writeFile(dir.filePath(name),
                                       BenchSupport::GeneratedDocument(fuses, ResultsPerFuse, QStringLiteral("ISO "), storedLines));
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
    BenchSupport::timeOpening(state, SharedFixture().large);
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

// Each is measured nine times, the repetitions of all three taking turns; the
// ratios are of the medians, so a passing change in the machine's load falls
// on the program and the baseline alike.
constexpr int Repetitions = 9;
BENCHMARK(OpenDocument)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3)->Repetitions(Repetitions);
BENCHMARK(OpenAndCloseDocument)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3)->Repetitions(Repetitions);
BENCHMARK(ReadAndSplitLines)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Repetitions(Repetitions);

int main(int argc, char **argv)
{
    BenchSupport::prepareEnvironment();
    QApplication app(argc, argv);
    BenchSupport::useSourceResources();
    BenchSupport::InstalledResultServices services;

    ReportAddedMemory();
    RatioReporter reporter;
    BenchSupport::runInterleaved(argc, argv, reporter);
    std::printf("Document of %d items (%d stored lines); baseline: reading and splitting its lines and fields, %.1f ms CPU\n",
                Fuses * ResultsPerFuse, Fuses * ResultsPerFuse * LinesPerResult, reporter.cpu["ReadAndSplitLines"]);
    PrintRatio(reporter, "Open", "OpenDocument");
    PrintRatio(reporter, "Open and close", "OpenAndCloseDocument");
    benchmark::Shutdown();
    return 0;
}
