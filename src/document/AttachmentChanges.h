#pragma once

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

// An attachment file, or the attachment folder itself, that Delete put in the trash.
struct TrashedFile
{
    QString path;          // where it was
    QString pathInTrash;   // where the trash keeps it
};

// What happened to one document's attachment files since it was last saved: the files
// that moves brought in, and what Delete put in the trash. Closing the document without
// saving undoes both; saving it forgets them. A file that moves on keeps the place it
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

    void addTrashed(const TrashedFile &file) { m_trashed.append(file); }
    // Forgets what Delete put in the trash and returns it, the last first.
    QList<TrashedFile> takeAllTrashed();

    bool isEmpty() const { return m_movedIn.isEmpty() && m_trashed.isEmpty(); }
    void clear();

private:
    QList<MovedInFile> m_movedIn;
    QList<TrashedFile> m_trashed;
};
