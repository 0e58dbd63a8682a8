// Opening a document of check-list results against one of measurements, the
// way the Open command does it (reading, decoding, mark-up rows, tree, statuses,
// the first grid layout, until the window has painted). Both documents have one
// Object, 1,000 fuses and 10 results each, and every result eight stored lines:
// in one an inspection check list, split into its eight lines as the import of
// a transfer log writes them; in the other insulation and continuity
// measurements. The figure: what a stored line of a check list costs, as a
// multiple of a stored line of a measurement.
#include "BenchSupport.h"
#include "ProgramBenchSupport.h"
#include "document/StructTreeItem.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <functional>
#include <numeric>
#include <string>

namespace {

constexpr int Fuses = 1000;
constexpr int ResultsPerFuse = 10;
constexpr int LinesPerResult = 8;
constexpr double RatioGoal = 2;

// The eight stored lines of one inspection: its answers (one digit per
// question) cut into the eight pieces of the check list, each numbered.
constexpr std::array<int, LinesPerResult> PieceLengths = {7, 7, 3, 2, 11, 5, 5, 2};
constexpr int AnswersPerResult = std::accumulate(PieceLengths.begin(), PieceLengths.end(), 0);

QStringList CheckListLines(int result)
{
    QStringList lines;
    for (int piece = 0; piece < LinesPerResult; ++piece) {
        QString answers;
        for (int question = 0; question < PieceLengths[piece]; ++question)
            answers += QChar(u'1' + (result + piece + question) % 5);  // the answers 1 to 5
        lines += QStringLiteral("F;30;0;0;%1;%2;").arg(answers).arg(piece + 1);
    }
    return lines;
}

QStringList MeasurementLines(int result)
{
    return BenchSupport::MeasurementLines(result, LinesPerResult);
}

struct Fixture
{
    QTemporaryDir dir;
    QString checkLists;
    QString measurements;

    Fixture()
    {
        checkLists = write(QStringLiteral("CheckLists.TVX"), CheckListLines);
        measurements = write(QStringLiteral("Measurements.TVX"), MeasurementLines);
    }

    QString write(const QString &name, const std::function<QStringList(int)> &storedLines)
    {
        return BenchSupport::writeFile(dir.filePath(name), BenchSupport::GeneratedDocument(Fuses, ResultsPerFuse,
                                                                                           QStringLiteral("Result "), storedLines));
    }
};

Fixture &SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

// The mark-up rows the opened document holds: a check list writes a row or
// more per answer, so a run that wrote none would measure nothing.
qsizetype MarkupRowsOf(const QString &path)
{
    TfrmChildForm *window = BenchSupport::openLikeTheProgram(path);
    qsizetype rows = 0;
    window->document().tlTreeList.forEachItem([&rows](StructTreeItem *item) { rows += item->itemData().ResText.size(); });
    BenchSupport::closeWindow(window);
    return rows;
}

void OpenCheckListDocument(benchmark::State &state)
{
    BenchSupport::timeOpening(state, SharedFixture().checkLists);
}

void OpenMeasurementDocument(benchmark::State &state)
{
    BenchSupport::timeOpening(state, SharedFixture().measurements);
}

}

BENCHMARK(OpenCheckListDocument)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3)->Repetitions(3);
BENCHMARK(OpenMeasurementDocument)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3)->Repetitions(3);

int main(int argc, char **argv)
{
    BenchSupport::prepareEnvironment();
    QApplication app(argc, argv);
    BenchSupport::useSourceResources();
    BenchSupport::InstalledResultServices services;

    const qsizetype answers = qsizetype(Fuses) * ResultsPerFuse * AnswersPerResult;
    if (MarkupRowsOf(SharedFixture().checkLists) < answers) {
        std::fprintf(stderr, "the check lists did not write a row per answer\n");
        return 1;
    }
    RatioReporter reporter;
    BenchSupport::runInterleaved(argc, argv, reporter);
    const std::string checkLists = "OpenCheckListDocument";
    const std::string measurements = "OpenMeasurementDocument";
    if (reporter.cpu.count(checkLists) && reporter.cpu.count(measurements) && reporter.cpu.at(measurements) > 0) {
        const int lines = Fuses * ResultsPerFuse * LinesPerResult;
        std::printf("Documents of %d results with %d stored lines each: check lists %.1f ms CPU, measurements %.1f ms CPU\n",
                    Fuses * ResultsPerFuse, LinesPerResult, reporter.cpu.at(checkLists), reporter.cpu.at(measurements));
        std::printf("A stored line of a check list costs %.2f times one of a measurement (goal <= %.0f); %.2f us per line\n",
                    reporter.cpu.at(checkLists) / reporter.cpu.at(measurements), RatioGoal,
                    1000.0 * reporter.cpu.at(checkLists) / lines);
    }
    benchmark::Shutdown();
    return 0;
}
