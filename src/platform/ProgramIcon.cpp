#include "platform/ProgramIcon.h"

#include "platform/AppPaths.h"

#include <QHash>

QIcon ProgramIcon(const QString &relativePath)
{
    // Keyed by the full path: the program folder may differ between runs of the
    // same process, as in tests.
    static QHash<QString, QIcon> icons;
    const QString path = AppPaths::programFile(relativePath);
    const auto known = icons.constFind(path);
    if (known != icons.constEnd())
        return *known;
    const QIcon icon(path);
    icons.insert(path, icon);
    return icon;
}
