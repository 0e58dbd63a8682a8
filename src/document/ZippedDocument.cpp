/*
 * Imports a zipped document next to its archive by way of a staging folder: it unpacks there,
 * reads the staged document as a trial, then moves the attachments and last the document into
 * place. Until the trial read succeeds, nothing but the staging folder is touched. A step that
 * fails sets its outcome in the result and returns, and QTemporaryDir removes the staging folder
 * on each way out.
 */
#include "document/ZippedDocument.h"

#include "common/BoundedText.h"
#include "common/LangText.h"
#include "document/AttachmentFolder.h"
#include "document/DocumentReadMessage.h"
#include "document/DocumentReader.h"
#include "document/ReplacedFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

namespace ZippedDocument {

namespace {

// Entry names come from the archive and may be long, so a message quotes at most an excerpt.
constexpr qsizetype SubjectLength = 80;

struct FailureText
{
    ZipExtraction::Failure failure;
    const char *key;
};

const FailureText FailureTexts[] = {
    {ZipExtraction::Failure::NotAnArchive, "msgZipNotArchive_50"},
    {ZipExtraction::Failure::TooManyEntries, "msgZipTooManyEntries_50"},
    {ZipExtraction::Failure::TooLarge, "msgZipTooLarge_50"},
    {ZipExtraction::Failure::OverCompressed, "msgZipBomb_50"},
    {ZipExtraction::Failure::DamagedEntry, "msgZipDamagedEntry_50"},
    {ZipExtraction::Failure::FolderNotMade, "msgFolderCreateFail_50"},
    {ZipExtraction::Failure::FileNotWritten, "msgFileWriteFail_50"},
    {ZipExtraction::Failure::Cancelled, "msgZipCancelled_50"},
};

// A language text followed by what it names, if anything.
QString TextNaming(const char *key, const QString &subject)
{
    const QString text = LangText(QLatin1String(key));
    return subject.isEmpty() ? text : text + QLatin1Char(' ') + BoundedText::excerpt(subject, SubjectLength);
}

QString ExtractionFailureText(const ZipExtraction::Result &extraction)
{
    for (const FailureText &entry : FailureTexts) {
        if (entry.failure == extraction.failure)
            return TextNaming(entry.key, extraction.subject);
    }
    // Reached for a failure that has no row in the table.
    return TextNaming("msgZipNotArchive_50", QString());
}

// Moves `from` over `to`, replacing a file there in one step.
bool MoveOver(const QString &from, const QString &to)
{
    std::error_code error;
    // rename() replaces the target in one step but works just within one file system; the
    // error_code form reports a failure instead of throwing.
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), error);
    return !error;
}

// Moves the files of the staged attachment folder into the document's folder.
bool MoveAttachments(const QString &stagedFolder, const QString &folder)
{
    // A document without attachments is a success, not a failure.
    if (!QFileInfo(stagedFolder).isDir())
        return true;
    const QDir staged(stagedFolder);
    // Hidden files are included, links are left out. Folders are made as files need them, so empty
    // ones are not carried over.
    QDirIterator files(stagedFolder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString relative = staged.relativeFilePath(file);
        const QString target = folder + QLatin1Char('/') + relative;
        // A file with the same relative path is replaced, others in the folder stay. On a failure
        // the files moved before it are not moved back.
        if (!QDir(folder).mkpath(QFileInfo(relative).path()) || !MoveOver(file, target))
            return false;
    }
    return true;
}

}

bool isZippedDocument(const QString &path)
{
    // Accepts the extension in all capitals or all small letters; ".Kvdx" is not recognised.
    return path.endsWith(QLatin1String(".KVDX")) || path.endsWith(QLatin1String(".kvdx"));
}

QString documentPath(const QString &archivePath)
{
    // Drops the last character, whatever it is: "a.kvdx" gives "a.kvd". The path should have
    // passed isZippedDocument() first.
    return archivePath.left(archivePath.size() - 1);
}

ImportResult extractBesideArchive(const QString &archivePath, bool replaceAttachments,
                                  const ZipExtraction::Progress &progress)
{
    ImportResult result;
    const QString document = documentPath(archivePath);
    const QFileInfo documentInfo(document);
    const QString folder = documentInfo.absolutePath();
    // Lies in the document's own folder so that the later moves are renames. The X's are replaced
    // to make a unique name.
    QTemporaryDir staging(folder + QLatin1String("/.") + documentInfo.fileName() + QLatin1String(".import-XXXXXX"));
    if (!staging.isValid()) {
        result.error = TextNaming("msgFolderCreateFail_50", folder);
        return result;
    }
    const ZipExtraction::Result extraction =
        ZipExtraction::extractFile(archivePath, documentInfo.fileName(), staging.path(), progress);
    // Copied before the checks, so that refused names are reported even when the extraction
    // failed.
    result.refused = extraction.refused;
    if (!extraction.ok) {
        result.error = ExtractionFailureText(extraction);
        return result;
    }
    if (!extraction.hasDocument) {
        // The archive was readable but held no such document; this is told by a flag, without an
        // error text.
        result.noDocument = true;
        return result;
    }
    const QString stagedDocument = staging.path() + QLatin1Char('/') + documentInfo.fileName();
    QByteArray bytes;
    const DocumentReadResult readable = DocumentReader::loadFile(stagedDocument, bytes);
    if (!readable.ok) {
        result.error = TextNaming("msgZipUnreadable_50", documentInfo.fileName()) + QLatin1Char('\n')
            + DocumentReadMessage(readable);
        return result;
    }
    // The trial read needed the content just once; its memory is released before the moves.
    bytes.clear();

    const QString attachments = Attachments::folderFor(document);
    const QString stagedAttachments = staging.path() + QLatin1String("/.") + documentInfo.fileName() + QLatin1String("_data");
    // The person agreed to replace the document, not its attachments: the old folder's
    // files go to the trash, where they can be got back, and come back from there when
    // the new files cannot be put in place.
    ReplacedFolder replaced;
    // Without replaceAttachments the existing folder stays and the new files are merged into it.
    if (replaceAttachments && !replaced.moveToTrash(attachments)) {
        result.error = TextNaming("msgZipNotMovedIn_50", folder);
        return result;
    }
    // The document goes last: if an attachment cannot be moved, the || stops before the existing
    // document is replaced.
    if (!MoveAttachments(stagedAttachments, attachments) || !MoveOver(stagedDocument, documentInfo.absoluteFilePath())) {
        if (replaceAttachments) {
            // The partly filled new folder has to go first, as the old one returns to the same
            // path.
            Attachments::deleteFolderTree(attachments);
            result.leftInTrash = replaced.putBack();
        }
        result.error = TextNaming("msgZipNotMovedIn_50", folder);
        return result;
    }
    result.extracted = true;
    return result;
}

}
