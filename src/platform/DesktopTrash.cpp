#include "platform/DesktopTrash.h"

#include "platform/FileMoves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace DesktopTrash {

std::optional<QString> moveIn(const QString &path)
{
    // The trash lives in the user's data folder, which a fresh account may not have yet.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (path.isEmpty() || dataFolder.isEmpty() || !QDir().mkpath(dataFolder))
        return std::nullopt;
    QString pathInTrash;
    if (!QFile::moveToTrash(path, &pathInTrash) || pathInTrash.isEmpty())
        return std::nullopt;
    return pathInTrash;
}

bool putBack(const QString &pathInTrash, const QString &path)
{
    if (!FileMoves::toFreeName(pathInTrash, path))
        return false;
    // The trash keeps "<trash>/files/<name>" and its record "<trash>/info/<name>.trashinfo";
    // a record without its file would show in the file manager as a broken entry.
    const QFileInfo trashed(pathInTrash);
    QDir trash = trashed.dir();
    if (trash.dirName() == QLatin1String("files") && trash.cdUp())
        QFile::remove(trash.filePath(QStringLiteral("info/") + trashed.fileName() + QStringLiteral(".trashinfo")));
    return true;
}

}
