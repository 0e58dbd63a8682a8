/*
 * Carries out the main window's document commands, mostly by handing them on to DocumentCommands,
 * ImportCommand and the item functions. Commands that need a document ask for the active window at
 * each call and do nothing when there is none. Adding an item takes two steps, first the insertion
 * and then the selection, so that a batch can share one parent. The two names dialogs are created
 * once and reused for as long as they exist.
 */
#include "app/integration/StructureDocumentActions.h"

#include "app/EditionConstants.h"
#include "app/MainForm.h"
#include "common/LangText.h"
#include "document/ChildForm.h"
#include "document/DocumentCommands.h"
#include "document/DocumentServices.h"
#include "document/ItemAdding.h"
#include "document/ItemDeleting.h"
#include "document/DocumentHost.h"
#include "document/ItemTypeChange.h"
#include "document/ItemTypeMenu.h"
#include "document/InstallationDialog.h"
#include "document/StructNamesDialog.h"
#include "document/StructureNames.h"
#include "document/ImportCommand.h"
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
                                                      AppPaths::resultsFolder(), Edition::documentFilter());
    // Cancelling the dialog yields an empty path, which must not reach FileOpenAccept.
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
        // The subwindow around the document form receives the close, not the form itself. A form
        // whose parent is no QMdiSubWindow stays open.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
            sub->close();
    }
}

void StructureDocumentActions::import()
{
    // The Import dialog starts in the results folder and offers transfer logs and zipped documents.
    const QString filter = LangText(QStringLiteral("dlgImportFiles_30")) + QStringLiteral(" (*.QKV *.qkv *.KVDX *.kvdx);;")
        + LangText(QStringLiteral("dlgAllFiles_30")) + QStringLiteral(" (*)");
    const QString path = QFileDialog::getOpenFileName(&m_main, LangText(QStringLiteral("ImportTitle_15")),
                                                      AppPaths::resultsFolder(), filter);
    if (!path.isEmpty())
        ImportCommand::ImportAccept(path, ImportCommand::Origin::ImportAction);
}

void StructureDocumentActions::clearStructureNames()
{
    StructureNames::ClearReg();
}

void StructureDocumentActions::structureNames()
{
    // The QPointer turns null when its dialog is destroyed, so a new one is built here after that
    // as well as on first use.
    if (!m_structNames)
        createStartupWindows();
    m_structNames->execute();
}

void StructureDocumentActions::installationNames()
{
    if (!m_installation)
        createInstallationDialog(&m_main);
    m_installation->execute();
}

void StructureDocumentActions::createStartupWindows()
{
    if (!m_structNames)
        m_structNames = new TfrmStructNames(&m_main);
}

QWidget *StructureDocumentActions::createInstallationDialog(QWidget *parent)
{
    // The parent counts only in the call that creates the dialog; later calls return the existing
    // one, whatever parent they pass.
    if (!m_installation)
        m_installation = new TfrmInstallation(parent);
    return m_installation;
}

StructTreeItem *StructureDocumentActions::addToActiveDocument(int type)
{
    TfrmChildForm *window = m_main.ActiveDocument();
    // The editorValues callback may be unset and must be tested before it is called; default
    // values stand in for it. Without a window the result is null, which showAdded ignores.
    return window ? AddStructureItem(window->document(), type, window->editorValues ? window->editorValues() : EditorValues{})
                  : nullptr;
}

void StructureDocumentActions::showAdded(StructTreeItem *item)
{
    // What was added is in sight, selected and ready for its settings.
    if (TfrmChildForm *window = m_main.ActiveDocument(); window && item)
        window->document().tlTreeList.revealAndSelect(item);
}

void StructureDocumentActions::addItem(int type)
{
    showAdded(addToActiveDocument(type));
}

void StructureDocumentActions::addAllMainBondingConductors()
{
    // All go below the item selected now; the last one added is selected at the end.
    StructTreeItem *last = nullptr;
    // Selecting waits until the loop has ended because items are added below the selection:
    // selecting each one at once would nest the next inside it. A null result is passed over, so
    // the last item really added is kept.
    for (int type : MainBondingConductorTypes)
        if (StructTreeItem *added = addToActiveDocument(type))
            last = added;
    showAdded(last);
}

void StructureDocumentActions::deleteItem()
{
    if (TfrmChildForm *window = m_main.ActiveDocument())
        DeleteStructureItem(window->document(), m_main.Language.LanguageName);
}

void StructureDocumentActions::redefineAll()
{
    TfrmChildForm *window = m_main.ActiveDocument();
    if (!window)
        return;
    StructureDocument &document = window->document();
    // This needs no selection; the steps below run only when an item is selected.
    RedefineAll(document);
    if (StructTreeItem *selected = document.tlTreeList.selected()) {
        emit window->pmType->typeApplied();
        // The commands are set for the selected item before the action states are updated, the
        // same order as when an item is newly selected.
        Host().enableChildItemActions(selected);
        m_main.UpdateActionStates();
        Services().presentation->refreshResults(document);
    }
}
