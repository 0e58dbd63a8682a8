/*
 * Reads "key = value" lines into a hash and hands them out as text, numbers, lists or paths. Keys
 * are lowercased on storing and on lookup, so their case does not matter. A later value replaces
 * an earlier one, so set() overrides the file only when called after load().
 */
#include "SimulatorProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool SimulatorProfile::load(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read profile %1: %2").arg(path, file.errorString());
        return false;
    }
    m_folder = QFileInfo(path).absolutePath();
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A line without "=" or with nothing before it stops the load; further "=" signs belong to
        // the value.
        if (equals <= 0) {
            error = QStringLiteral("%1: not a \"key = value\" line: %2").arg(path, line);
            return false;
        }
        const QString key = line.left(equals).trimmed().toLower();
        m_values.insert(key, line.mid(equals + 1).trimmed());
    }
    return true;
}

QString SimulatorProfile::text(const QString &key, const QString &fallback) const
{
    return m_values.value(key.toLower(), fallback);
}

int SimulatorProfile::number(const QString &key, int fallback) const
{
    bool ok = false;
    // Missing or non-decimal text gives the fallback, so flag() is false for "yes" and true for
    // "1".
    const int value = text(key).toInt(&ok);
    return ok ? value : fallback;
}

QStringList SimulatorProfile::list(const QString &key) const
{
    QStringList items;
    for (const QString &item : text(key).split(QLatin1Char(','), Qt::SkipEmptyParts))
        items.append(item.trimmed());
    return items;
}

QString SimulatorProfile::path(const QString &key) const
{
    const QString name = text(key);
    if (name.isEmpty())
        return {};
    return QDir(m_folder.isEmpty() ? QDir::currentPath() : m_folder).absoluteFilePath(name);
}
