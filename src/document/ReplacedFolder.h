#pragma once

#include "platform/DesktopTrash.h"

#include <QList>
#include <QString>

// The attachment folder of a document file that a save or an import replaces. The person
// agreed to replace the file, not its attachments: what the folder holds goes to the
// desktop trash, each entry with the trash's record of it, so that it can be got back.
// A save or import that fails after all puts it back.
class ReplacedFolder
{
public:
    // Moves every entry of the folder to the trash and removes the then empty folder; a
    // link or a file that holds the folder's name goes itself. When one entry cannot go,
    // what went comes back and the result is false.
    bool moveToTrash(const QString &folder);

    // The replacement failed after all: what moveToTrash took goes back where it was. Returns
    // what stays in the trash.
    QList<DesktopTrash::Entry> putBack();

private:
    QString m_folder;
    bool m_removedEmpty = false;   // the folder was there, empty, and was removed
    QList<DesktopTrash::Entry> m_trashed;
};
