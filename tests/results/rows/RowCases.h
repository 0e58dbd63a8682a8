#pragma once

#include "results/rows/RowsFromLines.h"

#include <QString>
#include <QStringList>

#include <vector>

// One golden case of the row writers: a stored line of a result item, the
// document it is read in, and every row the item then holds. Earlier lines of
// the same item are read first; their rows are part of the expected rows.
struct RowLinesCase
{
    QString line;
    QStringList rows;
    LinesDocument document = {};
    QStringList earlier = {};
};

// A results table wide enough for every inspection text and title on one line.
LinesDocument WideTable();

// Checks every case; a failure names the line of the case.
void ExpectRowLines(const std::vector<RowLinesCase> &cases);
