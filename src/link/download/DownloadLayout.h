#pragma once

#include "link/download/DownloadEntry.h"

#include <QList>

// The layout of a record-by-record download: the structure that the records'
// addresses describe, the identifiers and links of the document format, and
// one result node per record under the structure node of its address.
namespace DownloadLayout {

// Structure nodes from the records' address lines; the first record's line
// selects the form ("P2", "P3" or fixed columns "P;") and, for "P2", sets
// `levels` from its level digit. Missing parents are added. `records` is
// taken by reference because a first "P3" line is rewritten as "P2".
QList<TItem_PELOV> StructureNodes(QList<TItem_PELOV> &records, int &levels);

// IDs (positions), parents (PID) and previous siblings (BID) of the structure
// nodes. Nothing is linked for a number of levels other than 3 or 4.
void LinkStructureNodes(QList<TItem_PELOV> &nodes, int levels);

// Appends one result node per record under the first structure node with the
// record's address; a record without such a node gives none. Result IDs
// start above 4999 and above every structure node's ID.
void AddResultNodes(const QList<TItem_PELOV> &records, int levels, QList<TItem_PELOV> &nodes);

// The level of a node for the parent and sibling rules: its deepest non-zero
// number among the first `levels` numbers, at least 1.
int NodeLevel(const TItem_PELOV &node, int levels);

}
