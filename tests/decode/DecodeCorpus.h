#pragma once

#include "common/results/ResultsData.h"

#include <QString>
#include <QStringList>

#include <vector>

// A table-driven corpus of stored result lines: each case decodes its lines
// in a fresh document context and compares a one-line description of the
// record that belongs to the code with the expected text: the record's named
// fields (DescribeRecordFields) as "name=text", separated by " | ", e.g.
// "Status=5 | System=1 | Idn=30 mA | RcdType=AC".
//
// Every line a case decodes must also stand in the shared corpus file
// tests/fixtures/decode/corpus.txt, which the decoding benchmark and the
// decoder fuzzer read. After adding cases, refresh it by running the suite
// once with KALIVANT_WRITE_DECODE_CORPUS=1, which appends the missing lines.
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
