#pragma once

#include "document/AttachmentReturns.h"

#include <QString>

class StructureDocument;

// How a save ended.
struct DocumentSaveResult
{
    bool ok = false;
    QString error;   // the file error when the document could not be written
    // Saved under another name: what could not go back to the old file's attachment folder.
    // A failed save: what of the replaced file's folder could not come back from the trash.
    AttachmentReturns::Unreturned leftBehind;
    // The replaced file's attachment folder could not go to the trash: nothing was saved.
    QString folderNotTrashed;
};

// Writes a document to a file and keeps its attachment folder in step. The
// file is replaced only once it is completely written (a failed save keeps
// the previous file); the item numbers and attachment names change only then.
// Saved under another name, the target's attachment folder holds exactly the
// files of the saved document's items: what the replaced file's folder held goes
// to the desktop trash. The old file stays as it was: its attachment folder
// gets back what Delete and moves took from it since that file was last saved,
// as closing the document without saving would.
class DocumentSaver
{
public:
    static DocumentSaveResult save(StructureDocument &document, const QString &targetPath);

    // True when two document paths have the same attachment folder (folders
    // compared by canonical path).
    static bool sameAttachmentFolder(const QString &firstDocument, const QString &secondDocument);
};
