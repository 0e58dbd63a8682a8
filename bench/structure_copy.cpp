// Moving a subtree of 5,000 items with their stored results from one open document
// into another, the way a drop between two document windows does it (copy, report
// upkeep, renumbering, deleting the dragged subtree, statuses and the results view of
// both windows). The baseline opens a document holding those items with the Open
// command. The subtree is one Block with 500 Fuses of 9 results each.
#include "BenchSupport.h"
#include "ProgramBenchSupport.h"
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/ChildForm.h"
#include "document/DocumentCommands.h"
#include "document/ItemMoving.h"
#include "platform/AppPaths.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// Two documents are generated as text, one with the Block and one without, and saved in a
// temporary folder. One benchmark times opening the full one; the other opens both and passes the
// Block back and forth between their windows, swapping source and target after each drop. The
// generated files are shared, while the windows belong to the benchmark that opened them. The
// environment, the application and the result services must be in place before a window opens,
// which is why main sets them up first.
constexpr int Fuses = 500;
constexpr int ResultsPerFuse = 9;
constexpr int LinesPerResult = 5;
constexpr double RatioGoal = 2;

// A document with an Object and, when `withBlock`, the Block subtree under it.
QByteArray GeneratedDocument(bool withBlock)
{
    QString text = QStringLiteral("Version: 3\r\nCodePage: 1252\r\n\r\n\r\n\r\n\r\n");
    for (const char *section : {"$InstrumentData%", "$HeaderOperator%", "$HeaderInstrData%", "$EndTableData%", "$ReportComments%"})
        text += QLatin1String(section) + QStringLiteral("\r\n------\r\n\r\n");
    text += QStringLiteral("$StructureItems%\r\n");
    int id = 0;
    // Writes the head of an item and returns its number, counted up from 1 in writing order. The
    // caller passes that number on as the parent of children and as the predecessor of the next
    // sibling; -1 stands for none. So Object1 is 1, Board 2, Fuse1 3 with results 4 to 12, and
    // Fuse2 is 13 with parent 2 and predecessor 3.
    auto item = [&text, &id](int parent, int previous, const QString &name, int type) {
        const int itemId = ++id;
        text += QStringLiteral("ID: %1\r\nPID: %2\r\nBID: %3\r\nName: %4\r\nType: %5\r\n")
                    .arg(itemId).arg(parent).arg(previous).arg(name).arg(type);
        return itemId;
    };
    // Closes an item with its own number. The Object, the Block and the Fuses are closed before
    // their children are written, so the nesting shows in the parent numbers and not in the order
    // of the text.
    auto end = [&text](int itemId) { text += QStringLiteral("----------%1\r\n").arg(itemId); };
    const int object = item(-1, -1, QStringLiteral("Object1"), 1);
    end(object);
    if (!withBlock)
        return text.toLatin1();
    const int block = item(object, -1, QStringLiteral("Board"), 2);
    end(block);
    int previousFuse = -1;
    for (int f = 0; f < Fuses; ++f) {
        const int fuse = item(block, previousFuse, QStringLiteral("Fuse%1").arg(f + 1), 5);
        end(fuse);
        previousFuse = fuse;
        // Starts again at -1 for each Fuse, because a predecessor must be a sibling under the same
        // parent.
        int previousResult = -1;
        for (int r = 0; r < ResultsPerFuse; ++r) {
            const int result = item(fuse, previousResult, QStringLiteral("Loop %1").arg(r + 1), 23);
            text += QStringLiteral("ProtVer: 2\r\nResText: X#PD05.03.2009  14:22:10\r\n");
            // The value stays between 100 and 999, so the lines are equally long. Result 4 gets
            // 104 to 108.
            for (int l = 0; l < LinesPerResult; ++l)
                text += QStringLiteral("FP_String: F;2;1;1;500;V;%1;MOhm;\r\n").arg(100 + (result + l) % 900);
            end(result);
            previousResult = result;
        }
    }
    return text.toLatin1();
}

struct Fixture
{
    // Must stay the first member: the initialisers of the two paths below call write(), which
    // needs the folder to exist.
    QTemporaryDir dir;
    QString full = write(QStringLiteral("Full.TVX"), true);
    QString empty = write(QStringLiteral("Empty.TVX"), false);

    QString write(const QString &name, bool withBlock)
    {
        return BenchSupport::writeFile(dir.filePath(name), GeneratedDocument(withBlock));
    }
};

Fixture &SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

StructTreeItem *ObjectOf(TfrmChildForm *window)
{
    // Relies on the generated layout, where the Object is the first item under the root.
    return window->document().tlTreeList.root()->childItem(0);
}

void OpenDocumentWithTheSubtree(benchmark::State &state)
{
    for (auto _ : state) {
        TfrmChildForm *window = BenchSupport::openLikeTheProgram(SharedFixture().full);
        // Closing the window and handling its leftover events stay out of the time, so only the
        // opening is measured.
        state.PauseTiming();
        delete window;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// Each run moves the Block into the other window: from the full document into the
// empty one, then back.
void MoveSubtreeToAnotherDocument(benchmark::State &state)
{
    TfrmChildForm *from = BenchSupport::openLikeTheProgram(SharedFixture().full);
    TfrmChildForm *to = BenchSupport::openLikeTheProgram(SharedFixture().empty);
    for (auto _ : state) {
        // Holds in every run, because the swap below makes the window that just received the Block
        // the next source.
        StructTreeItem *block = ObjectOf(from)->childItem(0);
        // The drop is given two documents and a target Object but no item to move, so the Block is
        // selected in the source first.
        from->document().tlTreeList.setSelected(block);
        if (!DropItem({&from->document(), &to->document(), ObjectOf(to), false})) {
            std::fprintf(stderr, "the drop was refused\n");
            std::exit(1);
        }
        // Still inside the timed part, so work that the drop left in the event queue is counted
        // with it.
        QApplication::processEvents();
        std::swap(from, to);
    }
    // After the last swap `from` is the window that received the Block, so this checks the target
    // of the final move.
    if (ObjectOf(from)->childItem(0)->childCount() != Fuses)
        std::fprintf(stderr, "the subtree did not arrive whole\n");
    delete from;
    delete to;
    QApplication::processEvents();
}

}

// Process CPU time also counts threads other than the benchmark's own. The fixed four runs are an
// even number, so the Block ends in the window it started from.
BENCHMARK(OpenDocumentWithTheSubtree)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(4);
BENCHMARK(MoveSubtreeToAnotherDocument)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(4);

int main(int argc, char **argv)
{
    BenchSupport::prepareEnvironment();
    QApplication app(argc, argv);
    BenchSupport::useSourceResources();
    BenchSupport::InstalledResultServices services;

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double open = reporter.cpu["OpenDocumentWithTheSubtree"];
    const double move = reporter.cpu["MoveSubtreeToAnotherDocument"];
    // Counts 1 + 500 * (1 + 9) = 5001 items and 500 * 9 * 5 = 22500 lines.
    if (open > 0)
        std::printf("Subtree of %d items (%d stored lines): move %.1f ms CPU, open %.1f ms CPU; ratio %.2f (goal <= %.0f)\n",
                    1 + Fuses * (1 + ResultsPerFuse), Fuses * ResultsPerFuse * LinesPerResult, move, open, move / open,
                    RatioGoal);
    benchmark::Shutdown();
    return 0;
}
