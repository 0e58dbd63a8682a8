/*
 * Keeps two lists in order of arrival, one of moved-in files and one of trashed entries. The take
 * functions hand records over and forget them in the same step, so no record is returned twice.
 */
#include "document/AttachmentChanges.h"

#include <algorithm>
#include <utility>

std::optional<MovedInFile> AttachmentChanges::takeMovedIn(const QString &name)
{
    for (qsizetype i = 0; i < m_movedIn.size(); ++i) {
        if (m_movedIn[i].name == name)
            return m_movedIn.takeAt(i);
    }
    return std::nullopt;
}

void AttachmentChanges::renamed(const QString &from, const QString &to)
{
    for (MovedInFile &file : m_movedIn) {
        if (file.name == from)
            file.name = to;
    }
}

QList<MovedInFile> AttachmentChanges::takeAllMovedIn()
{
    return std::exchange(m_movedIn, {});
}

QList<DesktopTrash::Entry> AttachmentChanges::takeAllTrashed()
{
    QList<DesktopTrash::Entry> trashed = std::exchange(m_trashed, {});
    // A folder trashed after one of its files has to come back before that file can.
    std::reverse(trashed.begin(), trashed.end());
    return trashed;
}

void AttachmentChanges::clear()
{
    m_movedIn.clear();
    m_trashed.clear();
}
