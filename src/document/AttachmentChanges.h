#pragma once

#include "platform/DesktopTrash.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// An attachment file that a move brought into a document, and the place it came from.
struct MovedInFile
{
    QString name;           // its name in the attachment folder of the document it is in now
    QString homeDocument;   // the document file whose item owned it before the move
    QString homeName;       // its name in the attachment folder of that document
    QByteArray homeStamp;   // the digest of that document file when the file left it
};

// What happened to one document's attachment files since it was last saved: the files
// that moves brought in, and what Delete put in the trash. Closing the document without
// saving undoes both, and so does saving it under another name (the old file stays as it
// was); saving it to its own file forgets them. A file that moves on keeps the place it
// first came from.
class AttachmentChanges
{
public:
    void addMovedIn(const MovedInFile &file) { m_movedIn.append(file); }
    // The record of the file now named `name`, if a move brought it in; it is no longer
    // followed here (the file moved on, went back or was deleted).
    std::optional<MovedInFile> takeMovedIn(const QString &name);
    // The file was renamed inside the folder (its item was renamed).
    void renamed(const QString &from, const QString &to);
    // Forgets every file that moves brought in and returns them.
    QList<MovedInFile> takeAllMovedIn();

    // An attachment file, or the attachment folder itself, that Delete put in the trash.
    void addTrashed(const DesktopTrash::Entry &entry) { m_trashed.append(entry); }
    // Forgets what Delete put in the trash and returns it, the last first.
    QList<DesktopTrash::Entry> takeAllTrashed();

    bool isEmpty() const { return m_movedIn.isEmpty() && m_trashed.isEmpty(); }
    void clear();

private:
    QList<MovedInFile> m_movedIn;
    QList<DesktopTrash::Entry> m_trashed;
};
