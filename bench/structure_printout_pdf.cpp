// Time to print the structure of a 5,000-item document, and of a chain of
// circuits 1,000 levels deep, to a PDF file, each against a PDF writer that
// draws the same lines (picture, name, status, connector) one below the other
// without any layout.
#include "BenchSupport.h"
#include "common/LangText.h"
#include "document/ItemTypes.h"
#include "document/StructureDocument.h"
#include "platform/AppPaths.h"
#include "reports/engine/ReportUnits.h"
#include "reports/structure/PrintStructure.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// A structure of the chosen shape is built once, and while its items are added, the picture, name
// and status of those that print as lines are recorded beside it. One trial printout then gives
// the page count. The timed printout works from the document, the baseline from the recorded lines
// spread over about that many pages. Both shapes go through the same two routines, and main
// compares the CPU figures pair by pair.
constexpr int Blocks = 20;
constexpr int FusesPerBlock = 125;   // each with one RCD: 5,000 items below the blocks
constexpr int ChainDepth = 1000;     // circuits, each below the one before

QApplication &application()
{
    return BenchSupport::application("structure_printout_pdf");
}

// What the baseline needs to draw for one item, so that it never touches the document or its tree.
struct Line
{
    int imageIndex;
    QString name;
    QString status;
};

enum class Shape { WideTree, DeepChain };

// The order of the members matters: the application must exist before the printout window, and the
// document, folder and line list must be ready when the constructor's body fills them.
struct BenchStructure
{
    explicit BenchStructure(Shape shape)
    {
        const QDir source(QStringLiteral(KALIVANT_SOURCE_DIR));
        // Set before the first item is added, since add() already looks up the status texts.
        SetLanguageFile(source.filePath(QStringLiteral("resources/English.ini")));
        AppPaths::setProgramFolder(source.filePath(QStringLiteral("resources")));
        StructTreeItem *root = add(nullptr, itRoot, QStringLiteral("All items"), isNoStatus);
        StructTreeItem *object = add(root, itObject, QStringLiteral("School De Linde"), isNoStatus);
        if (shape == Shape::DeepChain) {
            StructTreeItem *parent = add(object, itBlock, QStringLiteral("Distribution board"), isNoStatus);
            // Each circuit becomes the parent of the next. Every third one fails, 333 of the
            // 1,000, and with the board the chain gives 1,001 lines.
            for (int level = 1; level <= ChainDepth; ++level)
                parent = add(parent, itFuse, QStringLiteral("Circuit %1").arg(level), level % 3 ? isPass : isFail);
        }
        // The shape is part of the condition, so a deep chain skips this loop. The wide tree gives
        // 20 * (1 + 125 * 2) = 5020 lines.
        for (int b = 1; shape == Shape::WideTree && b <= Blocks; ++b) {
            StructTreeItem *block = add(object, itBlock, QStringLiteral("Distribution board %1").arg(b), isNoStatus);
            for (int f = 1; f <= FusesPerBlock; ++f) {
                StructTreeItem *fuse = add(block, itFuse, QStringLiteral("Circuit %1.%2").arg(b).arg(f),
                                           f % 3 ? isPass : isFail);
                add(fuse, itRCD, QStringLiteral("RCD %1.%2").arg(b).arg(f), isPass);
            }
        }
        // Needs the finished tree. It also runs the printout once outside the timed loops.
        pages = printout.printToPdf(document, scratch.filePath(QStringLiteral("probe.pdf"))).pageCount;
    }

    // Adds an item to the tree and, unless it is the root or the Object, its line to the
    // baseline's list. Without a parent the item goes to the top level. Adding items by another
    // way would leave the two sides printing different content.
    StructTreeItem *add(StructTreeItem *parent, int type, const QString &name, int status)
    {
        TStructItemData data;
        data.Type = type;
        data.Name = name;
        data.ItemStatus = std::uint8_t(status);
        const int image = ItemTypeImageIndex(type);
        StructTreeItem *item = parent ? document.tlTreeList.addChild(parent, data, image)
                                      : document.tlTreeList.addTopLevel(data, image);
        item->setExpanded(true);
        // A status other than pass or fail, as the boards have, gives an empty text.
        if (type != itRoot && type != itObject)
            lines.append({image, name, status == isPass ? LangText("text22") : status == isFail ? LangText("text20") : QString()});
        return item;
    }

    QApplication &app = application();   // before any widget or font
    QTemporaryDir scratch;
    StructureDocument document;
    TfrmPrintStructure printout;
    QList<Line> lines;
    int pages = 0;
};

// Returns the one instance of each shape, kept until the program ends. The wide tree is built on
// the first call, the chain when it is first asked for.
BenchStructure &benchStructure(Shape shape)
{
    static BenchStructure wide(Shape::WideTree);
    if (shape == Shape::WideTree)
        return wide;
    static BenchStructure deep(Shape::DeepChain);
    return deep;
}

void PrintoutToPdf(benchmark::State &state, BenchStructure &bench)
{
    const QString path = bench.scratch.filePath(QStringLiteral("structure.pdf"));
    int pages = 0;
    for (auto _ : state)
        pages = bench.printout.printToPdf(bench.document, path).pageCount;
    state.counters["pages"] = pages;
}

// The baseline: the same lines on as many pages, one below the other.
void PlainPdfOfLines(benchmark::State &state, BenchStructure &bench)
{
    const QString path = bench.scratch.filePath(QStringLiteral("plain.pdf"));
    // Rounded down and raised by one, so the baseline never needs more pages than the printout.
    // With 5,020 lines on 100 pages it would be 51 a page, which fills 99 pages. The max keeps a
    // page count of 0 from dividing.
    const int linesPerPage = int(bench.lines.size() / std::max(1, bench.pages)) + 1;
    int pages = 0;
    for (auto _ : state) {
        QPdfWriter writer(path);
        // Set before the painter starts, because the positions and the font height below are in
        // units of this resolution: 900 is 0.75 inch, 6000 is 5 inches.
        writer.setResolution(1200);
        QPainter painter(&writer);
        QFont font = ReportUnits::font(QStringLiteral("Arial"), 9);
        font.setBold(true);
        painter.setFont(font);
        // Measured after the font is set on the painter, so it is the height on the PDF page and
        // not on the screen.
        const int lineHeight = painter.fontMetrics().height();
        // Made anew in each run, so a run pays once for each different picture, however many lines
        // use it.
        QHash<int, QImage> pictures;
        pages = 1;
        int row = 0;
        for (const Line &line : bench.lines) {
            // Checked before a line is drawn, so a last page that is exactly full is not followed
            // by an empty one.
            if (row == linesPerPage) {
                writer.newPage();
                ++pages;
                row = 0;
            }
            const int y = 600 + ++row * lineHeight;
            if (!pictures.contains(line.imageIndex))
                pictures.insert(line.imageIndex,
                                StructTreeItem::imageOfIndex(line.imageIndex).pixmap(lineHeight, lineHeight).toImage());
            painter.drawImage(QRect(900, y, lineHeight, lineHeight), pictures.value(line.imageIndex));
            // The connector: down the left edge from half a line above the row's top to half a
            // line below it, then right to 880, just short of the picture at 900.
            painter.drawLine(700, y - lineHeight / 2, 700, y + lineHeight / 2);
            painter.drawLine(700, y + lineHeight / 2, 880, y + lineHeight / 2);
            painter.drawText(900 + 2 * lineHeight, y + lineHeight, line.name);
            painter.drawText(6000, y + lineHeight, line.status);
        }
        // Finishes the file inside the timed loop, so the cost of writing it is included.
        painter.end();
    }
    state.counters["pages"] = pages;
}

// This and the three below bind a shape to a shared routine. The structure is an argument, so it
// is complete before the routine's loop starts the clock.
void StructurePrintoutToPdf(benchmark::State &state)
{
    PrintoutToPdf(state, benchStructure(Shape::WideTree));
}

void PlainPdfSameLines(benchmark::State &state)
{
    PlainPdfOfLines(state, benchStructure(Shape::WideTree));
}

void DeepChainPrintoutToPdf(benchmark::State &state)
{
    PrintoutToPdf(state, benchStructure(Shape::DeepChain));
}

void PlainPdfDeepChainLines(benchmark::State &state)
{
    PlainPdfOfLines(state, benchStructure(Shape::DeepChain));
}

// Looks up with count() and at() because the reporter is const. If either benchmark did not run,
// its figure is 0 and nothing is printed.
void PrintRatio(const RatioReporter &reporter, const char *printoutName, const char *baselineName, const char *what,
                Shape shape)
{
    const double printout = reporter.cpu.count(printoutName) ? reporter.cpu.at(printoutName) : 0;
    const double baseline = reporter.cpu.count(baselineName) ? reporter.cpu.at(baselineName) : 0;
    if (printout > 0 && baseline > 0)
        std::printf("%s to PDF (%d pages): %.0f ms; the same lines without layout: %.0f ms (median CPU time)\n"
                    "ratio %.2f (goal <= 3)\n",
                    what, benchStructure(shape).pages, printout, baseline, printout / baseline);
}

}

// One printout per repetition, seven repetitions, to give a median.
BENCHMARK(StructurePrintoutToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
BENCHMARK(PlainPdfSameLines)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
BENCHMARK(DeepChainPrintoutToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
BENCHMARK(PlainPdfDeepChainLines)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

int main(int argc, char **argv)
{
    RatioReporter reporter;
    BenchSupport::runInterleaved(argc, argv, reporter);
    const std::string wide = std::to_string(Blocks * FusesPerBlock * 2) + "-item structure printout";
    PrintRatio(reporter, "StructurePrintoutToPdf", "PlainPdfSameLines", wide.c_str(), Shape::WideTree);
    const std::string deep = std::to_string(ChainDepth) + "-level chain printout";
    PrintRatio(reporter, "DeepChainPrintoutToPdf", "PlainPdfDeepChainLines", deep.c_str(), Shape::DeepChain);
    benchmark::Shutdown();
    return 0;
}
