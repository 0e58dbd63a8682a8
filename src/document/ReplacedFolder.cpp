/*
 * Moves a folder's entries to the desktop trash one by one and remembers them, so that putBack can
 * undo the whole step. If one entry can't be moved, those already trashed are put back before
 * failure is returned.
 */
#include "document/ReplacedFolder.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

bool ReplacedFolder::moveToTrash(const QString &folder)
{
    m_folder = folder;
    const QFileInfo place(folder);
    QStringList paths;
    // A link is trashed as a link; listing it would empty the folder it points to.
    if (place.isDir() && !place.isSymLink()) {
        const QDir dir(folder);
        for (const QString &name :
             dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted))
            paths.append(dir.filePath(name));
        // An empty folder leaves no trash entry, so only this flag lets putBack create it again.
        m_removedEmpty = paths.isEmpty();
    } else if (place.exists() || place.isSymLink()) {
        paths.append(folder);
    }
    for (const QString &path : std::as_const(paths)) {
        const std::optional<DesktopTrash::Entry> entry = DesktopTrash::moveIn(path);
        if (!entry) {
            putBack();
            return false;
        }
        m_trashed.append(*entry);
    }
    // rmdir removes only an empty folder.
    if (place.isDir() && !place.isSymLink())
        QDir().rmdir(folder);
    return true;
}

QList<DesktopTrash::Entry> ReplacedFolder::putBack()
{
    QList<DesktopTrash::Entry> left;
    std::reverse(m_trashed.begin(), m_trashed.end());
    for (const DesktopTrash::Entry &entry : std::as_const(m_trashed)) {
        if (DesktopTrash::putBack(entry) == DesktopTrash::PutBack::LeftInTrash)
            left.append(entry);
    }
    m_trashed.clear();
    if (m_removedEmpty)
        QDir().mkpath(m_folder);
    m_removedEmpty = false;
    return left;
}
