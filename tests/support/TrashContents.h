#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

// The desktop trash of the test's private home: "$XDG_DATA_HOME/Trash", the files in
// "files", a record of each in "info".
namespace TrashContents {

using FileContents = QMap<QString, QByteArray>;  // name -> bytes

inline QString folder() { return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash"); }

// The names of the entries, as "files/<name>" and "info/<name>.trashinfo".
inline QStringList entries()
{
    QStringList all;
    for (const QString &part : {QStringLiteral("files/"), QStringLiteral("info/")}) {
        const QDir trashPart(folder() + QLatin1Char('/') + part);
        for (const QString &name : trashPart.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            all.append(part + name);
    }
    return all;
}

inline void empty()
{
    for (const QString &part : {QStringLiteral("/files"), QStringLiteral("/info")})
        ASSERT_TRUE(QDir(folder() + part).removeRecursively());
}

// What the trash holds, files and records, with their bytes.
inline FileContents all()
{
    FileContents contents;
    for (const QString &part : {QStringLiteral("files"), QStringLiteral("info")}) {
        const QDir trashPart(folder() + QLatin1Char('/') + part);
        for (const QString &name : trashPart.entryList(QDir::Files | QDir::Hidden)) {
            QFile file(trashPart.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            contents.insert(part + QLatin1Char('/') + name, file.readAll());
        }
    }
    return contents;
}

// What went into the trash since `before` (an all()), by the records made since: the
// path each record names, with the bytes of its file in the trash.
inline FileContents trashedSince(const FileContents &before)
{
    FileContents trashed;
    const FileContents now = all();
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (before.contains(it.key()) || !it.key().startsWith(QLatin1String("info/")))
            continue;
        const QString name = it.key().mid(5).chopped(int(qstrlen(".trashinfo")));
        for (const QByteArray &line : it.value().split('\n')) {
            if (line.startsWith("Path="))
                trashed.insert(QUrl::fromPercentEncoding(line.mid(5)), now.value(QStringLiteral("files/") + name));
        }
    }
    return trashed;
}

}
