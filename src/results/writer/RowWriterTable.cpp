#include "results/writer/RowWriterTable.h"

#include "results/writer/rows/TesterRowWriters.h"

QList<std::pair<QString, RowWriter>> BuiltInRowWriters()
{
    QList<std::pair<QString, RowWriter>> table;
    // Each family appends its entries: table.append({"80", WriteMicroOhmRows}); ...
    table.append(InsulationTesterRowWriters());
    table.append(MachineTesterRowWriters());
    table.append(MicroOhmRowWriters());
    table.append(PowerRowWriters());
    table.append(SolarRowWriters());
    table.append(InsulationRowWriters());
    table.append(VoltageRowWriters());
    table.append(ContinuityRowWriters());
    table.append(LineImpedanceRowWriters());
    table.append(LoopImpedanceRowWriters());
    return table;
}
