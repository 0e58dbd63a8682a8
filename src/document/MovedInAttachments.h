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

// The attachment files that moves brought into one document since it was last saved.
// A file that moves on keeps the place it first came from; saving the document forgets them.
class MovedInAttachments
{
public:
    void add(const MovedInFile &file) { m_files.append(file); }
    // The record of the file now named `name`, if a move brought it in; it is no longer
    // followed here (the file moved on, went back or was deleted).
    std::optional<MovedInFile> take(const QString &name);
    // The file was renamed inside the folder (its item was renamed).
    void renamed(const QString &from, const QString &to);
    // Forgets every file and returns them.
    QList<MovedInFile> takeAll();
    bool isEmpty() const { return m_files.isEmpty(); }
    void clear() { m_files.clear(); }

private:
    QList<MovedInFile> m_files;
};
