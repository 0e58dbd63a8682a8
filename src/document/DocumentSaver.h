#pragma once

#include <QString>

class StructureDocument;

// How a save ended.
struct DocumentSaveResult
{
    bool ok = false;
    QString error;   // the file error when the document could not be written
};

// Writes a document to a file and keeps its attachment folder in step. The
// file is replaced only once it is completely written (a failed save keeps
// the previous file); the item numbers and attachment names change only then.
class DocumentSaver
{
public:
    static DocumentSaveResult save(StructureDocument &document, const QString &targetPath);

    // True when two document paths have the same attachment folder (folders
    // compared by canonical path).
    static bool sameAttachmentFolder(const QString &firstDocument, const QString &secondDocument);
};
