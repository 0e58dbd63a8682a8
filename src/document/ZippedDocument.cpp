#include "document/ZippedDocument.h"

#include "document/AttachmentFolder.h"
#include "document/ZipExtraction.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

namespace ZippedDocument {

namespace {

// Moves `from` over `to`, replacing a file there in one step.
bool MoveOver(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), error);
    return !error;
}

// Moves the files of the staged attachment folder into the document's folder.
bool MoveAttachments(const QString &stagedFolder, const QString &folder)
{
    if (!QFileInfo(stagedFolder).isDir())
        return true;
    const QDir staged(stagedFolder);
    QDirIterator files(stagedFolder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString relative = staged.relativeFilePath(file);
        const QString target = folder + QLatin1Char('/') + relative;
        if (!QDir(folder).mkpath(QFileInfo(relative).path()) || !MoveOver(file, target))
            return false;
    }
    return true;
}

}

bool isZippedDocument(const QString &path)
{
    return path.endsWith(QLatin1String(".KVDX")) || path.endsWith(QLatin1String(".kvdx"));
}

QString documentPath(const QString &archivePath)
{
    return archivePath.left(archivePath.size() - 1);
}

ImportResult extractBesideArchive(const QString &archivePath, bool replaceAttachments)
{
    ImportResult result;
    const QString document = documentPath(archivePath);
    const QFileInfo documentInfo(document);
    QTemporaryDir staging(documentInfo.absolutePath() + QLatin1String("/.") + documentInfo.fileName()
                          + QLatin1String(".import-XXXXXX"));
    if (!staging.isValid()) {
        result.error = staging.errorString();
        return result;
    }
    const ZipExtraction::Result extraction =
        ZipExtraction::extractFile(archivePath, documentInfo.fileName(), staging.path());
    result.refused = extraction.refused;
    if (!extraction.ok) {
        result.error = extraction.error;
        return result;
    }
    if (!extraction.hasDocument) {
        result.noDocument = true;
        return result;
    }
    const QString attachments = Attachments::folderFor(document);
    if (replaceAttachments)
        Attachments::deleteFolderTree(attachments);
    const QString stagedAttachments = staging.path() + QLatin1String("/.") + documentInfo.fileName() + QLatin1String("_data");
    if (!MoveAttachments(stagedAttachments, attachments)
        || !MoveOver(staging.path() + QLatin1Char('/') + documentInfo.fileName(), documentInfo.absoluteFilePath())) {
        result.error = QStringLiteral("cannot move the extracted files into %1").arg(documentInfo.absolutePath());
        return result;
    }
    result.extracted = true;
    return result;
}

}
