// Opening a document whose comment page holds 100,000 empty lines, the way the
// Open command does it (reading, decoding, tree, statuses, the first grid
// layout, until the window has painted), against opening the same document with
// the same empty lines placed after its items, where the reader stops. Both
// files have the same bytes apart from where the empty lines lie; the figure is
// the ratio of the two, which stays small only while reading a comment page
// costs time linear in its lines.
#include "BenchSupport.h"
#include "ProgramBenchSupport.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

constexpr int Fuses = 100;
constexpr int ResultsPerFuse = 10;
constexpr int LinesPerResult = 5;
constexpr int EmptyLines = 100000;
constexpr double RatioGoal = 2;

struct Fixture
{
    QTemporaryDir dir;
    QString inCommentPage;
    QString afterItems;

    Fixture()
    {
        const auto storedLines = [](int result) { return BenchSupport::MeasurementLines(result, LinesPerResult); };
        const QByteArray document = BenchSupport::GeneratedDocument(Fuses, ResultsPerFuse, QStringLiteral("ISO "), storedLines);
        const QByteArray emptyLines = QByteArray("\r\n").repeated(EmptyLines);
        const QByteArray commentHeader("\r\n$ReportComments%\r\n");
        QByteArray withComments = document;
        withComments.replace(commentHeader, commentHeader + emptyLines);
        inCommentPage = BenchSupport::writeFile(dir.filePath(QStringLiteral("CommentPage.TVX")), withComments);
        afterItems = BenchSupport::writeFile(dir.filePath(QStringLiteral("AfterItems.TVX")), document + emptyLines);
    }
};

Fixture &SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

void OpenWithEmptyCommentLines(benchmark::State &state)
{
    BenchSupport::timeOpening(state, SharedFixture().inCommentPage);
}

void OpenWithEmptyLinesAfterItems(benchmark::State &state)
{
    BenchSupport::timeOpening(state, SharedFixture().afterItems);
}

// Both documents open whole, and only one holds the empty lines on its comment
// page: otherwise the two would not measure what they are named for.
bool BothOpenAsIntended()
{
    TfrmChildForm *comments = BenchSupport::openLikeTheProgram(SharedFixture().inCommentPage);
    TfrmChildForm *after = BenchSupport::openLikeTheProgram(SharedFixture().afterItems);
    const int items = 1 + Fuses * (1 + ResultsPerFuse);
    const bool intended = comments->document().tlTreeList.count() == after->document().tlTreeList.count()
        && after->document().tlTreeList.count() == items + 1
        && comments->document().ProtData.CommentPages[0].size() == EmptyLines
        && after->document().ProtData.CommentPages[0].isEmpty();
    BenchSupport::closeWindow(comments);
    BenchSupport::closeWindow(after);
    return intended;
}

}

BENCHMARK(OpenWithEmptyCommentLines)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3)->Repetitions(5);
BENCHMARK(OpenWithEmptyLinesAfterItems)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3)->Repetitions(5);

int main(int argc, char **argv)
{
    BenchSupport::prepareEnvironment();
    QApplication app(argc, argv);
    BenchSupport::useSourceResources();
    BenchSupport::InstalledResultServices services;

    if (!BothOpenAsIntended()) {
        std::fprintf(stderr, "the documents did not open with their items and comment lines\n");
        return 1;
    }
    RatioReporter reporter;
    BenchSupport::runInterleaved(argc, argv, reporter);
    const std::string comments = "OpenWithEmptyCommentLines";
    const std::string after = "OpenWithEmptyLinesAfterItems";
    if (reporter.cpu.count(comments) && reporter.cpu.count(after) && reporter.cpu.at(after) > 0) {
        std::printf("Document of %d items and %d empty lines: on the comment page %.1f ms CPU, after the items %.1f ms CPU\n",
                    1 + Fuses * (1 + ResultsPerFuse), EmptyLines, reporter.cpu.at(comments), reporter.cpu.at(after));
        std::printf("Ratio %.2f (goal <= %.0f); wall-clock ratio %.2f\n", reporter.cpu.at(comments) / reporter.cpu.at(after),
                    RatioGoal, reporter.wall.at(comments) / reporter.wall.at(after));
    }
    benchmark::Shutdown();
    return 0;
}
