// What a row writer can see after a line: the record of the line's code holds
// nothing of any earlier line. For every code, each line of the decoding
// corpus (of every code, so also full lines of the same code and of other
// codes that write the same record) is followed by a line of the code with
// no fields; the record must then read exactly as after that line alone.
// The corpus has no power lines with harmonics or samples; two are added.

#include "common/StructItem.h"
#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeResultRecord.h"
#include "results/decode/RecordNames.h"
#include "support/DecodeCorpusFile.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Every value with its unit, every plain text and the status byte of the
// record of code, as "name=text"; for the power record also its lists.
QStringList VisibleFields(TResultsData &data, const QString &code)
{
    const RecordView view = (*RecordNames().find(code))(data);
    QStringList fields;
    for (const auto &[name, byte] : view.bytes)
        if (name == "Status")
            fields << name + '=' + QString::number(*byte);
    for (const auto &[name, pair] : view.pairs)
        fields << name + '=' + pair->Value + '|' + pair->Unit;
    for (const auto &[name, text] : view.texts)
        fields << name + '=' + *text;
    if (code == "65")
        fields << QStringLiteral("harmonics=%1 scope=%2")
                      .arg(data.Funct_POWER.Harmonics.size())
                      .arg(data.Funct_POWER.Scope.size());
    return fields;
}

QStringList FieldsAfter(const CorpusEntry *before, const QString &code)
{
    TResultsContext context;
    TStructItemData item;
    if (before) {
        context.VariantName = before->variant;
        DecodeResultRecord(context, before->line, before->protVer, &item);
    }
    DecodeResultRecord(context, "F;" + code + ';', 1, &item);
    EXPECT_EQ(context.ResultsData.Code, code);
    return VisibleFields(context.ResultsData, code);
}

std::vector<std::string> DecodedCodes()
{
    QStringList codes = DecodeRegistry().codes();
    std::sort(codes.begin(), codes.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    std::vector<std::string> names;
    for (const QString &code : codes)
        names.push_back(code.toStdString());
    return names;
}

class ResetBetweenLines : public testing::TestWithParam<std::string>
{
};

}

TEST_P(ResetBetweenLines, NoFieldOfAnEarlierLineShows)
{
    const QString code = QString::fromStdString(GetParam());
    QList<CorpusEntry> corpus = ReadCorpusFile(DecodeCorpusPath(TestEnvironment::fixturesFolder()));
    ASSERT_FALSE(corpus.isEmpty());
    corpus.append({1, {}, "F;65;3;1;3.1;0.5;3;230;2.5;1.1m;5.0;0.2;0.1k;"});
    corpus.append({1, {}, "F;65;6;2;230;5.0;2;325;-325;7.1;-7.1;"});

    const QStringList reset = FieldsAfter(nullptr, code);
    bool sameCodeSeen = false;
    for (const CorpusEntry &before : corpus) {
        sameCodeSeen = sameCodeSeen || before.line.section(u';', 1, 1) == code;
        const QStringList fields = FieldsAfter(&before, code);
        QStringList shown;
        for (qsizetype i = 0; i < fields.size(); ++i)
            if (fields[i] != reset[i])
                shown << fields[i];
        EXPECT_TRUE(shown.isEmpty()) << "after " << before.line.toStdString() << ": "
                                     << shown.join(", ").toStdString();
    }
    EXPECT_TRUE(sameCodeSeen) << "the corpus has no full line of this code";
}

INSTANTIATE_TEST_SUITE_P(EveryCode, ResetBetweenLines, testing::ValuesIn(DecodedCodes()),
                         [](const testing::TestParamInfo<std::string> &info) { return "Code" + info.param; });
