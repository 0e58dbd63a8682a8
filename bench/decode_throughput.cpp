// Decoding throughput: the stored lines of the decoding corpus
// (tests/fixtures/decode/corpus.txt) repeated to one million lines, decoded
// in order in one document context as a document's lines are. The baseline
// only cuts the same lines into their fields, as the decoder does first; the
// program prints decoding time over cutting time against its goal. The ratio
// uses processor time, which other programs on a busy machine disturb less.
#include "common/LangText.h"
#include "common/StructItem.h"
#include "results/decode/DecodeResultRecord.h"
#include "results/decode/StoredLineFields.h"
#include "support/DecodeCorpusFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int Lines = 1'000'000;
constexpr double RatioGoal = 3.0;

const std::vector<CorpusEntry> &RepeatedCorpus()
{
    static const std::vector<CorpusEntry> lines = [] {
        const QList<CorpusEntry> corpus =
            ReadCorpusFile(DecodeCorpusPath(QStringLiteral(KALIVANT_SOURCE_DIR "/tests/fixtures")));
        std::vector<CorpusEntry> repeated;
        if (corpus.isEmpty())
            return repeated;
        repeated.reserve(Lines);
        while (repeated.size() < size_t(Lines))
            repeated.push_back(corpus[qsizetype(repeated.size() % size_t(corpus.size()))]);
        return repeated;
    }();
    return lines;
}

void CountLines(benchmark::State &state, size_t lines)
{
    state.counters["lines_per_second"] =
        benchmark::Counter(double(lines) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_DecodeCorpusLines(benchmark::State &state)
{
    SetLanguageFile(QStringLiteral(KALIVANT_SOURCE_DIR "/resources/English.ini"));
    const std::vector<CorpusEntry> &lines = RepeatedCorpus();
    if (lines.empty()) {
        state.SkipWithError("decoding corpus file not found");
        return;
    }
    for (auto _ : state) {
        TResultsContext context;
        TStructItemData item;
        for (const CorpusEntry &entry : lines) {
            context.VariantName = entry.variant;
            DecodeResultRecord(context, entry.line, entry.protVer, &item);
        }
        benchmark::DoNotOptimize(context.ResultsData.Code);
    }
    CountLines(state, lines.size());
}

void BM_SplitCorpusLines(benchmark::State &state)
{
    const std::vector<CorpusEntry> &lines = RepeatedCorpus();
    if (lines.empty()) {
        state.SkipWithError("decoding corpus file not found");
        return;
    }
    for (auto _ : state) {
        for (const CorpusEntry &entry : lines) {
            StoredLineFields parts = SplitStoredLine(entry.line);
            benchmark::DoNotOptimize(parts);
        }
    }
    CountLines(state, lines.size());
}

// Keeps the median processor time per iteration of each benchmark for the ratio line.
class RecordingReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || run.iterations <= 0 || (run.run_type == Run::RT_Aggregate && !median))
                continue;
            seconds[run.run_name.function_name] = run.cpu_accumulated_time / double(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}

BENCHMARK(BM_DecodeCorpusLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly();
BENCHMARK(BM_SplitCorpusLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly();

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto decode = reporter.seconds.find("BM_DecodeCorpusLines");
    const auto split = reporter.seconds.find("BM_SplitCorpusLines");
    if (decode == reporter.seconds.end() || split == reporter.seconds.end() || split->second <= 0)
        return 0;  // a filter left one of the pair out
    std::printf("processor time: decoding %.0f lines/s, cutting into fields %.0f lines/s\n", Lines / decode->second,
                Lines / split->second);
    std::printf("ratio %.1f (goal <= %.0f)\n", decode->second / split->second, RatioGoal);
    return 0;
}
