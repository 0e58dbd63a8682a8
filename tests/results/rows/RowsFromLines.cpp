/*
 * Replays several stored lines into one result item and returns the rows gathered from all of
 * them, using the language file, variant, protocol version and wrapping of the given document.
 */
#include "results/rows/RowsFromLines.h"

#include "common/LangText.h"
#include "common/StructItem.h"
#include "common/results/ResultsData.h"
#include "results/decode/DecodeResultRecord.h"
#include "results/writer/WriteResultMarkup.h"
#include "support/TestEnvironment.h"

#include <QDir>

QStringList RowsFromLines(const QStringList &lines, const LinesDocument &document)
{
    SetLanguageFile(document.languageFile.isEmpty()
                        ? QDir(TestEnvironment::fixturesFolder()).absoluteFilePath("../../resources/English.ini")
                        : document.languageFile);
    TResultsContext context;
    context.VariantName = document.variant;
    TStructItemData item;
    item.Type = itResult;
    item.FP_String = lines;
    // Rows are written straight after each decode, because the next line is decoded into the same
    // context. The item outlives the loop, so its rows add up.
    for (const QString &line : lines) {
        DecodeResultRecord(context, line, document.protVer, &item);
        WriteResultMarkup(context, item, document.wrap);
    }
    return item.ResText;
}
