#include "document/AttachmentReturns.h"

#include "common/BoundedText.h"
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/AttachmentFolder.h"
#include "document/MovedInAttachments.h"
#include "document/StructureDocument.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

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
    const QString homeFolder = Attachments::folderFor(file.homeDocument);
    const QString from = Attachments::pathInFolder(folder, file.name);
    const QString to = Attachments::pathInFolder(homeFolder, file.homeName);
    if (from.isEmpty() || to.isEmpty() || QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return false;
    return QDir().mkpath(homeFolder) && QFile::rename(from, to);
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

QStringList sendAllHome(StructureDocument &document)
{
    const QString folder = Attachments::folderFor(document.FileName);
    QHash<QString, QByteArray> currentStamps;  // each home document is read once
    QStringList kept;
    bool returned = false;
    for (const MovedInFile &file : document.MovedInFiles.takeAll()) {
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

void sendAllHomeOnClose(StructureDocument &document)
{
    const QStringList kept = sendAllHome(document);
    if (kept.isEmpty())
        return;
    UserMessages::information(LangText(QStringLiteral("msgAttachNotReturned_50")) + QLatin1Char('\n')
                              + Attachments::folderFor(document.FileName) + QLatin1Char('\n') + ShownNames(kept));
}

}
