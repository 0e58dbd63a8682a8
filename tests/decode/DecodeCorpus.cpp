#include "decode/DecodeCorpus.h"

#include "results/decode/DecodeResultRecord.h"

#include <gtest/gtest.h>

#include <map>

namespace {

std::map<QString, RecordViewFn> &views()
{
    static std::map<QString, RecordViewFn> map;
    return map;
}

// The units of the code's record right after its code field, before any data field.
QStringList defaultUnits(const QString &code)
{
    TResultsContext context;
    DecodeResultRecord(context, "F;" + code + ';', 1, nullptr);
    QStringList units;
    for (const auto &[name, pair] : views().at(code)(context.ResultsData).pairs)
        units << pair->Unit;
    return units;
}

QString codeOf(const QString &line)
{
    return line.section(u';', 1, 1);
}

}

void AddRecordView(std::initializer_list<const char *> codes, const RecordViewFn &view)
{
    for (const char *code : codes)
        views()[QString::fromLatin1(code)] = view;
}

QString DescribeRecord(TResultsData &data, const QString &code)
{
    const auto it = views().find(code);
    if (it == views().end())
        return "no record shape for code " + code;
    const RecordView view = it->second(data);
    const QStringList defaults = defaultUnits(code);
    QStringList parts;
    for (const auto &[name, byte] : view.bytes)
        parts << name + '=' + QString::number(*byte);
    for (size_t i = 0; i < view.pairs.size(); ++i) {
        const auto &[name, pair] = view.pairs[i];
        if (!pair->Value.isEmpty())
            parts << name + '=' + pair->Value + (pair->Unit.isEmpty() ? QString() : ' ' + pair->Unit);
        else if (i < size_t(defaults.size()) && pair->Unit != defaults[i])
            parts << name + "= " + pair->Unit;
    }
    for (const auto &[name, text] : view.texts)
        if (!text->isEmpty())
            parts << name + '=' + *text;
    return parts.join(" | ");
}

QString DecodeAndDescribe(const CorpusCase &c, bool &corrupt)
{
    TResultsContext context;
    context.VariantName = c.variant;
    for (const QString &line : c.before)
        DecodeResultRecord(context, line, c.protVer, nullptr);
    context.DataCorrupt = 0;
    DecodeResultRecord(context, c.line, c.protVer, nullptr);
    corrupt = context.DataCorrupt != 0;
    EXPECT_EQ(context.ResultsData.Code.toStdString(), codeOf(c.line).toStdString()) << "Code after the line";
    return DescribeRecord(context.ResultsData, codeOf(c.line));
}

void ExpectCorpus(const std::vector<CorpusCase> &cases)
{
    for (const CorpusCase &c : cases) {
        SCOPED_TRACE(("line " + c.line + (c.before.isEmpty() ? QString() : " after " + c.before.join(" "))).toStdString());
        bool corrupt = false;
        EXPECT_EQ(DecodeAndDescribe(c, corrupt).toStdString(), c.expected.toStdString());
        EXPECT_EQ(corrupt, c.corrupt) << "DataCorrupt";
    }
}
