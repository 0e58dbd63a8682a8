#pragma once

#include "link/pv/PvModule.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// The private PV module catalogue: a workbook whose first sheet holds a header
// row and one module per row, columns 1 to 18. Rows whose Pmax, Umpp, Impp, Uoc
// or Isc is out of range are refused; out-of-range or empty NOCT, alfa, beta,
// gamma and Rs take their defaults.

// One sheet cell as read: none for an empty cell, a number, or a text.
using CatalogueCell = std::optional<QVariant>;
// Cell (row, column), both counted from 1.
using CatalogueCellReader = std::function<CatalogueCell(int row, int column)>;

struct CatalogueResult
{
    PvModuleList modules;       // accepted rows, in sheet order
    int refused = 0;
    // A numeric column held a text that is no number: reading stopped there.
    std::optional<std::pair<int, int>> unreadableCell;
};

// Reads the data rows 2 .. lastRow.
CatalogueResult ReadCatalogueRows(int lastRow, const CatalogueCellReader &cell);

// The number formatting of the catalogue: `precision` significant digits and
// `decimals` decimals, exponent form ("2.00E+003") when the integer part has
// more digits than `precision`; "," never appears.
QString FixedNumberText(double value, int precision, int decimals);

enum class CatalogueFileStatus { Read, Missing, Unreadable };

// Reads the first worksheet of an .xls workbook (BIFF) with freexl.
CatalogueFileStatus ReadCatalogueFile(const QString &path, CatalogueResult &result);
