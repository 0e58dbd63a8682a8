#include "document/DocumentSaver.h"

#include "document/AttachmentFolder.h"
#include "document/DocumentWriter.h"
#include "document/ReplacedFolder.h"
#include "document/StructureDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>

namespace {

QString CanonicalAttachmentFolder(const QString &documentPath)
{
    const QFileInfo info(documentPath);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1String("/.") + info.fileName()
        + QLatin1String("_data");
}

struct FileMove
{
    QString from;   // current name in the source folder
    QString to;     // new name
};

struct PlannedFiles
{
    QList<FileMove> itemFiles;   // carried along with their items
    QList<FileMove> unclaimed;   // same folder: files of no item, out of the way of the new numbers
};

// Files of no item keep their place, but one whose number an item takes in this save
// would become that item's file: such files take numbers above every number in use.
QList<FileMove> UnclaimedOutOfTheWay(const QHash<int, QStringList> &unclaimed, qsizetype itemCount,
                                     int lastItemId, int limit)
{
    QList<int> ids = unclaimed.keys();
    std::sort(ids.begin(), ids.end());
    int freeId = std::max({int(itemCount), lastItemId, ids.isEmpty() ? 0 : ids.last()});
    QList<FileMove> moves;
    for (const int id : std::as_const(ids)) {
        if (id < 1 || id > itemCount)
            continue;
        ++freeId;
        for (const QString &file : unclaimed.value(id))
            moves.append({file, Attachments::nameWithId(file, file.section(QLatin1Char('_'), 0, 0), freeId, limit)});
    }
    return moves;
}

// The attachment files to carry along, per item in tree order: each file goes
// with the first item whose old ID its name carries.
PlannedFiles PlannedMoves(const DocumentWriter::Output &output, int lastItemId, const QString &folder,
                          const QString &targetFolder)
{
    const int limit = Attachments::nameLimit(targetFolder);
    QHash<int, QStringList> filesById;
    for (const QString &name : Attachments::listFiles(folder))
        filesById[Attachments::itemId(name)].append(name);
    PlannedFiles planned;
    for (qsizetype i = 0; i < output.itemsInOrder.size(); ++i) {
        const TStructItemData &item = output.itemsInOrder[i]->itemData();
        const QStringList files = filesById.take(item.ID);
        for (const QString &file : files)
            planned.itemFiles.append({file, Attachments::nameWithId(file, item.Name, int(i + 1), limit)});
    }
    planned.unclaimed = UnclaimedOutOfTheWay(filesById, output.itemsInOrder.size(), lastItemId, limit);
    return planned;
}

QString UniqueTemporaryName()
{
    return QLatin1String(".kal-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Same folder: every affected file first to a unique temporary name, then to
// its final name, so that items swapping numbers never overwrite each other.
void RenameInPlace(const QString &folder, const QList<FileMove> &moves)
{
    struct Pending
    {
        QString original;
        QString temporary;
        QString final;
    };
    QList<Pending> pending;
    for (const FileMove &move : moves) {
        if (move.from == move.to)
            continue;
        const QString from = Attachments::pathInFolder(folder, move.from);
        const QString to = Attachments::pathInFolder(folder, move.to);
        if (from.isEmpty() || to.isEmpty())
            continue;  // a name that would leave the folder is refused
        const QString temporary = folder + QLatin1Char('/') + UniqueTemporaryName();
        if (QFile::rename(from, temporary))
            pending.append({from, temporary, to});
    }
    for (const Pending &file : std::as_const(pending)) {
        if (!QFileInfo::exists(file.final) && QFile::rename(file.temporary, file.final))
            continue;
        if (!QFileInfo::exists(file.original))
            QFile::rename(file.temporary, file.original);  // keep its old name rather than overwrite
    }
}

// Another folder: the complete new folder is built beside the target first.
QString BuildTargetFolder(const QString &sourceFolder, const QString &targetFolder, const QList<FileMove> &moves)
{
    if (moves.isEmpty())
        return QString();
    const QString staging = QFileInfo(targetFolder).absolutePath() + QLatin1Char('/') + UniqueTemporaryName();
    if (!QDir().mkpath(staging))
        return QString();
    for (const FileMove &move : moves) {
        const QString from = Attachments::pathInFolder(sourceFolder, move.from);
        const QString to = Attachments::pathInFolder(staging, move.to);
        if (from.isEmpty() || to.isEmpty())
            continue;
        QFile::remove(to);
        QFile::copy(from, to);
    }
    return staging;
}

// The new folder takes the place of the replaced one, which is in the trash by now.
void PutInPlace(const QString &targetFolder, const QString &staging)
{
    if (staging.isEmpty())
        return;
    if (QDir().rename(staging, targetFolder))
        return;
    // Something holds the folder's name again: move the files over one by one.
    QDir().mkpath(targetFolder);
    for (const QString &name : QDir(staging).entryList(QDir::Files | QDir::Hidden)) {
        QFile::remove(targetFolder + QLatin1Char('/') + name);
        QFile::rename(staging + QLatin1Char('/') + name, targetFolder + QLatin1Char('/') + name);
    }
    Attachments::deleteFolderTree(staging);
}

}

bool DocumentSaver::sameAttachmentFolder(const QString &firstDocument, const QString &secondDocument)
{
    return CanonicalAttachmentFolder(firstDocument) == CanonicalAttachmentFolder(secondDocument);
}

DocumentSaveResult DocumentSaver::save(StructureDocument &document, const QString &targetPath)
{
    const DocumentWriter::Output output = DocumentWriter::write(document);
    const QString currentFolder = Attachments::folderFor(document.FileName);
    const QString targetFolder = Attachments::folderFor(targetPath);
    const bool sameFolder = sameAttachmentFolder(document.FileName, targetPath);
    const PlannedFiles planned = document.HasAttachments
        ? PlannedMoves(output, document.NextItemID, currentFolder, targetFolder)
        : PlannedFiles();
    const QString staging = (document.HasAttachments && !sameFolder)
        ? BuildTargetFolder(currentFolder, targetFolder, planned.itemFiles)
        : QString();

    // The explicit flush matters: a short write (disk full) shows only there,
    // and the file must not be committed over the old one then.
    QSaveFile file(targetPath);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(output.bytes) == output.bytes.size()
        && file.flush();
    // Under another name, the folder of that name belongs to the file being replaced, whether
    // or not this document has attachments: it goes to the trash before the new file takes
    // the old one's place, and comes back when that fails.
    ReplacedFolder replaced;
    const bool folderFree = written && (sameFolder || replaced.moveToTrash(targetFolder));
    if (!folderFree || !file.commit()) {
        DocumentSaveResult failed{false, file.errorString(), {}, {}};
        if (written && !folderFree)
            failed.folderNotTrashed = targetFolder;
        file.cancelWriting();
        failed.leftBehind.folder = targetFolder;
        failed.leftBehind.leftInTrash = replaced.putBack();
        Attachments::deleteFolderTree(staging);
        return failed;
    }

    if (!sameFolder)
        PutInPlace(targetFolder, staging);
    else if (document.HasAttachments)
        RenameInPlace(currentFolder, planned.itemFiles + planned.unclaimed);
    DocumentWriter::applyNewIds(output);
    document.Modified = false;
    if (sameFolder) {
        document.FileChanges.clear();  // the saved document holds the moved files; what Delete removed stays removed
        return {true, QString(), {}, {}};
    }
    // The new folder holds copies; the old one goes back to what the old file names.
    return {true, QString(), AttachmentReturns::returnAll(document), {}};
}
