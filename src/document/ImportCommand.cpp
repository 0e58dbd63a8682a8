/*
 * Brings a file into a document window in one of two ways, chosen by ImportAccept from the kind of
 * file. A zipped document is extracted beside its archive and then opened like an ordinary
 * document. Anything else is treated as a transfer log: it is converted into a temporary document
 * file, which is then read into a new window. Failures are told in message boxes, and a standard
 * exception from either way ends in ImportAccept.
 */
#include "document/ImportCommand.h"

#include "common/BoundedText.h"
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/AttachmentFolder.h"
#include "document/AttachmentReturns.h"
#include "document/ChildForm.h"
#include "document/DocumentCommands.h"
#include "document/DocumentHost.h"
#include "document/DocumentReadMessage.h"
#include "document/DocumentReader.h"
#include "document/OpenDocuments.h"
#include "document/TemporaryDocuments.h"
#include "document/TransferLogImport.h"
#include "document/ZippedDocument.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>

#include <algorithm>
#include <functional>

namespace ImportCommand {

namespace {

// At most this many refused entries are named; the rest are counted.
constexpr int RefusedNamesShown = 20;
// Limit for one name, so that a very long entry name cannot fill the message box.
constexpr qsizetype RefusedNameLength = 80;

// UpdateActionStates runs whatever way the command ends.
class ActionStatesAtEnd
{
public:
    ~ActionStatesAtEnd() { Host().updateActionStates(); }
};

QString WithExtension(const QString &path, const QString &extension)
{
    // Replaces the last suffix or adds one: with ".TVX", "a.b.log" becomes "a.b.TVX" and "a"
    // becomes "a.TVX". A name ending in a dot has an empty suffix but still loses the dot, so "a."
    // becomes "a.TVX" and not "a..TVX".
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() && !info.fileName().endsWith(QLatin1Char('.'))
        ? path
        : path.left(path.size() - suffix.size() - 1);
    return base + extension;
}

// ReloadImportedDocument: reads the temporary document into its window.
void ReloadImportedDocument(TfrmChildForm *window, const QString &temporaryPath)
{
    StructureDocument &document = window->document();
    // Set for the read alone and cleared before RefreshAfterLoad. The refresh also runs after a
    // failed read, so the window is up to date before the message appears.
    document.Loading = true;
    const DocumentReadResult result = DocumentReader::readFile(document, temporaryPath);
    document.Loading = false;
    document.DataCorrupt = 0;  // no notice of unknown functions on this road
    DocumentCommands::RefreshAfterLoad(window);
    if (!result.ok)
        UserMessages::information(DocumentReadMessage(result));
}

TfrmChildForm *ImportTransferLogFile(const QString &logPath, Origin origin)
{
    // Tested before a window is created, so a log that is too large leaves no empty window behind.
    // A log of exactly MaxLogSize is accepted.
    if (QFileInfo(logPath).size() > TransferLog::MaxLogSize) {
        UserMessages::information(LangText(QStringLiteral("msgFileTooLarge_35")));
        return nullptr;
    }
    DocumentHost &host = Host();
    const QString temporaryName = TemporaryName(host.nextImportNumber());
    TfrmChildForm *window =
        host.createDocumentWindow(logPath, origin == Origin::ImportAction ? temporaryName : QString());
    if (!window)
        return nullptr;
    StructureDocument &document = window->document();
    document.ImportFileName = temporaryName;
    // Only a name derived from the log; the import itself writes to the temporary file.
    document.FileName = WithExtension(logPath, QStringLiteral(".TVX"));
    document.tlTreeList.clear();
    QApplication::processEvents();

    const QString temporaryPath = TemporaryDocuments::path(temporaryName);
    QFile file(temporaryPath);
    // From here on a window exists, so a failure returns that window with its cleared tree, not
    // null. Truncate removes what an earlier file of the same name held.
    if (temporaryPath.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        UserMessages::information(LangText(QStringLiteral("msgWriteError_35")));
        return window;
    }
    const TransferLog::ImportResult imported = TransferLog::importFile(
        logPath, file, [&host](const QString &row) { return host.nameRowText(row); });
    // Must come before the reload, which opens the file by its path: text still in the buffer
    // would be missing there.
    file.close();
    if (!imported.documentWritten || file.error() != QFileDevice::NoError) {
        UserMessages::information(LangText(QStringLiteral("msgWriteError_35")));
        return window;
    }
    // The document file was written although the log could not be read properly, so the import
    // goes on after the message.
    if (!imported.logRead)
        UserMessages::information(LangText(QStringLiteral("msgWriteError_35")));
    // The document's identity is the log's own; the last connected instrument takes the log's lines.
    imported.identity.applyTo(host.connectedInstrument());
    document.setInstrumentData(imported.identity.identity());

    ReloadImportedDocument(window, temporaryPath);
    // The read came from the temporary file, and the import has written nothing under the name in
    // FileName.
    document.HasFile = false;
    document.Imported = true;
    return window;
}

QString RefusedEntriesText(const QStringList &refused)
{
    QString text = LangText(QStringLiteral("msgZipRefused_50"));
    for (qsizetype i = 0; i < refused.size() && i < RefusedNamesShown; ++i)
        text += QLatin1Char('\n') + BoundedText::excerpt(refused.at(i), RefusedNameLength);
    // With 23 refused entries, 20 are named and "(+3)" follows.
    if (refused.size() > RefusedNamesShown)
        text += QStringLiteral("\n(+%1)").arg(refused.size() - RefusedNamesShown);
    return text;
}

// A modal progress window with Cancel while a zipped document is extracted: the program
// goes on answering events (repaints, timers, the Cancel button) between the pieces written.
class ExtractionProgress
{
public:
    ExtractionProgress()
        : m_dialog(LangText(QStringLiteral("msgZipExtracting_50")), LangText(QStringLiteral("btnCancel_8")), 0, Steps,
                   QApplication::activeWindow())
    {
        m_dialog.setWindowTitle(LangText(QStringLiteral("ImportTitle_15")));
        m_dialog.setWindowModality(Qt::ApplicationModal);
        // Reaching the last step must not reset or hide the window, since further calls may come;
        // it goes when this object is destroyed.
        m_dialog.setAutoReset(false);
        m_dialog.setAutoClose(false);
        m_dialog.setMinimumDuration(ShowAfterMs);
    }

    bool operator()(qint64 done, qint64 total)
    {
        // Scales 64-bit byte counts to the int range of the dialog: 512 of 2048 gives 250. A done
        // above total stays at 1000, and a total of 0 shows 0 instead of dividing by it.
        m_dialog.setValue(total > 0 ? int(std::min(done, total) * Steps / total) : 0);
        // Until the modal window shows, the user's input waits, so that no command starts meanwhile.
        QApplication::processEvents(m_dialog.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        // The result turns false once the user has pressed Cancel.
        return !m_dialog.wasCanceled();
    }

private:
    static constexpr int Steps = 1000;
    static constexpr int ShowAfterMs = 400;
    QProgressDialog m_dialog;
};

TfrmChildForm *ImportZippedDocument(const QString &archivePath)
{
    const QString document = ZippedDocument::documentPath(archivePath);
    // The extraction would replace the file and the attachment folder under that window.
    if (OpenDocuments::refuseOpen(document))
        return nullptr;
    // Passed on to the extraction as well, where true means that the user has agreed to the
    // replacement.
    const bool replacing = QFileInfo::exists(document);
    if (replacing) {
        const QString question = QFileInfo(document).fileName() + QLatin1String("        ")
            + LangText(QStringLiteral("msgOverWriteFile_50"));
        if (UserMessages::question(question, QStringLiteral("mbcConfirmation_20")) != UserMessages::Answer::Yes)
            return nullptr;
        QApplication::processEvents();
    }
    ZippedDocument::ImportResult result;
    {
        // The block ends the progress window before any message box opens. The dialog inside
        // cannot be copied, so the object is handed over by reference.
        ExtractionProgress progress;
        result = ZippedDocument::extractBesideArchive(archivePath, replacing, std::ref(progress));
    }
    // One box tells everything that went wrong. A failed extraction names its cause; that
    // the document is not there then follows from it and is not told again.
    const bool failed = !result.extracted && !result.noDocument;
    // Asked again after the extraction, whatever its outcome: if a document is there, even after a
    // failure, it is opened below.
    const bool documentThere = QFileInfo::exists(document);
    QStringList message;
    if (failed)
        message << LangText(QStringLiteral("msgZipError_50")) + QLatin1Char('\n') + result.error;
    if (!result.refused.isEmpty())
        message << RefusedEntriesText(result.refused);
    if (!failed && !documentThere)
        message << LangText(QStringLiteral("msgFileNotExist_35"));
    if (!message.isEmpty())
        UserMessages::information(message.join(QStringLiteral("\n\n")));
    AttachmentReturns::tellUnreturned({Attachments::folderFor(document), {}, result.leftInTrash});
    return documentThere ? DocumentCommands::FileOpenAccept(document) : nullptr;
}

}

QString TemporaryName(int n)
{
    // TemporaryName(3) gives "#Import3#".
    return QLatin1String("#Import") + QString::number(n) + QLatin1Char('#');
}

TfrmChildForm *ImportAccept(const QString &path, Origin origin)
{
    // Stands before the first return, so that the missing-file exit is covered too.
    ActionStatesAtEnd actionStates;
    if (!QFileInfo::exists(path))
        return nullptr;
    try {
        if (ZippedDocument::isZippedDocument(path))
            return ImportZippedDocument(path);
        return ImportTransferLogFile(path, origin);
    } catch (const std::exception &error) {
        UserMessages::information(LangText(QStringLiteral("msgWriteError_35")) + QLatin1Char('\n') + QString::fromLocal8Bit(error.what()));
        return nullptr;
    }
}

}
