/*
 * Ties attachment files to items purely by name: the folder path is computed from the document
 * path, and the item number is read back out of each file name. Nothing is cached; itemFiles and
 * idsWithFiles work on a directory listing that listFiles reads afresh at each call. nameWithId
 * builds the names that itemId parses, so both must agree on the layout, and nameLimit measures a
 * byte limit that can be passed to it.
 */
#include "document/AttachmentFolder.h"

#include "document/StructureDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <algorithm>
#include <functional>

namespace Attachments {

QString folderFor(const QString &documentPath)
{
    // For "/a/job.xyz" this gives "/a/.job.xyz_data"; the leading dot makes the folder hidden on
    // Unix.
    const QFileInfo info(documentPath);
    return info.absolutePath() + QLatin1String("/.") + info.fileName() + QLatin1String("_data");
}

QStringList listFiles(const QString &folder, StructureDocument *document)
{
    const QDir dir(folder);
    // An empty path needs its own test, because QDir would take it for the current working
    // directory.
    if (folder.isEmpty() || !dir.exists())
        return {};
    // Hidden is needed because an item name, and with it the file name, may start with a dot.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    if (!names.isEmpty() && document)
        document->HasAttachments = true;
    return names;
}

int itemId(const QString &fileName)
{
    const qsizetype first = fileName.indexOf(QLatin1Char('_'));
    if (first < 0)
        return 0;
    const qsizetype second = fileName.indexOf(QLatin1Char('_'), first + 1);
    if (second < 0)
        return 0;
    bool ok = false;
    // In "Pump_12_photo.jpg" the underscores are at 4 and 7, so mid(5, 2) yields "12". Text that
    // is not a number, or overflows an int, gives 0 like a missing underscore, so 0 cannot serve
    // as the ID of a real item.
    const int id = fileName.mid(first + 1, second - first - 1).toInt(&ok);
    return ok ? id : 0;
}

QStringList itemFiles(int id, const QString &folder, StructureDocument *document)
{
    QStringList files;
    const QStringList names = listFiles(folder, document);
    for (const QString &name : names) {
        if (itemId(name) == id)
            files.append(name);
    }
    return files;
}

QSet<int> idsWithFiles(const StructureDocument &document)
{
    QSet<int> ids;
    if (!document.HasAttachments)
        return ids;
    for (const QString &name : listFiles(folderFor(document.FileName)))
        ids.insert(itemId(name));
    return ids;
}

int nextFreeId(int lastId, const QSet<int> &idsWithFiles)
{
    int id = lastId + 1;
    // With lastId 7 and files carrying 8, 9 and 11, the result is 10.
    while (idsWithFiles.contains(id))
        ++id;
    return id;
}

QString safeItemName(const QString &itemName)
{
    QString name = itemName;
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('-');
    }
    return name;
}

QFileInfo nearestExisting(const QString &path)
{
    QFileInfo place(path);
    // The root is its own parent, so the second test ends the loop there.
    while (!place.exists() && place.absolutePath() != place.absoluteFilePath())
        place = QFileInfo(place.absolutePath());
    return place;
}

int nameLimit(const QString &folder)
{
    constexpr int Usual = 255;
    const QFileInfo place = nearestExisting(folder);
    const long limit = ::pathconf(QFile::encodeName(place.absoluteFilePath()).constData(), _PC_NAME_MAX);
    // pathconf returns -1 both on failure and when there is no fixed limit; either way the usual
    // 255 applies. The cap comes before the cast, so the value fits an int.
    return limit > 0 ? int(std::min<long>(limit, 4096)) : Usual;
}

namespace {

qsizetype EncodedLength(const QString &text)
{
    return QFile::encodeName(text).size();
}

// Drops characters from the end of `text` (never half of a surrogate pair) until the
// whole name made with it fits, or `text` is empty.
void ShortenToFit(QString &text, const std::function<qsizetype()> &nameBytes, qsizetype maxBytes)
{
    while (!text.isEmpty() && nameBytes() > maxBytes) {
        text.chop(1);
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
}

}

QString nameWithId(const QString &fileName, const QString &itemName, int newId, int maxBytes)
{
    const qsizetype first = fileName.indexOf(QLatin1Char('_'));
    const qsizetype second = first < 0 ? -1 : fileName.indexOf(QLatin1Char('_'), first + 1);
    const QString rest = second < 0 ? QString() : safeItemName(fileName.mid(second));
    // A "_" in the item name would move the ID out of its place between the first two "_".
    QString namePart = safeItemName(itemName).replace(QLatin1Char('_'), QLatin1Char('-'));
    const QString idPart = QLatin1Char('_') + QString::number(newId);
    // The extension stays when the file's own name must be shortened.
    const qsizetype dot = rest.lastIndexOf(QLatin1Char('.'));
    // For "_photo.jpeg" the dot is at 6 and 11 - 6 = 5, so ".jpeg" is kept apart. A tail of more
    // than 16 characters, dot included, counts as part of the own name and may be cut.
    const QString extension = dot > 0 && rest.size() - dot <= 16 ? rest.mid(dot) : QString();
    QString stem = rest.left(rest.size() - extension.size());
    // The parts are captured by reference, so each call measures them as shortened so far. It
    // counts encoded bytes, since one character may take several.
    const auto nameBytes = [&] { return EncodedLength(namePart + idPart + stem + extension); };
    ShortenToFit(namePart, nameBytes, maxBytes);
    // The own name keeps its leading "_", which separates it from the ID.
    QString ownName = stem.mid(1);
    const auto withOwnName = [&] { return EncodedLength(namePart + idPart + QLatin1Char('_') + ownName + extension); };
    // Still being too long here means the item name is already empty, so the result starts with
    // "_12_", from which itemId still reads 12.
    if (!stem.isEmpty() && nameBytes() > maxBytes) {
        ShortenToFit(ownName, withOwnName, maxBytes);
        stem = QLatin1Char('_') + ownName;
    }
    return namePart + idPart + stem + extension;
}

QString pathInFolder(const QString &folder, const QString &fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..")
        || fileName.contains(QLatin1Char('/')) || fileName.contains(QChar(0)))
        return QString();
    const QString folderPath = QDir(folder).absolutePath();
    const QString path = folderPath + QLatin1Char('/') + fileName;
    if (QFileInfo(path).absolutePath() != folderPath)
        return QString();
    return path;
}

void deleteFolderTree(const QString &folder)
{
    // QDir would read an empty path as the current directory, and the recursive removal would then
    // delete that.
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
}

}
