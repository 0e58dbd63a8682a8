// Opening a large document: 10,000 measurement items with 50,000 stored
// lines, against reading and splitting the same file's lines as a baseline.
#include "document/DocumentReader.h"
#include "document/StructureDocument.h"
#include "platform/CodePage.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int Fuses = 1000;
constexpr int ResultsPerFuse = 10;
constexpr int LinesPerResult = 5;

QByteArray GeneratedDocument()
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
    for (int f = 0; f < Fuses; ++f) {
        const int fuse = ++id;
        block(fuse, object, previousFuse, QStringLiteral("Fuse%1").arg(f + 1), 5);
        text += QStringLiteral("----------%1\r\n").arg(fuse);
        previousFuse = fuse;
        int previousResult = -1;
        for (int r = 0; r < ResultsPerFuse; ++r) {
            const int result = ++id;
            block(result, fuse, previousResult, QStringLiteral("ISO %1").arg(r + 1), 23);
            text += QStringLiteral("ResText: X#PD05.03.2009  14:22:10\r\n");
            for (int l = 0; l < LinesPerResult; ++l)
                text += QStringLiteral("FP_String: F;2;1;5;500;V;%1;MOhm;\r\n").arg(100 + l);
            text += QStringLiteral("----------%1\r\n").arg(result);
            previousResult = result;
        }
    }
    return text.toLatin1();
}

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    Fixture()
    {
        path = dir.filePath(QStringLiteral("Large.TVX"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(GeneratedDocument());
    }
};

Fixture &SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

void OpenDocument(benchmark::State &state)
{
    for (auto _ : state) {
        StructureDocument document;
        const DocumentReadResult result = DocumentReader::readFile(document, SharedFixture().path);
        benchmark::DoNotOptimize(result.ok);
    }
}

void ReadAndSplitLines(benchmark::State &state)
{
    for (auto _ : state) {
        QFile file(SharedFixture().path);
        file.open(QIODevice::ReadOnly);
        const QString text = CodePage::decode(file.readAll());
        const QList<QStringView> lines = QStringView(text).split(QStringLiteral("\r\n"));
        benchmark::DoNotOptimize(lines.size());
    }
}

// Keeps the mean time of each benchmark for the ratio printed at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}

BENCHMARK(OpenDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndSplitLines)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double open = reporter.times["OpenDocument"];
    const double baseline = reporter.times["ReadAndSplitLines"];
    if (open > 0 && baseline > 0)
        std::printf("Opening %d items (%d stored lines): %.1f ms; reading and splitting the lines: %.1f ms; ratio %.1f\n",
                    Fuses * ResultsPerFuse, Fuses * ResultsPerFuse * LinesPerResult, open, baseline, open / baseline);
    benchmark::Shutdown();
    return 0;
}
