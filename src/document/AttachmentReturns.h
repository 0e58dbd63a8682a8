#pragma once

#include "document/AttachmentChanges.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class StructureDocument;

// Closing a document without saving undoes what moves and Delete did to its attachment
// files since the last save. Files that moves brought in go back to the document they came
// from: that document's file still names their item under its old number. What Delete put
// in the trash comes back under its old name: the document's own file still names it.
namespace AttachmentReturns {

// What tells whether a document file is still the one a file left: a digest of its
// content; empty when the file cannot be read.
QByteArray documentStamp(const QString &documentPath);

// Moves the file, now in `folder`, back into its home document's attachment folder under
// its old name. Only while that document file is unchanged since the file left it, and
// never over a file of that name. Returns whether it went back.
bool sendHome(const MovedInFile &file, const QString &folder);

// What stays where it is when a document closes without saving.
struct Unreturned
{
    QStringList keptHere;            // files moves brought in that stay in the document's folder
    QList<TrashedFile> leftInTrash;  // what Delete put in the trash and cannot go back
};

// The document closes without saving: what Delete put in the trash since its last save
// comes back under its old name, the last first, never over a file that holds the name
// now; then every file that moves brought in goes back where it came from (files no
// longer there are forgotten). Returns what could not go back.
Unreturned returnAll(StructureDocument &document);

// The same, telling the person which files stayed and where.
void returnAllOnClose(StructureDocument &document);

}
