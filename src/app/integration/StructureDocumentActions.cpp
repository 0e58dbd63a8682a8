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
#include "document/ItemTypes.h"
#include "platform/AppPaths.h"
#include "platform/SettingsKey.h"

#include <QFileDialog>
#include <QMdiSubWindow>

namespace {

// Registry values of the chosen item names of types 1 to 17.
const char *const StructureNameValues[] = {
    "OBJECT", "BLOCK", "LIGHTNING_ROT", "MPE", "FUSE", "RCD", "ELECTRODE", "CONNECTION_EL", "CONNECTION_MPE",
    "EARTHING", "FLOR", "ROOM", "TABLE", "CONNECTION", "INVERTER", "PANEL", "STRING"};

}

void StructureDocumentActions::newStructure()
{
    DocumentCommands::NewStructureExecute();
}

void StructureDocumentActions::open()
{
    // The Open dialog starts in the results folder.
    const QString path = QFileDialog::getOpenFileName(&m_main, LangText(QStringLiteral("OpenTitle_15")),
                                                      AppPaths::resultsFolder(), Edition::documentFilter());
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

void StructureDocumentActions::clearStructureNames()
{
    try {
        SettingsKey key;
        if (!key.open(SettingsKey::rootPath(), true))
            return;
        for (const char *name : StructureNameValues)
            key.writeString(QString::fromLatin1(name), QString());
    } catch (const std::exception &) {
        // Settings that cannot be written are skipped without a message.
    }
}

void StructureDocumentActions::addItem(int type)
{
    if (TfrmChildForm *window = m_main.ActiveDocument())
        AddStructureItem(window->document(), type, window->editorValues ? window->editorValues() : EditorValues{});
}

void StructureDocumentActions::addAllMainBondingConductors()
{
    for (int type : MainBondingConductorTypes)
        addItem(type);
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
    RedefineAll(document);
    if (StructTreeItem *selected = document.tlTreeList.selected()) {
        emit window->pmType->typeApplied(ItemTypeImageIndex(selected->itemData().Type));
        Host().enableChildItemActions(selected);
        m_main.UpdateActionStates();
        Services().presentation->refreshResults(document);
    }
}
