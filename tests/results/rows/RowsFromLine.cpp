/*
 * Takes one stored line through decoding and mark-up writing with a fresh context and item, and
 * compares the rows as joined text so that a mismatch can be read row by row.
 */
#include "results/rows/RowsFromLine.h"

#include "common/LangText.h"
#include "common/StructItem.h"
#include "common/results/ResultsData.h"
#include "results/decode/DecodeResultRecord.h"
#include "results/writer/CheckListWrap.h"
#include "results/writer/RowWriterTable.h"
#include "results/writer/WriteResultMarkup.h"
#include "support/TestEnvironment.h"

#include <QDir>

#include <gtest/gtest.h>

QStringList RowsFromLine(const QString &line, const QString &variant)
{
    // The language is global state that another test may have changed, so it is set on each call
    // and before the writer puts texts into rows.
    SetLanguageFile(QDir(TestEnvironment::fixturesFolder()).absoluteFilePath("../../resources/English.ini"));
    // Other tests may have put stand-in writers in place of the program's.
    for (const auto &[code, writer] : BuiltInRowWriters())
        RegisterRowWriter(code, writer);
    TResultsContext context;
    context.VariantName = variant;
    TStructItemData item;
    item.Type = itResult;
    item.FP_String = {line};
    // Decoding fills the context that the writer is then given, so these two calls cannot change
    // places.
    DecodeResultRecord(context, line, 1, &item);
    WriteResultMarkup(context, item, WrapGeometry());
    return item.ResText;
}

std::string RowsText(const QStringList &rows)
{
    return "\n" + rows.join(QLatin1Char('\n')).toStdString() + "\n";
}

void ExpectRows(const std::vector<RowsCase> &cases)
{
    for (const RowsCase &c : cases)
        EXPECT_EQ(RowsText(RowsFromLine(c.line, c.variant)), RowsText(c.rows))
            << "line " << c.line.toStdString() << (c.variant.isEmpty() ? "" : " variant " + c.variant.toStdString());
}
