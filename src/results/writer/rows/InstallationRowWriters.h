#pragma once

#include "results/writer/WriteResultMarkup.h"

#include <QList>
#include <QString>

#include <utility>

// The row writers of the installation testers' measurement and inspection
// records, one list of (function code, writer) per record family.
using RowWriterEntries = QList<std::pair<QString, RowWriter>>;

RowWriterEntries RcdRowWriters();              // 6, 54, 106
RowWriterEntries EarthRowWriters();            // 8, 57, 73, 108
RowWriterEntries MonitorLeakageRowWriters();   // 14, 69, 114; 15, 68, 115
RowWriterEntries EarthContinuityRowWriters();  // 17
RowWriterEntries RingContactRowWriters();      // 25, 61, 63, 125; 27, 62, 127
RowWriterEntries UIfRowWriters();              // 67
RowWriterEntries PolarityLoopRowWriters();     // 19, 26, 20, 21, 29
RowWriterEntries SingleTestRowWriters();       // 28, 41, 33, 35, 40, 42, 64
RowWriterEntries VisualRowWriters();           // 16, 43
RowWriterEntries ScheduleRowWriters();         // 22-24, 30-32, 36-39
