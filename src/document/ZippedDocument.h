#pragma once

#include <QString>
#include <QStringList>

#include "document/ZipExtraction.h"
#include "platform/DesktopTrash.h"

// A zipped document ("<document>X", e.g. Site.KVDX holding Site.KVD and its
// attachment folder) brought in beside the archive. The entries are extracted
// into a staging folder next to the archive first; only when that succeeded
// do they replace the document and its attachment folder, so a failed import
// loses nothing.
namespace ZippedDocument {

// True for names ending in ".KVDX" or ".kvdx" (these two spellings only).
bool isZippedDocument(const QString &path);

// The document inside the archive: the archive's path without its last character.
QString documentPath(const QString &archivePath);

struct ImportResult
{
    bool extracted = false;  // the document (and its attachments) are in place
    bool noDocument = false; // the archive holds no entry of the document: nothing was replaced
    QStringList refused;     // entries that were not extracted, as stored
    QString error;           // why nothing was replaced, from the language file (empty when extracted)
    QList<DesktopTrash::Entry> leftInTrash;  // old attachment files that could not come back from the trash
};

// Extracts the archive beside itself. The extracted document must read as a document
// before anything is replaced. With `replaceAttachments` the document's attachment
// folder is replaced by the extracted one: the old folder's files go to the desktop
// trash (and come back when the new files cannot be put in place); without it the new
// files join those already there. `progress` sees the extraction and may cancel it.
ImportResult extractBesideArchive(const QString &archivePath, bool replaceAttachments,
                                  const ZipExtraction::Progress &progress = {});

}
