/*
 * Carries out the commands that create, open, save and close document windows. Opening checks the
 * file first, creates a window, fills its document and then lays it out through RefreshAfterLoad.
 * Both save commands end in SaveDocumentToFile, which binds the document to its path only after a
 * successful write. Closing asks QueryClose, which may run a save itself. The commands steer each
 * other through flags on the document: HasFile chooses between Save and Save As, Loading blocks
 * closing, and ReadFailed makes a save over the source file ask first.
 */
#include "document/DocumentCommands.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/AttachmentReturns.h"
#include "document/ChildForm.h"
#include "document/DocumentHost.h"
#include "document/DocumentReadMessage.h"
#include "document/DocumentReader.h"
#include "document/DocumentSaver.h"
#include "document/DocumentServices.h"
#include "document/ItemAdding.h"
#include "document/ItemStatus.h"
#include "document/OpenDocuments.h"
#include "document/TemporaryDocuments.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace DocumentCommands {

namespace {

// Hourglass while a file is read.
class BusyCursor
{
public:
    // Qt stacks override cursors, so each set needs its restore; tying the pair to a scope
    // restores the cursor also when reading throws, and before a message box appears.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

// completeBaseName drops only the last extension, so a file "plan.v2.abc" is asked about as
// ''plan.v2''.
QString SaveQuestionText(const QString &key, const StructureDocument &document)
{
    return LangText(key) + QLatin1String("      ''") + QFileInfo(document.FileName).completeBaseName()
        + QLatin1String("''");
}

// A document whose reading failed is saved over its source file only when the user agrees.
bool MayOverwriteSource(const StructureDocument &document, const QString &path)
{
    // The question comes only when all three hold: reading failed, the target exists, and it is
    // the document's own source. Saving the same document under another name therefore passes
    // without a question here.
    if (!document.ReadFailed || !QFileInfo::exists(path) || !OpenDocuments::sameFile(path, document.FileName))
        return true;
    return UserMessages::question(LangText(QStringLiteral("msgSaveDamagedDoc_50")),
                                  QStringLiteral("mbcWarning_20"))
        == UserMessages::Answer::Yes;
}

QString SaveFailureText(const DocumentSaveResult &result)
{
    if (!result.folderNotTrashed.isEmpty())
        return LangText(QStringLiteral("msgReplacedFolderKept_50")) + QLatin1Char('\n')
            + QDir::toNativeSeparators(result.folderNotTrashed);
    return LangText(QStringLiteral("msgWriteError_35")) + QLatin1Char('\n') + result.error;
}

}

// Loading must be false before this runs: selecting the root can reach the window's
// showSelectedItem, which returns at once while the document is loading. Statuses are evaluated
// before the grid is laid out and before the root is shown, so neither works on a half-prepared
// document. An empty tree still gets its window, just with nothing selected.
void RefreshAfterLoad(TfrmChildForm *window)
{
    StructureDocument &document = window->document();
    ResultPresentation *presentation = Services().presentation;
    Host().updateActionStates();
    presentation->countTableRows(document);
    EvaluateItemStatuses(document);
    presentation->layoutResultGrid(document);
    window->show();
    if (StructTreeItem *root = document.tlTreeList.root()) {
        document.tlTreeList.expandRoot();
        document.tlTreeList.setSelected(root);
        Host().enableChildItemActions(root);
        presentation->showItem(*window, root);
    }
}

TfrmChildForm *NewStructureExecute()
{
    DocumentHost &host = Host();
    const QString name = LangText(QStringLiteral("NewStructure_25")) + QString::number(host.nextNewStructureNumber());
    TfrmChildForm *window = host.createDocumentWindow(name, QString());
    if (!window)
        return nullptr;
    StructureDocument &document = window->document();
    document.HasFile = false;
    // The tree has to be empty before the two calls below, since the first added item becomes the
    // root only on an empty tree.
    document.tlTreeList.clear();
    document.NextItemID = -1;
    AddStructureItem(document, itObject);  // the root item on the empty tree
    AddStructureItem(document, itObject);
    document.tlTreeList.expandRoot();  // "Object1" shows
    Services().presentation->countTableRows(document);
    Services().presentation->layoutResultGrid(document);
    window->show();
    host.updateActionStates();
    return window;
}

TfrmChildForm *FileOpenAccept(const QString &path)
{
    DocumentHost &host = Host();
    // An import returns null even when it succeeds, so callers cannot take null from this function
    // as a failure.
    if (path.endsWith(QLatin1String("QKV")) || path.endsWith(QLatin1String("qkv"))) {
        host.importFile(path);
        return nullptr;
    }
    if (!QFileInfo(path).isFile()) {
        UserMessages::information(LangText(QStringLiteral("msgFileNotExist_35")));
        return nullptr;
    }
    if (OpenDocuments::refuseOpen(path))
        return nullptr;
    // A file that cannot be read, or is no document, gets no window.
    QByteArray bytes;
    DocumentReadResult result;
    {
        BusyCursor busy;
        // This first pass needs no window and also fills `bytes`, which readBytes later turns into
        // the document. A refused file thus leaves no empty window behind.
        result = DocumentReader::loadFile(path, bytes);
    }
    if (result.refused()) {
        UserMessages::information(DocumentReadMessage(result));
        return nullptr;
    }
    TfrmChildForm *window = host.createDocumentWindow(path, QString());
    if (!window)
        return nullptr;
    StructureDocument &document = window->document();
    document.tlTreeList.clear();
    document.FileName = path;
    // While this is set, showSelectedItem shows nothing and QueryClose refuses to close the
    // window, so a half-filled document is neither displayed nor destroyed.
    document.Loading = true;
    {
        BusyCursor busy;
        result = DocumentReader::readBytes(document, bytes);
    }
    bytes.clear();
    document.Loading = false;
    // A document read incompletely is not bound to its file: Save asks before replacing it.
    document.HasFile = result.ok;
    RefreshAfterLoad(window);
    if (!result.ok)
        UserMessages::information(DocumentReadMessage(result));
    if (document.DataCorrupt) {
        UserMessages::information(LangText(QStringLiteral("msgNewFunct_35")));
        document.DataCorrupt = 0;
    }
    host.addRecentFile(path);
    return window;
}

TfrmChildForm *OpenRecentFile(int k)
{
    const QStringList recent = Host().recentFiles();
    // The list is counted from its end: with four entries, k = 1 opens index 3 and k = 4 opens
    // index 0, while k = 5 gives -1 and opens nothing.
    const qsizetype index = recent.size() - k;
    if (k < 1 || index < 0)
        return nullptr;
    return FileOpenAccept(recent.at(index));
}

bool FileSaveExecute(TfrmChildForm *window)
{
    if (!window)
        return false;
    if (window->document().HasFile)
        return SaveDocumentToFile(window, window->document().FileName);
    return FileSaveAsExecute(window);
}

bool FileSaveAsExecute(TfrmChildForm *window)
{
    if (!window)
        return false;
    // Given to the file dialog so that a name held by another window can be turned down while the
    // user is still choosing. SaveDocumentToFile checks again, because a plain Save reaches it
    // without the dialog.
    const auto heldElsewhere = [window](const QString &chosen) {
        return OpenDocuments::refuseSaveOver(chosen, window);
    };
    const std::optional<QString> path = Host().askSaveFileName(window->document().FileName, heldElsewhere);
    if (!path) {
        // Marks a save the user called off, as opposed to one that failed; both return false.
        window->document().SaveCancelled = true;
        return false;
    }
    return SaveDocumentToFile(window, *path);
}

bool SaveDocumentToFile(TfrmChildForm *window, const QString &path)
{
    StructureDocument &document = window->document();
    if (OpenDocuments::refuseSaveOver(path, window) || !MayOverwriteSource(document, path))
        return false;
    // FileName, HasFile and the title still describe the former file during the save. They change
    // only after success, so a failed save leaves the document bound as it was.
    const DocumentSaveResult result = DocumentSaver::save(document, path);
    if (!result.ok) {
        UserMessages::information(SaveFailureText(result));
        // Attachment files can stay behind whether or not the save worked, so both outcomes report
        // them.
        AttachmentReturns::tellUnreturned(result.leftBehind);
        return false;
    }
    AttachmentReturns::tellUnreturned(result.leftBehind);
    if (document.Downloaded)
        TemporaryDocuments::remove(document.DownloadFileName);
    if (document.Imported) {
        TemporaryDocuments::remove(document.ImportFileName);
        document.Imported = false;
    }
    window->setWindowTitle(QFileInfo(path).fileName());
    document.FileName = path;
    document.HasFile = true;
    document.ReadFailed = false;
    Host().addRecentFile(path);
    return true;
}

// Returns true when the window may close. A document without a file is asked about even if
// unmodified, one with a file only if modified. Cancel, or a save that did not succeed after Yes,
// keeps the window open. Attachment changes are not undone here: the window's closeEvent does that
// once this has returned true.
bool QueryClose(TfrmChildForm *window)
{
    StructureDocument &document = window->document();
    if (document.Loading)
        return false;
    using UserMessages::Answer;
    if (!document.HasFile) {
        const Answer answer = UserMessages::question(SaveQuestionText(QStringLiteral("msgWantSaveFile_50"), document),
                                                     QStringLiteral("mbcConfirmation_20"), true);
        if (answer == Answer::Cancel)
            return false;
        if (answer == Answer::Yes) {
            // A cancelled or failed save keeps the window, whether or not it holds changes.
            const bool saved = FileSaveExecute(window);
            document.SaveCancelled = false;
            if (!saved)
                return false;
            document.HasFile = false;
        } else {
            // The user has already declined to save; clearing the flag keeps the second question
            // below from asking again.
            document.Modified = false;
            if (document.Downloaded)
                TemporaryDocuments::remove(document.DownloadFileName);
        }
    }
    if (document.Modified) {
        const Answer answer = UserMessages::question(SaveQuestionText(QStringLiteral("msgWantSaveChanges_50"), document),
                                                     QStringLiteral("mbcConfirmation_20"), true);
        if (answer == Answer::Cancel)
            return false;
        // A save that failed or was cancelled keeps the window, so nothing is lost.
        if (answer == Answer::Yes && !FileSaveExecute(window)) {
            document.SaveCancelled = false;
            return false;
        }
    }
    return true;
}

// Only the first argument is considered, and a service word there means no document is opened,
// whatever follows it.
TfrmChildForm *OpenCommandLineDocument(const QStringList &arguments, const QStringList &serviceWords,
                                       bool printerInstalled)
{
    if (!printerInstalled || arguments.isEmpty())
        return nullptr;
    const QString &first = arguments.first();
    if (first.isEmpty() || serviceWords.contains(first))
        return nullptr;
    try {
        return FileOpenAccept(first);
    } catch (...) {
        return nullptr;  // the program starts without the document
    }
}

}
