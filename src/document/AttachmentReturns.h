#pragma once

#include "document/AttachmentChanges.h"
#include "platform/DesktopTrash.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class StructureDocument;

// Closing a document without saving, or saving it under another name, undoes what moves
// and Delete did to its attachment files since the last save. Files that moves brought in
// go back to the document they came from: that document's file still names their item
// under its old number. What Delete put in the trash comes back under its old name: the
// document's own file still names it.
namespace AttachmentReturns {

// What tells whether a document file is still the one a file left: a digest of its
// content; empty when the file cannot be read.
QByteArray documentStamp(const QString &documentPath);

// Moves the file, now in `folder`, back into its home document's attachment folder under
// its old name. Only while that document file is unchanged since the file left it, and
// never over a file of that name. Returns whether it went back.
bool sendHome(const MovedInFile &file, const QString &folder);

// What stays where it is when a document's attachment folder goes back to its last save.
struct Unreturned
{
    QString folder;                          // the document's attachment folder
    QStringList keptHere;                    // files moves brought in that stay in that folder
    QList<DesktopTrash::Entry> leftInTrash;  // what Delete put in the trash and cannot go back
};

// The attachment folder of the document's file goes back to what that file names: what
// Delete put in the trash since the last save comes back under its old name, the last
// first, never over a file that holds the name now (what the trash no longer holds is
// forgotten); then every file that moves brought in goes back where it came from (files
// no longer there are forgotten). Returns what could not go back.
Unreturned returnAll(StructureDocument &document);

// Tells the person which files stayed and where; nothing when every file went back.
void tellUnreturned(const Unreturned &left);

// The document closes without saving: returnAll, telling what stayed.
void returnAllOnClose(StructureDocument &document);

}
