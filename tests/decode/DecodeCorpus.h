#pragma once

#include "common/results/ResultsData.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

// A table-driven corpus of stored result lines: each case decodes its lines
// in a fresh document context and compares a one-line description of the
// record that belongs to the code with the expected text.
//
// The description lists every byte of the record ("Status=5"), then every
// value pair with a value ("Idn=30 mA": value, blank, unit) and every plain
// text that is not empty ("RcdType=AC"), in declaration order, separated by
// " | ". A pair without a value is listed ("Z1= k#S258") only when its unit
// differs from the code's default units, so a prefix that lands in the wrong
// unit shows up too.
struct CorpusCase
{
    QString line;               // the line under test
    QString expected;           // description of the record after it
    bool corrupt = false;       // expected DataCorrupt after the line
    QStringList before = {};    // lines decoded first in the same document (their flag is dropped)
    int protVer = 1;
    QString variant = {};       // market variant of the document's instrument
};

// Checks every case of a table; a failure names the line.
void ExpectCorpus(const std::vector<CorpusCase> &cases);

// Decodes the case and describes the record of the line's code. DataCorrupt
// after the line (only) is returned in corrupt.
QString DecodeAndDescribe(const CorpusCase &c, bool &corrupt);

// The description of the record that belongs to code (e.g. "105") in data.
QString DescribeRecord(TResultsData &data, const QString &code);

// --- record shapes: the names the description uses ---------------------------

// A record's field names as pointers into one record.
struct RecordView
{
    std::vector<std::pair<QString, std::uint8_t *>> bytes;
    std::vector<std::pair<QString, TResultValue *>> pairs;
    std::vector<std::pair<QString, QString *>> texts;
};
using RecordViewFn = std::function<RecordView(TResultsData &)>;

// Names of a record's bytes, of its value pairs in valuePairs() order and of
// its plain texts in texts() order.
template <class R>
struct RecordShape
{
    std::vector<std::pair<const char *, std::uint8_t R::*>> bytes;
    std::vector<const char *> pairs;
    std::vector<const char *> texts;
};

// Makes the description of codes use the shape; each corpus file registers
// the shapes of its records with a namespace-scope
//   const bool shapes = AddRecordShape({"5", "105"}, &TResultsData::Funct_ZLOOP, RecordShape<TFunct_ZLOOP>{...});
void AddRecordView(std::initializer_list<const char *> codes, const RecordViewFn &view);

template <class R>
bool AddRecordShape(std::initializer_list<const char *> codes, R TResultsData::*record, RecordShape<R> shape)
{
    AddRecordView(codes, [record, shape](TResultsData &data) {
        R &r = data.*record;
        RecordView view;
        for (const auto &[name, byte] : shape.bytes)
            view.bytes.emplace_back(QString::fromLatin1(name), &(r.*byte));
        const ValuePairList pairs = r.valuePairs();
        const TextFieldList texts = r.texts();
        for (size_t i = 0; i < pairs.size(); ++i)
            view.pairs.emplace_back(i < shape.pairs.size() ? QString::fromLatin1(shape.pairs[i]) : "?", pairs[i]);
        for (size_t i = 0; i < texts.size(); ++i)
            view.texts.emplace_back(i < shape.texts.size() ? QString::fromLatin1(shape.texts[i]) : "?", texts[i]);
        return view;
    });
    return true;
}
