#pragma once

#include "reports/protocols/ReportTables.h"

#include <QFont>
#include <QList>
#include <QStringList>

// Column widths of a printed report table: every column fits "W" plus the
// widest of its header lines and cells, so no text wraps; column 0 fits "W"
// plus the row count. `lines` is one more than the most lines of an upper
// header text.
struct TableColumnWidths
{
    QList<int> widths;
    int lines = 1;
};

// `rows` hold the texts of the printed columns 1..N-1 at their column index.
TableColumnWidths MeasureTableColumns(ReportTable table, const QFont &font, int rowTotal,
                                      const QList<QStringList> &rows);
