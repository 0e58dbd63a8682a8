#include "platform/DesktopTrash.h"

#include "platform/BoundedRead.h"
#include "platform/FileMoves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <sys/stat.h>

namespace DesktopTrash {

namespace {

// A record is a few short lines; anything longer is not one the trash wrote.
constexpr qint64 RecordLimit = 64 * 1024;

// The trash names an entry's record "<name>.trashinfo", or "<name>-0001.trashinfo" and
// so on when the name is taken, and Qt's trash keeps trying further numbers for as long
// as the record cannot be made: a name whose record would be longer than a file name can
// be would never return. Such a name stays where it is.
constexpr int LongestFileName = 255;
constexpr int RecordSuffixLength = 15;   // "-0001.trashinfo"

bool RecordNameFits(const QString &path)
{
    return QFile::encodeName(QFileInfo(path).fileName()).size() + RecordSuffixLength <= LongestFileName;
}

// The trash keeps "<trash>/files/<name>" and its record "<trash>/info/<name>.trashinfo".
std::optional<QString> RecordFileOf(const QString &pathInTrash)
{
    const QFileInfo trashed(pathInTrash);
    QDir trash = trashed.dir();
    if (trash.dirName() != QLatin1String("files") || !trash.cdUp())
        return std::nullopt;
    return trash.filePath(QStringLiteral("info/") + trashed.fileName() + QStringLiteral(".trashinfo"));
}

// The record's "Path" and "DeletionDate" of its "[Trash Info]" group; a relative path is
// taken from the folder that holds the trash. Empty fields when there is no such record.
Record ReadRecord(const QString &pathInTrash)
{
    const std::optional<QString> recordFile = RecordFileOf(pathInTrash);
    if (!recordFile)
        return {};
    QFile file(*recordFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = ReadBounded(file, RecordLimit);
    if (bytes.size() > RecordLimit)
        return {};
    Record record;
    bool inGroup = false;
    for (const QByteArray &rawLine : bytes.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            inGroup = line == "[Trash Info]";
            continue;
        }
        if (!inGroup)
            continue;
        if (line.startsWith("Path=")) {
            const QString path = QUrl::fromPercentEncoding(line.mid(5));
            const QDir trashHolder(QFileInfo(*recordFile).absolutePath() + QStringLiteral("/../.."));
            record.originalPath = QDir::cleanPath(trashHolder.absoluteFilePath(path));
        } else if (line.startsWith("DeletionDate=")) {
            record.deletionDate = QString::fromUtf8(line.mid(13));
        }
    }
    return record;
}

std::optional<Identity> IdentityOf(const QString &path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    Identity identity{quint64(status.st_dev), quint64(status.st_ino)};
    // A folder's size and time change with what is put in or taken out; it stays the folder.
    if (S_ISREG(status.st_mode)) {
        identity.size = qint64(status.st_size);
        identity.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    }
    return identity;
}

}

std::optional<Entry> moveIn(const QString &path)
{
    // The trash lives in the user's data folder, which a fresh account may not have yet.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (path.isEmpty() || !RecordNameFits(path) || dataFolder.isEmpty() || !QDir().mkpath(dataFolder))
        return std::nullopt;
    QString pathInTrash;
    if (!QFile::moveToTrash(path, &pathInTrash) || pathInTrash.isEmpty())
        return std::nullopt;
    return Entry{path, pathInTrash, ReadRecord(pathInTrash), IdentityOf(pathInTrash).value_or(Identity{})};
}

PutBack putBack(const Entry &entry)
{
    // Whatever the trash holds under the name now, when it is not this entry, is left alone.
    const std::optional<Identity> identity = IdentityOf(entry.pathInTrash);
    if (!identity || *identity != entry.identity || ReadRecord(entry.pathInTrash) != entry.record)
        return PutBack::Gone;
    if (!FileMoves::toFreeName(entry.pathInTrash, entry.path))
        return PutBack::LeftInTrash;
    // A record without its file would show in the file manager as a broken entry.
    if (const std::optional<QString> recordFile = RecordFileOf(entry.pathInTrash))
        QFile::remove(*recordFile);
    return PutBack::Done;
}

}
