/*
 * Default behaviour for the download's window handling, passing creation and action states to the
 * document host and treating a window inside a multiple-document frame through that frame. A null
 * window is ignored.
 */
#include "link/download/DownloadHost.h"

#include "document/ChildForm.h"
#include "document/DocumentHost.h"

#include <QMdiArea>
#include <QMdiSubWindow>

TfrmChildForm *DownloadHost::createDocumentWindow(const QString &path, const QString &title)
{
    return Host().createDocumentWindow(path, title);
}

void DownloadHost::closeDocumentWindow(TfrmChildForm *window)
{
    if (!window)
        return;
    // The frame closes its window first and then itself; closing only the
    // window would leave the empty frame behind.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        frame->close();
    else
        window->close();
}

void DownloadHost::activateDocumentWindow(TfrmChildForm *window)
{
    if (!window)
        return;
    // A window without such a frame, or whose frame belongs to no area, is activated as a
    // top-level window instead.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()); frame && frame->mdiArea())
        frame->mdiArea()->setActiveSubWindow(frame);
    else
        window->activateWindow();
    window->raise();
}

void DownloadHost::updateActionStates()
{
    Host().updateActionStates();
}

QString DownloadHost::nameRowText(const QString &) const
{
    return QString();
}
