#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The user's desktop trash (the freedesktop.org trash): what goes there can still be
// restored, by the person from the file manager or by the program.
namespace DesktopTrash {

// The trash's own record of an entry: the place it was taken from and when.
struct Record
{
    QString originalPath;   // as the record names it, made absolute
    QString deletionDate;   // as the record writes it
    bool operator==(const Record &) const = default;
};

// Which file or folder an entry is: its device and inode; for a file also its size and
// time of last change, so that a later file that happens to get the same inode differs.
struct Identity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = -1;
    bool operator==(const Identity &) const = default;
};

// One entry that moveIn made, as the trash's record and the file itself showed it right
// after: what tells later whether the trash still holds this very entry.
struct Entry
{
    QString path;          // where it was
    QString pathInTrash;   // where the trash keeps it
    Record record;
    Identity identity;
};

// Moves the file or folder to the trash. Returns the entry, or nothing when it stays
// where it is (also when its name is too long for the trash to record it).
std::optional<Entry> moveIn(const QString &path);

enum class PutBack
{
    Done,          // back where it was; its record is gone from the trash
    Gone,          // the trash no longer holds this entry (emptied, restored by hand, or its
                   // name there now holds another entry, which stays untouched)
    LeftInTrash,   // still in the trash: something holds its old name, or it cannot move
};

// Moves the entry back to where it was and removes its record from the trash. Only while
// the trash still holds this very entry (the same record, the same file), and never over
// anything that holds the old name.
PutBack putBack(const Entry &entry);

}
