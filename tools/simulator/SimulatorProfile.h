#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The settings of one simulated instrument: "key = value" lines of a plain
// text file ("#" starts a comment), overridden by --set key=value options.
// File names in it are relative to the profile's folder.
class SimulatorProfile
{
public:
    // Reads the file; false with `error` set when it cannot be read.
    bool load(const QString &path, QString &error);
    void set(const QString &key, const QString &value) { m_values[key.trimmed().toLower()] = value.trimmed(); }

    QString text(const QString &key, const QString &fallback = QString()) const;
    int number(const QString &key, int fallback = 0) const;
    bool flag(const QString &key) const { return number(key, 0) != 0; }
    QStringList list(const QString &key) const;
    // A file named by the key, relative to the profile's folder; empty when not set.
    QString path(const QString &key) const;

private:
    QHash<QString, QString> m_values;
    QString m_folder;
};
