/*
 * Joins the record families' entry lists into one list of function codes and writers. The code
 * lookup in WriteResultMarkup.cpp fills its hash from this list on first use, so a family that is
 * not appended here contributes no built-in writers.
 */
#include "results/writer/RowWriterTable.h"

#include "results/writer/rows/InstallationRowWriters.h"
#include "results/writer/rows/TesterRowWriters.h"

QList<std::pair<QString, RowWriter>> BuiltInRowWriters()
{
    QList<std::pair<QString, RowWriter>> table;
    // Each family appends its entries: table.append({"80", WriteMicroOhmRows}); ...
    table.append(RcdRowWriters());
    table.append(EarthRowWriters());
    table.append(MonitorLeakageRowWriters());
    table.append(EarthContinuityRowWriters());
    table.append(RingContactRowWriters());
    table.append(UIfRowWriters());
    table.append(PolarityLoopRowWriters());
    table.append(SingleTestRowWriters());
    table.append(VisualRowWriters());
    table.append(ScheduleRowWriters());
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
    // The hash keeps the last entry inserted for a code, so the order above matters only where two
    // families list the same code.
    return table;
}
