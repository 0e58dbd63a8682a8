#include "platform/FileMoves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FileMoves {

bool toFreeName(const QString &from, const QString &to)
{
    const QFileInfo target(to);
    if (from.isEmpty() || to.isEmpty() || target.exists() || target.isSymLink())
        return false;
    if (!QDir().mkpath(target.absolutePath()))
        return false;
    // QFile::rename copies a file that cannot be renamed (another file system); a folder
    // can only be renamed.
    return QFileInfo(from).isDir() ? QDir().rename(from, to) : QFile::rename(from, to);
}

}
