/*
 * Runs golden cases through RowsFromLines, earlier lines first, so a comparison covers all rows
 * the shared item has gathered, not just those of the last line.
 */
#include "results/rows/RowCases.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

LinesDocument WideTable()
{
    LinesDocument document;
    document.wrap.panelWidth = 4000;
    return document;
}

void ExpectRowLines(const std::vector<RowLinesCase> &cases)
{
    for (const RowLinesCase &c : cases)
        EXPECT_EQ(RowsFromLines(c.earlier + QStringList{c.line}, c.document), c.rows)
            << c.line.toStdString() << (c.document.variant.isEmpty() ? "" : " variant ")
            << c.document.variant.toStdString();
}
