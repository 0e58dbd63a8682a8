#include "app/integration/StructureDocumentActions.h"

#include "app/EditionConstants.h"
#include "app/MainForm.h"
#include "common/LangText.h"
#include "document/ChildForm.h"
#include "document/DocumentCommands.h"
#include "platform/AppPaths.h"

#include <QFileDialog>
#include <QMdiSubWindow>

void StructureDocumentActions::newStructure()
{
    DocumentCommands::NewStructureExecute();
}

void StructureDocumentActions::open()
{
    // The Open dialog starts in the results folder.
    const QString path = QFileDialog::getOpenFileName(&m_main, LangText(QStringLiteral("OpenTitle_15")),
                                                      AppPaths::resultsFolder(), Edition::DocumentFilter);
    if (!path.isEmpty())
        DocumentCommands::FileOpenAccept(path);
}

void StructureDocumentActions::openFile(const QString &path)
{
    if (!path.isEmpty())
        DocumentCommands::FileOpenAccept(path);
}

void StructureDocumentActions::save()
{
    if (TfrmChildForm *window = m_main.ActiveDocument())
        DocumentCommands::FileSaveExecute(window);
}

void StructureDocumentActions::saveAs()
{
    if (TfrmChildForm *window = m_main.ActiveDocument())
        DocumentCommands::FileSaveAsExecute(window);
}

void StructureDocumentActions::close()
{
    if (TfrmChildForm *window = m_main.ActiveDocument()) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
            sub->close();
    }
}
