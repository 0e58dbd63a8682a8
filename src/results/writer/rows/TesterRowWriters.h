#pragma once

#include "results/writer/WriteResultMarkup.h"

#include <QList>
#include <QString>

#include <utility>

// The row writers of the insulation tester, the machine tester, the micro-ohm,
// power and PV instruments and the installation testers' voltage, insulation,
// continuity and impedance records: one list of (function code, writer) per
// record family; alias codes share one writer.
using RowWriterEntries = QList<std::pair<QString, RowWriter>>;

RowWriterEntries InsulationTesterRowWriters();  // 201, 202, 204, 206, 207
RowWriterEntries MachineTesterRowWriters();     // 301 to 305
RowWriterEntries MicroOhmRowWriters();          // 80, 81, 71, 72
RowWriterEntries PowerRowWriters();             // 65
RowWriterEntries SolarRowWriters();             // 66
RowWriterEntries InsulationRowWriters();        // 2, 102, 18, 55, 116
RowWriterEntries VoltageRowWriters();           // 1, 101, 51; 9, 109, 58; 13, 113
RowWriterEntries ContinuityRowWriters();        // 3, 103, 56
RowWriterEntries LineImpedanceRowWriters();     // 4, 52, 104
RowWriterEntries LoopImpedanceRowWriters();     // 5, 53, 105
