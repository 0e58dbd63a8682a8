#include "document/AttachmentReturns.h"

#include "common/BoundedText.h"
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/AttachmentFolder.h"
#include "document/AttachmentChanges.h"
#include "document/StructureDocument.h"
#include "platform/DesktopTrash.h"
#include "platform/FileMoves.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>

namespace AttachmentReturns {

namespace {

// The message names this many files at most, each shortened to a line.
constexpr qsizetype ShownFiles = 10;
constexpr qsizetype ShownNameLength = 100;

QString ShownNames(const QStringList &names)
{
    QStringList shown;
    for (qsizetype i = 0; i < names.size() && i < ShownFiles; ++i)
        shown.append(BoundedText::excerpt(names[i], ShownNameLength));
    if (names.size() > ShownFiles)
        shown.append(QString(QChar(0x2026)));
    return shown.join(QLatin1Char('\n'));
}

// The file's home document still is the file it left: it names the item under the old number.
bool HomeUnchanged(const MovedInFile &file, const QByteArray &currentStamp)
{
    return !file.homeStamp.isEmpty() && currentStamp == file.homeStamp;
}

bool MoveHome(const MovedInFile &file, const QString &folder)
{
    const QString from = Attachments::pathInFolder(folder, file.name);
    const QString to = Attachments::pathInFolder(Attachments::folderFor(file.homeDocument), file.homeName);
    return FileMoves::toFreeName(from, to);
}

// What Delete put in the trash goes back, the last first as undoing goes: a folder that
// Delete removed with other things in it comes back before the files that were in it.
// What the trash no longer holds (emptied, or restored by the person) is gone and not
// told. Returns what stays in the trash.
QList<DesktopTrash::Entry> PutBackTrashed(StructureDocument &document)
{
    QList<DesktopTrash::Entry> left;
    for (const DesktopTrash::Entry &entry : document.FileChanges.takeAllTrashed()) {
        const DesktopTrash::PutBack outcome = DesktopTrash::putBack(entry);
        if (outcome == DesktopTrash::PutBack::Done)
            continue;
        if (outcome == DesktopTrash::PutBack::LeftInTrash)
            left.append(entry);
        // Whatever holds the name now is not the file a move brought in.
        document.FileChanges.takeMovedIn(QFileInfo(entry.path).fileName());
    }
    return left;
}

// The message's part for one kind of file: its text, then each folder with its files.
QString Listing(const QString &text, const QMap<QString, QStringList> &namesByFolder)
{
    QStringList lines{text};
    for (auto it = namesByFolder.cbegin(); it != namesByFolder.cend(); ++it)
        lines << it.key() << ShownNames(it.value());
    return lines.join(QLatin1Char('\n'));
}

// Every file that moves brought in goes back to its home document; returns the names of
// those that stay (no place to go back to, or the place is taken).
QStringList SendAllHome(StructureDocument &document)
{
    const QString folder = Attachments::folderFor(document.FileName);
    QHash<QString, QByteArray> currentStamps;  // each home document is read once
    QStringList kept;
    bool returned = false;
    for (const MovedInFile &file : document.FileChanges.takeAllMovedIn()) {
        const QString path = Attachments::pathInFolder(folder, file.name);
        if (path.isEmpty() || !QFileInfo::exists(path))
            continue;
        if (!currentStamps.contains(file.homeDocument))
            currentStamps.insert(file.homeDocument, documentStamp(file.homeDocument));
        if (HomeUnchanged(file, currentStamps.value(file.homeDocument)) && MoveHome(file, folder))
            returned = true;
        else
            kept.append(file.name);
    }
    if (returned)
        QDir().rmdir(folder);  // only when nothing is left in it
    return kept;
}

}

QByteArray documentStamp(const QString &documentPath)
{
    QFile file(documentPath);
    if (documentPath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!digest.addData(&file))
        return QByteArray();
    return digest.result();
}

bool sendHome(const MovedInFile &file, const QString &folder)
{
    return HomeUnchanged(file, documentStamp(file.homeDocument)) && MoveHome(file, folder);
}

Unreturned returnAll(StructureDocument &document)
{
    Unreturned left;
    left.folder = Attachments::folderFor(document.FileName);
    left.leftInTrash = PutBackTrashed(document);
    left.keptHere = SendAllHome(document);
    return left;
}

void tellUnreturned(const Unreturned &left)
{
    QStringList parts;
    if (!left.keptHere.isEmpty())
        parts.append(Listing(LangText(QStringLiteral("msgAttachNotReturned_50")), {{left.folder, left.keptHere}}));
    if (!left.leftInTrash.isEmpty()) {
        QMap<QString, QStringList> namesByFolder;
        for (const DesktopTrash::Entry &entry : left.leftInTrash) {
            const QFileInfo inTrash(entry.pathInTrash);
            namesByFolder[inTrash.absolutePath()].append(inTrash.fileName());
        }
        parts.append(Listing(LangText(QStringLiteral("msgAttachLeftInTrash_50")), namesByFolder));
    }
    if (!parts.isEmpty())
        UserMessages::information(parts.join(QStringLiteral("\n\n")));
}

void returnAllOnClose(StructureDocument &document)
{
    tellUnreturned(returnAll(document));
}

}
