// The wide result table of the PV analysis against writing the same cells with
// a plain text stream.
#include "BenchSupport.h"
#include "common/LangText.h"
#include "document/StructureDocument.h"
#include "graphs/export/WideResultTable.h"
#include "platform/CodePage.h"
#include "results/decode/DecodeResultRecord.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

// A document of 10,000 measurements is built in memory and written once as the wide table; that
// file is read back and cut into cells. One benchmark repeats the table writing from the document,
// the other writes the saved cells as they are, so the difference is the cost of working out the
// table. Both use the same fixture, which needs the application and the language file set up in
// main before it is first asked for.
constexpr int Blocks = 100;
constexpr int MeasurementsPerBlock = 100;  // 10,000 measurements
constexpr double RatioGoal = 5;

const char *const PanelLine =
    "F;66;1;1;40;8;320;38;7.5;285;330;15.2;300;14.5;1;1;950;45;ModX;330;1;45;37.5;8.8;9.4;46.2;5.5m;-0.3;-0.4;"
    "0.5;1;2;1;200;10;2;";

// An I-U curve line with twenty points.
QString curveLine()
{
    QString line = "F;66;5;1;46;45;9.4;9.2;37;36;8.8;8.6;330;310;1;1;950;45;ModX;330;1;45;37.5;8.8;9.4;46.2;5.5m;"
                   "-0.3;-0.4;0.5;1;2;1;200;10;2;20;";
    // Adds 20 groups of six fields. For p = 10 the group is 20;5;21;5.2;0.18k;190; and at p = 19
    // the falling values are still above zero, at 1.4 and 1.6.
    for (int p = 0; p < 20; ++p)
        line += QStringLiteral("%1;%2;%3;%4;%5;%6;").arg(p * 2).arg(9 - p * 0.4).arg(p * 2.1).arg(9.2 - p * 0.4)
                    .arg(QString::number(p * 0.018) + 'k').arg(p * 19);
    return line;
}

struct Fixture
{
    Fixture()
    {
        StructureTree &tree = document.tlTreeList;
        TStructItemData data;
        data.Name = "All";
        StructTreeItem *root = tree.addTopLevel(data, -1);
        data.Name = "Plant";
        data.Type = itObject;
        StructTreeItem *plant = tree.addChild(root, data, -1);
        const QString curve = curveLine();
        // Counts on across the blocks, so the measurements get table rows 1 to 10,000 without a
        // gap or a repeat, and the end value serves as the item count in the options.
        int row = 0;
        for (int b = 0; b < Blocks; ++b) {
            TStructItemData block;
            // Block 37 becomes "String 3.7".
            block.Name = QStringLiteral("String %1.%2").arg(b / 10).arg(b % 10);
            block.Type = itBlock;
            StructTreeItem *parent = tree.addChild(plant, block, -1);
            for (int m = 0; m < MeasurementsPerBlock; ++m) {
                TStructItemData measurement;
                measurement.Name = QStringLiteral("M%1").arg(m);
                measurement.Type = itResult;
                measurement.ResText = QStringList{"X#PD12.03.2010  10:15"};
                // Even measurements take the panel line and odd ones the curve line, 50 of each in
                // a block.
                measurement.FP_String = QStringList{m % 2 ? curve : QString::fromLatin1(PanelLine)};
                measurement.TableRow = ++row;
                // Added before decoding, because the decoder is handed the data of the item in the
                // tree and not the local `measurement`.
                StructTreeItem *item = tree.addChild(parent, measurement, -1);
                // As the document reader does: the item's curve comes from decoding its line.
                DecodeResultRecord(document.ResultsContext, item->itemData().FP_String.first(), 1, &item->itemData());
            }
        }
        options.numberedItemCount = row;
        path = folder.filePath("IV_Analyse.txt");

        // The cells of the table, for the baseline.
        WideResultTable::WriteFile(document, path, options);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // Skipping empty parts drops the piece after the last line end, and would drop blank lines
        // too. Empty cells survive, because the split by TAB below keeps them: "a", TAB, TAB gives
        // "a", an empty cell and the empty rest that is removed.
        for (const QString &line : CodePage::decode(file.readAll()).split("\r\n", Qt::SkipEmptyParts)) {
            QStringList row = line.split('\t');
            row.removeLast();  // empty after the last separator
            cells.push_back(row);
        }
    }

    StructureDocument document;
    WideResultTable::Options options;
    QTemporaryDir folder;
    QString path;
    std::vector<QStringList> cells;
};

Fixture &SharedFixture()
{
    // Built by whichever benchmark runs first, before its loop, so neither time includes it.
    static Fixture fixture;
    return fixture;
}

void WideTable(benchmark::State &state)
{
    Fixture &f = SharedFixture();
    for (auto _ : state) {
        // Overwrites the file the cells were read from; they are held in memory, so the baseline
        // does not notice.
        const QString error = WideResultTable::WriteFile(f.document, f.path, f.options);
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));
    }
}

// The same cells, each followed by a TAB, and the same line ends through a text stream.
void PlainTextStream(benchmark::State &state)
{
    Fixture &f = SharedFixture();
    for (auto _ : state) {
        QFile file(f.folder.filePath("plain.txt"));
        // Not opened in text mode, so the line ends written below reach the file unchanged on any
        // platform.
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QTextStream out(&file);
        for (const QStringList &row : f.cells) {
            for (const QString &cell : row)
                out << cell << '\t';
            out << "\r\n";
        }
        // Hands the stream's buffer to the file, which is closed at the end of each pass, so the
        // writing falls within the measured time.
        out.flush();
    }
}

}

BENCHMARK(WideTable)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(PlainTextStream)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

int main(int argc, char **argv)
{
    // Must come before the application is created, since Qt picks its platform plugin then. With
    // this one no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetLanguageFile(QStringLiteral(KALIVANT_SOURCE_DIR "/resources/English.ini"));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double wide = reporter.cpu["WideTable"];
    const double plain = reporter.cpu["PlainTextStream"];
    // If a filter left the baseline out, its figure is 0 and no ratio is printed.
    if (plain > 0)
        std::printf("Wide table of %d measurements: %.1f ms CPU; the same cells through a text stream %.1f ms; "
                    "ratio %.1f (goal <= %.0f)\n",
                    Blocks * MeasurementsPerBlock, wide, plain, wide / plain, RatioGoal);
    benchmark::Shutdown();
    return 0;
}
