#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class StructureDocument;
struct MovedInFile;

// Attachment files that moves brought into a document go back to the document they came
// from when the move is undone by closing without saving: that document's file still
// names their item under its old number.
namespace AttachmentReturns {

// What tells whether a document file is still the one a file left: a digest of its
// content; empty when the file cannot be read.
QByteArray documentStamp(const QString &documentPath);

// Moves the file, now in `folder`, back into its home document's attachment folder under
// its old name. Only while that document file is unchanged since the file left it, and
// never over a file of that name. Returns whether it went back.
bool sendHome(const MovedInFile &file, const QString &folder);

// The document closes without saving: every file that moves brought in since its last
// save goes back. Returns the names of those that stay in its folder (no place to go back
// to, or the place is taken); files no longer there are forgotten.
QStringList sendAllHome(StructureDocument &document);

// The same, telling the person which files stayed and where.
void sendAllHomeOnClose(StructureDocument &document);

}
