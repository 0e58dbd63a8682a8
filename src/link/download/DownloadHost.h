#pragma once

#include "document/ChildForm.h"
#include "link/LinkHost.h"

#include <QPointer>
#include <QString>


// What the Download command needs of the main window beyond the link's host:
// the factory of document windows, the download counter, the document of the
// running download, the action states and reading a name row. The shell
// implements it (one object can serve as LinkHost and DownloadHost); the
// defaults keep plain state, which is what tests and tools need.
class DownloadHost : public LinkHost
{
public:
    // CreateDocumentWindow(path, title); the default asks the document host.
    virtual TfrmChildForm *createDocumentWindow(const QString &path, const QString &title);

    // DownloadCounter += 1; the new value numbers the download document.
    virtual int nextDownloadNumber() { return ++m_downloadCounter; }

    // TfrmMainForm.DownloadDocument: the window the running download fills, or none.
    virtual void setDownloadDocument(TfrmChildForm *window) { m_downloadDocument = window; }
    virtual TfrmChildForm *downloadDocument() const { return m_downloadDocument; }

    // Closes a document window as the user would: in a multiple-document
    // area its frame goes with it. The window must close without questions.
    virtual void closeDocumentWindow(TfrmChildForm *window);
    // Brings a document window to the front as the active one (its frame in a
    // multiple-document area).
    virtual void activateDocumentWindow(TfrmChildForm *window);

    // UpdateActionStates; the default asks the document host.
    virtual void updateActionStates();
    // Disables the Download and Send tool buttons while the command runs
    // (UpdateActionStates at its end sets them anew).
    virtual void disableTransferButtons() {}

    // The item name that a result mark-up row carries: the text of its first
    // run when the row's kind is "N" (a name row), else an empty text.
    virtual QString nameRowText(const QString &row) const;

private:
    int m_downloadCounter = 0;
    QPointer<TfrmChildForm> m_downloadDocument;
};
