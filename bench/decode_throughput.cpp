// Decoding throughput: the stored lines of the decoding corpus
// (tests/fixtures/decode/corpus.txt) repeated to one million lines, decoded
// in order in one document context as a document's lines are.
#include "common/LangText.h"
#include "common/StructItem.h"
#include "results/decode/DecodeResultRecord.h"
#include "support/DecodeCorpusFile.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int Lines = 1'000'000;

std::vector<CorpusEntry> RepeatedCorpus()
{
    const QList<CorpusEntry> corpus = ReadCorpusFile(DecodeCorpusPath(QStringLiteral(KALIVANT_SOURCE_DIR "/tests/fixtures")));
    std::vector<CorpusEntry> lines;
    if (corpus.isEmpty())
        return lines;
    lines.reserve(Lines);
    while (lines.size() < size_t(Lines))
        lines.push_back(corpus[qsizetype(lines.size() % size_t(corpus.size()))]);
    return lines;
}

void BM_DecodeCorpusLines(benchmark::State &state)
{
    SetLanguageFile(QStringLiteral(KALIVANT_SOURCE_DIR "/resources/English.ini"));
    const std::vector<CorpusEntry> lines = RepeatedCorpus();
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
    state.counters["lines_per_second"] =
        benchmark::Counter(double(lines.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
}

}

BENCHMARK(BM_DecodeCorpusLines)->Unit(benchmark::kMillisecond)->UseRealTime();
