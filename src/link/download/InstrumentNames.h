#pragma once

#include "link/download/DownloadEntry.h"

#include <QList>

class InstrumentLink;

// The names and types that some instruments keep for their structure items
// ("MNN" for their number, "MN1" and the number for each name record), laid
// onto the structure nodes of a download; a name for an address that no node
// has adds a node.
class InstrumentNames
{
public:
    explicit InstrumentNames(InstrumentLink &link);

    // The models whose names are read.
    static bool ModelKeepsNames(const QString &modelId);

    // Reads every name record. False when a name record stayed without reply
    // after three tries; the names read until then are kept. When the record
    // loop already reported a Cancel, a Cancel here is not reported again.
    bool apply(QList<TItem_PELOV> &nodes, bool cancelReported = false);

private:
    enum class Reply { Good, BadLine, CrcFault, NoReply };
    Reply readRecord(int k, QList<TItem_PELOV> &nodes);
    void applyFixedLine(const QString &line, QList<TItem_PELOV> &nodes);
    void applyFourLevelLine(const QString &line, QList<TItem_PELOV> &nodes);

    InstrumentLink &m_link;
    TItem_PELOV m_running;  // four-level numbers of the line before
};
