/*
 * Looks the folder up in the settings on each call, so a changed setting counts at once.
 */
#include "platform/PvFolder.h"

#include "platform/SettingsKey.h"

#include <QDir>

namespace PvFolder {

QString path()
{
    QString folder = QDir::homePath() + QStringLiteral("/PV");
    SettingsKey key;
    // Opened without creating, so a mere lookup adds no key.
    if (key.open(SettingsKey::rootPath(), false) && key.valueExists(QStringLiteral("PVFolder"))) {
        const QString stored = key.readString(QStringLiteral("PVFolder"));
        if (!stored.isEmpty())
            folder = stored;
    }
    return QDir::cleanPath(folder);
}

QString file(const QString &fileName)
{
    return QDir(path()).filePath(fileName);
}

}
