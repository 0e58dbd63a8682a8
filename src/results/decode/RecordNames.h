#pragma once

#include "common/results/ResultsData.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

// A record's fields by name, as pointers into one TResultsData.
struct RecordView
{
    std::vector<std::pair<QString, std::uint8_t *>> bytes;
    std::vector<std::pair<QString, TResultValue *>> pairs;
    std::vector<std::pair<QString, QString *>> texts;
};

// Names of a record's bytes, of its value pairs in valuePairs() order and of
// its plain texts in texts() order.
template <class R>
struct RecordShape
{
    std::vector<std::pair<const char *, std::uint8_t R::*>> bytes;
    std::vector<const char *> pairs;
    std::vector<const char *> texts;
};

// The field names of the record that belongs to each function code, for
// describing a decoded result (reviewing tools, bug reports, the decoding
// corpus). Filled once by the name registration functions below.
class RecordNameTable
{
public:
    using ViewFn = std::function<RecordView(TResultsData &)>;

    template <class R>
    void add(std::initializer_list<const char *> codes, R TResultsData::*record, RecordShape<R> shape)
    {
        addView(codes, [record, shape](TResultsData &data) {
            R &r = data.*record;
            RecordView view;
            for (const auto &[name, byte] : shape.bytes)
                view.bytes.emplace_back(QString::fromLatin1(name), &(r.*byte));
            const ValuePairList pairs = r.valuePairs();
            const TextFieldList texts = r.texts();
            for (size_t i = 0; i < pairs.size(); ++i)
                view.pairs.emplace_back(nameAt(shape.pairs, i), pairs[i]);
            for (size_t i = 0; i < texts.size(); ++i)
                view.texts.emplace_back(nameAt(shape.texts, i), texts[i]);
            return view;
        });
    }

    // The named fields of the record of code in data, or null for a code without names.
    const ViewFn *find(const QString &code) const;
    QStringList codes() const { return views_.keys(); }

private:
    void addView(std::initializer_list<const char *> codes, const ViewFn &view);
    static QString nameAt(const std::vector<const char *> &names, size_t i)
    {
        return i < names.size() ? QString::fromLatin1(names[i]) : QStringLiteral("?");
    }

    QHash<QString, ViewFn> views_;
};

// Registration by family; a static library drops files nobody refers to, so
// RecordNames calls each by name.
void AddFrameRecordNames(RecordNameTable &table);
void AddInstallationRecordNames(RecordNameTable &table);
void AddInspectionRecordNames(RecordNameTable &table);

// The table of all families, built on first use.
const RecordNameTable &RecordNames();
