#include "link/download/DownloadHost.h"

#include "document/ChildForm.h"
#include "document/DocumentHost.h"

TfrmChildForm *DownloadHost::createDocumentWindow(const QString &path, const QString &title)
{
    return Host().createDocumentWindow(path, title);
}

void DownloadHost::updateActionStates()
{
    Host().updateActionStates();
}

QString DownloadHost::nameRowText(const QString &) const
{
    return QString();
}
