/*
 * Works out the program's folders anew on each call, so a folder set through setProgramFolder
 * takes effect at once. Read-only files go through programFolder, which tries several places in
 * turn; writable ones go through dataFolder, which creates its folder.
 */
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace AppPaths {

namespace {

// Returned by reference so that setProgramFolder can write to it; empty means no override.
QString &programFolderOverride()
{
    static QString folder;
    return folder;
}

QString executableFolder()
{
    // Qt returns an empty path while no application object exists, so the current folder stands
    // in.
    const QString folder = QCoreApplication::applicationDirPath();
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

QString ensureFolder(const QString &folder)
{
    // The result of mkpath is not looked at: the path is returned even if the folder could not be
    // created.
    QDir().mkpath(folder);
    return QDir::cleanPath(folder);
}

}

QString programFolder()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();

    const QDir exeDir(executableFolder());
    // Build tree: resources are copied next to the executable on every build.
    const QString besideExe = exeDir.filePath(QStringLiteral("resources"));
    if (QFileInfo(besideExe).isDir())
        return QDir::cleanPath(besideExe);
    // Installed: <prefix>/bin/kalivant and <prefix>/share/kalivant.
    const QString installed = exeDir.filePath(QStringLiteral("../share/kalivant"));
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    const QString located = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                   QStringLiteral("kalivant"),
                                                   QStandardPaths::LocateDirectory);
    // With nothing found, the installed path is returned although it does not exist, so the result
    // is not empty.
    return located.isEmpty() ? QDir::cleanPath(installed) : QDir::cleanPath(located);
}

QString dataFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::home().filePath(QStringLiteral(".local/share/kalivant"));
    return ensureFolder(folder);
}

QString resultsFolder()
{
    return ensureFolder(QDir(dataFolder()).filePath(QStringLiteral("Results")));
}

void setProgramFolder(const QString &folder)
{
    programFolderOverride() = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

QString programFile(const QString &fileName)
{
    // QDir::filePath returns an absolute fileName unchanged.
    return QDir(programFolder()).filePath(fileName);
}

QString dataFile(const QString &fileName)
{
    return QDir(dataFolder()).filePath(fileName);
}

}
