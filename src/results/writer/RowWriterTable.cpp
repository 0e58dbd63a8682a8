#include "results/writer/RowWriterTable.h"

QList<std::pair<QString, RowWriter>> BuiltInRowWriters()
{
    QList<std::pair<QString, RowWriter>> table;
    // Each family appends its entries: table.append({"80", WriteMicroOhmRows}); ...
    return table;
}
