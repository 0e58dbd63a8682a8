// The decoder reuses the texts of a record from line to line. A copy of the
// decoded results taken after one line (as the results table and the exports
// keep them) must still read the same after every later line.

#include "common/StructItem.h"
#include "results/decode/DecodeResultRecord.h"
#include "results/decode/RecordNames.h"
#include "support/DecodeCorpusFile.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

QStringList RecordTexts(TResultsData &data, const QString &code)
{
    QStringList texts;
    const RecordNameTable::ViewFn *view = RecordNames().find(code);
    if (!view)
        return texts;
    const RecordView fields = (*view)(data);
    for (const auto &[name, pair] : fields.pairs)
        texts << name + '=' + pair->Value + '|' + pair->Unit;
    for (const auto &[name, text] : fields.texts)
        texts << name + '=' + *text;
    return texts;
}

}

TEST(DecodedCopy, KeepsItsTextsWhileLaterLinesDecode)
{
    const QList<CorpusEntry> corpus = ReadCorpusFile(DecodeCorpusPath(TestEnvironment::fixturesFolder()));
    ASSERT_FALSE(corpus.isEmpty());

    TResultsContext context;
    TStructItemData item;
    // Each line is decoded twice over: the second time its record's texts are reused.
    for (qsizetype i = 0; i + 1 < corpus.size() * 2; ++i) {
        const CorpusEntry &entry = corpus[i % corpus.size()];
        context.VariantName = entry.variant;
        DecodeResultRecord(context, entry.line, entry.protVer, &item);
        const QString code = context.ResultsData.Code;
        TResultsData copy = context.ResultsData;
        const QStringList before = RecordTexts(copy, code);
        const QStringList decoded = RecordTexts(context.ResultsData, code);
        ASSERT_EQ(before, decoded);

        const CorpusEntry &next = corpus[(i + 1) % corpus.size()];
        context.VariantName = next.variant;
        DecodeResultRecord(context, next.line, next.protVer, &item);
        DecodeResultRecord(context, entry.line, entry.protVer, &item);  // the same record again
        EXPECT_EQ(RecordTexts(copy, code), before) << "after " << next.line.toStdString();
    }
}
