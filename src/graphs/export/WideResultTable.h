#pragma once

#include "common/results/ResultsData.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class QIODevice;
class StructTreeItem;
class StructureDocument;
struct TStructItemData;

// The wide result table of a document, the input of the PV analysis workbook:
// a header line, then one row per stored result line of every measurement item
// that the results table numbers (TableRow not 0), in tree order. A column is
// written only when at least one exported line carries its quantity (see
// WideColumns.h). Every cell is followed by the separator; "." in a row becomes
// ","; TAB, CR and LF inside a cell become a blank.
namespace WideResultTable {

using LineDecoder = std::function<void(TResultsContext &, const QString &line, qint32 protVer, TStructItemData *)>;

struct Options
{
    QString separator = QStringLiteral("\t");
    QString lineEnd = QStringLiteral("\r\n");
    // Number of measurement items the results table numbers: 0 leaves the file empty.
    int numberedItemCount = 0;
    // The stored-line decoder (the program's one unless a test puts another);
    // it gets no item: the items' PV curves are those decoded when the document was read.
    LineDecoder decode;
};

// Writes the table to an open device in the document's code page. Returns an
// empty text, or the device's error when a write failed (rows written before stay).
QString Write(StructureDocument &document, QIODevice &out, const Options &options);

// Creates (or truncates) the file and writes the table. Returns an empty text,
// or the reason the file could not be created or written.
QString WriteFile(StructureDocument &document, const QString &path, const Options &options);

// The path cell of an item: the names of its ancestors below the top-level
// item, outermost first, joined by "\".
QString AncestorPathText(const StructTreeItem *item);

}
