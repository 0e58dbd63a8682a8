/*
 * Reads the setting at each call; a value of blanks only counts as unset and gives the default
 * folder.
 */
#include "common/PvFolder.h"

#include "platform/SettingsKey.h"

#include <QDir>

QString PvFolder()
{
    SettingsKey key;
    if (key.open(SettingsKey::rootPath(), false)) {
        const QString folder = key.readString(QStringLiteral("PVFolder")).trimmed();
        if (!folder.isEmpty())
            return QDir::cleanPath(folder);
    }
    return QDir(QDir::homePath()).filePath(QStringLiteral("PV"));
}
