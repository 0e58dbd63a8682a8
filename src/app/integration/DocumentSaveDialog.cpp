#include "app/integration/DocumentSaveDialog.h"

#include "app/EditionConstants.h"
#include "common/LangText.h"

#include <QFileInfo>

DocumentSaveDialog::DocumentSaveDialog(QWidget *parent, const QString &proposedPath,
                                       DocumentHost::SaveNameRefusal refused)
    : QFileDialog(parent, LangText(QStringLiteral("SaveTitle_15")), proposedPath, Edition::documentFilter())
    , m_refused(std::move(refused))
{
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
}

void DocumentSaveDialog::accept()
{
    const QString chosen = selectedFiles().value(0);
    // A folder's name opens the folder; only a file's name is put to the refusal.
    if (m_refused && !chosen.isEmpty() && !QFileInfo(chosen).isDir() && m_refused(chosen))
        return;
    QFileDialog::accept();
}
