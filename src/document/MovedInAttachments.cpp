/*
 * Keeps the records in a list searched by current file name, so a rename must be passed on here or
 * a later take won't find the file.
 */
#include "document/MovedInAttachments.h"

#include <utility>

std::optional<MovedInFile> MovedInAttachments::take(const QString &name)
{
    for (qsizetype i = 0; i < m_files.size(); ++i) {
        if (m_files[i].name == name)
            return m_files.takeAt(i);
    }
    return std::nullopt;
}

void MovedInAttachments::renamed(const QString &from, const QString &to)
{
    for (MovedInFile &file : m_files) {
        if (file.name == from)
            file.name = to;
    }
}

QList<MovedInFile> MovedInAttachments::takeAll()
{
    return std::exchange(m_files, {});
}
