#pragma once

#include <QString>
#include <QStringList>

class StructureDocument;
struct TStructItemData;

// The function code of a stored result line: the text between "F;" and the
// next ";" (empty when the line is no result line).
QString StoredLineCode(const QString &line);

// The rows of an item that are not made from its stored result lines and so
// survive a regeneration: name rows, raw date and summary rows ("D", "A")
// and date rows (unless the item's first result writes its own date row).
QStringList RowsKeptOnRegeneration(const TStructItemData &item);

// Writes an item's result rows again from its stored result lines: keeps the
// rows above, decodes every stored line beginning with "F" and appends its
// rows, then recounts the item's blocks. No row is doubled.
void RegenerateResultRows(StructureDocument &document, TStructItemData &item);
