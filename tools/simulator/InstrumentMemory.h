#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class SimulatorProfile;

// What the simulated instrument keeps in its memory, loaded from plain text
// files named by the profile (all optional):
//   records     text records for "MR1": the reply lines of one record, records
//               separated by a line "---"
//   names       structure name records for "MN1", one line each
//   structure   structure items for "MST": five lines each (identifier,
//               parent, previous sibling, name, type), items separated by "---"
//   results     result blocks for "MRA": head line, then the block's lines,
//               blocks separated by "---"
//   modules     PV module lines for "MNM" / "MM1", one line each
//   blocks      binary record blocks for "MRE" / "MRG", one block a line as
//               hexadecimal bytes; a line "graph " followed by text lines
//               separated by "|" gives the block before it a graph text
//   oldest      21-byte records of the oldest family, one a line as hexadecimal bytes
// Lines beginning with "#" are comments in every file; texts are sent as
// their UTF-8 bytes (keep them ASCII or windows-1252 as the instrument would).
struct InstrumentMemory
{
    QList<QList<QByteArray>> records;
    QList<QByteArray> names;
    QList<QList<QByteArray>> structure;
    QList<QList<QByteArray>> results;
    QList<QByteArray> modules;
    QList<QByteArray> blocks;
    QList<QByteArrayList> graphs;  // graph text lines of each block (none: empty)
    QList<QByteArray> oldestRecords;

    // Loads every file the profile names; false with `error` on the first failure.
    bool load(const SimulatorProfile &profile, QString &error);
};
