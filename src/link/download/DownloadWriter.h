#pragma once

#include "link/download/DownloadEntry.h"

#include <QList>
#include <QString>

#include <functional>

class DownloadFile;

// Writes a download into its document file: the head shared by every
// download road, and the nodes of a record-by-record download as item blocks.
namespace DownloadWriter {

// The form of a download document's head.
enum class HeadForm {
    Version3,  // "Version: 3" and the empty header, summary, end-table and comment sections
    Oldest,    // no "Version" line (an empty first line), the identity, header and summary sections only
};

// The head with empty sections (no "CodePage" line); with `withStructureItems`
// it ends with the "$StructureItems%" line. The oldest form holds only the
// sections that a reader of that form passes on its way to the items.
void WriteHead(DownloadFile &file, bool withStructureItems = true, HeadForm form = HeadForm::Version3);

// The older models of the record road whose structure is written from the
// address numbers alone.
bool UsesShortWriter(const QString &modelId);

struct Settings
{
    bool shortWriter = false;
    int levels = 3;
    QString familyCode;     // of the download document's instrument
    QString variantName;    // of the connected instrument
    std::function<void()> afterResultNode;  // runs after each result node of the full writer
};

// One item block per node, in order, the end line numbered from 1.
void WriteNodes(DownloadFile &file, const QList<TItem_PELOV> &nodes, const Settings &settings);

}
