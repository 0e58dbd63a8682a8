#include "app/integration/StructureDocumentActions.h"

#include "app/EditionConstants.h"
#include "app/MainForm.h"
#include "common/LangText.h"
#include "document/ChildForm.h"
#include "document/DocumentCommands.h"
#include "document/ImportCommand.h"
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
