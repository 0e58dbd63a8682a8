#pragma once

#include "link/download/DownloadEntry.h"

#include <QList>
#include <QString>

#include <functional>

class DownloadFile;

// Writes a download into its document file: the head shared by every
// download road, and the nodes of a record-by-record download as item blocks.
namespace DownloadWriter {

// "Version: 3" and the empty header sections (no "CodePage" line); with
// `withStructureItems` the head ends with the "$StructureItems%" line.
// Without `withVersion` the file starts with an empty line, the oldest form.
void WriteHead(DownloadFile &file, bool withStructureItems = true, bool withVersion = true);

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
