#pragma once

#include <QString>
#include <QStringList>

class TfrmChildForm;

// The main window's file commands on documents: New structure, Open, the
// recent files, Save, Save As and the close questions. They use the installed
// DocumentHost for the main window's part (window factory, dialogs, lists).
namespace DocumentCommands {

// NewStructureExecute: a new window with the root item and one Object.
TfrmChildForm *NewStructureExecute();

// FileOpenAccept: reads a document into a new window (a transfer log goes to
// the Import command). Returns the window, or none.
TfrmChildForm *FileOpenAccept(const QString &path);

// After a document was read into its window: action states, row count,
// statuses and grid layout; the window is shown with its root item selected.
void RefreshAfterLoad(TfrmChildForm *window);

// mmFile_kClick: opens recent entry k (1 = newest).
TfrmChildForm *OpenRecentFile(int k);

// FileSaveExecute: saves to the document's file, or asks for a name.
// Returns true when the document was written.
bool FileSaveExecute(TfrmChildForm *window);

// Save As: asks for a name and saves; a cancelled dialog sets SaveCancelled.
bool FileSaveAsExecute(TfrmChildForm *window);

// SaveDocumentToFile: writes the document to `path` and binds the window to it.
bool SaveDocumentToFile(TfrmChildForm *window, const QString &path);

// FormClose: the questions before a window closes; false refuses the close.
bool QueryClose(TfrmChildForm *window);

// Start-up: opens the document named by the first command-line argument
// (when a printer is installed and the argument is no service word); errors
// of that open are ignored.
TfrmChildForm *OpenCommandLineDocument(const QStringList &arguments, const QStringList &serviceWords,
                                       bool printerInstalled);

}
