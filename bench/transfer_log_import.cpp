// Importing a transfer log of 10,000 result records (one Object, 1,000 fuses,
// ten results each, with name, date and stored lines, one of them an inspection
// line that the import splits into eight). Measured: the conversion the Import
// command runs (reading the log, converting it, writing the temporary document)
// and the whole command (with reading the document into its window). The
// baseline reads the same log and splits it into lines and fields.
#include "BenchSupport.h"
#include "ProgramBenchSupport.h"
#include "document/ChildForm.h"
#include "document/DocumentHost.h"
#include "document/ImportCommand.h"
#include "document/TransferLogImport.h"
#include "results/markup/MarkupParser.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int Fuses = 1000;
constexpr int ResultsPerFuse = 10;
constexpr double ConversionRatioGoal = 10;
constexpr double CommandRatioGoal = 20;  // as for opening a document of the same size

// The program's host as far as the import uses it: name rows read by the result mark-up.
class BenchHost : public DocumentHost
{
public:
    QString nameRowText(const QString &row) const override { return NameRowText(row); }
};

QByteArray GeneratedLog()
{
    QString text = QStringLiteral(">>MWH<<\r\n01.22\r\n02.Tester\r\n03.MI3000\r\n07.12345678\r\n>>>SER\r\n>>MST<<\r\n");
    auto record = [&text](int id, int parent, int previous, const QString &name, int type) {
        text += QStringLiteral("%1\r\n%2\r\n%3\r\n%4\r\n%5\r\n>+<\r\n")
                    .arg(id, 4, 16, QLatin1Char('0'))
                    .arg(parent < 0 ? QStringLiteral("FFFF") : QString::number(parent, 16))
                    .arg(previous < 0 ? QStringLiteral("FFFF") : QString::number(previous, 16))
                    .arg(name)
                    .arg(type, 2, 16, QLatin1Char('0'));
    };
    record(1, -1, -1, QStringLiteral("Object1"), 1);
    for (int f = 0; f < Fuses; ++f)
        record(f + 2, 1, f == 0 ? -1 : f + 1, QStringLiteral("Fuse%1").arg(f + 1), 5);
    text += QStringLiteral(">>>SER\r\n>>MRA<<\r\n");
    for (int f = 0; f < Fuses; ++f) {
        for (int r = 0; r < ResultsPerFuse; ++r) {
            text += QStringLiteral("#%1\r\n").arg(f + 2, 4, 16, QLatin1Char('0'));
            text += QStringLiteral("X#PNISO %1\r\nD05.03.2009  14:22:10\r\n").arg(r + 1);
            text += QStringLiteral("F;2;1;1;500;V;%1;MOhm;\r\n").arg(100 + (f + r) % 900);
            if (r == 0)
                text += QStringLiteral("F;30;0;0;1111111222222233344555555555556666677777881;\r\n");
            else
                text += QStringLiteral("F;3;1;2;0.%1;Ohm;\r\n").arg(10 + r);
            text += QStringLiteral("A;status;\r\n>-<\r\n>+<\r\n");
        }
    }
    text += QStringLiteral(">P---<\r\n");
    return text.toLatin1();
}

struct Fixture
{
    QTemporaryDir dir;
    QString log;

    Fixture()
    {
        log = BenchSupport::writeFile(dir.filePath(QStringLiteral("Large.QKV")), GeneratedLog());
    }
};

Fixture &SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

void ConvertTransferLog(benchmark::State &state)
{
    const QString temporary = SharedFixture().dir.filePath(QStringLiteral("#Import#"));
    for (auto _ : state) {
        QFile document(temporary);
        document.open(QIODevice::WriteOnly | QIODevice::Truncate);
        const TransferLog::ImportResult result = TransferLog::importFile(SharedFixture().log, document, NameRowText);
        document.close();
        if (!result.logRead || !result.documentWritten) {
            std::fprintf(stderr, "the conversion failed\n");
            std::exit(1);
        }
    }
}

void ImportCommandWithReading(benchmark::State &state)
{
    for (auto _ : state) {
        TfrmChildForm *window = ImportCommand::ImportAccept(SharedFixture().log, ImportCommand::Origin::ImportAction);
        QApplication::processEvents();
        state.PauseTiming();
        if (!window || window->document().tlTreeList.count() < Fuses * ResultsPerFuse) {
            std::fprintf(stderr, "the import did not open its document\n");
            std::exit(1);
        }
        delete window;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void ReadAndSplitLines(benchmark::State &state)
{
    BenchSupport::readAndSplitLines(state, SharedFixture().log);
}

void PrintRatio(const RatioReporter &reporter, const char *label, const std::string &name, double goal)
{
    const std::string baseline = "ReadAndSplitLines";
    if (!reporter.cpu.count(name) || !reporter.cpu.count(baseline) || reporter.cpu.at(baseline) <= 0)
        return;
    std::printf("%s: %.1f ms CPU; ratio %.1f (goal <= %.0f)\n", label, reporter.cpu.at(name),
                reporter.cpu.at(name) / reporter.cpu.at(baseline), goal);
}

}

// Each is measured nine times, the repetitions of all three taking turns; the
// ratios are of the medians, so a passing change in the machine's load falls
// on the program and the baseline alike.
constexpr int Repetitions = 9;
BENCHMARK(ConvertTransferLog)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Repetitions(Repetitions);
BENCHMARK(ImportCommandWithReading)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3)->Repetitions(Repetitions);
BENCHMARK(ReadAndSplitLines)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Repetitions(Repetitions);

int main(int argc, char **argv)
{
    BenchSupport::prepareEnvironment();
    QApplication app(argc, argv);
    BenchSupport::useSourceResources();
    BenchSupport::InstalledResultServices services;
    BenchHost host;
    SetDocumentHost(&host);

    RatioReporter reporter;
    BenchSupport::runInterleaved(argc, argv, reporter);
    std::printf("Transfer log of %d result records; baseline: reading and splitting its lines and fields, %.1f ms CPU\n",
                Fuses * ResultsPerFuse, reporter.cpu["ReadAndSplitLines"]);
    PrintRatio(reporter, "Conversion (ImportTransferLog)", "ConvertTransferLog", ConversionRatioGoal);
    PrintRatio(reporter, "Import command with reading into the window", "ImportCommandWithReading", CommandRatioGoal);
    SetDocumentHost(nullptr);
    return 0;
}
