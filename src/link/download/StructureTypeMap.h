#pragma once

#include <QString>

// The instrument numbers its structure types differently from the program's
// item types (TStructItemType); these are the two directions of one table.

// The item type as decimal text; "22" (undefined) for a number without a row.
QString InstrTypeToItemType(int instrType);

// Sets `number` to the instrument's type number as decimal text; an item type
// without a row leaves `number` as it was.
void ItemTypeToInstrType(int itemType, QString &number);
