/*
 * Answers the document code's requests with the main window's own state: its windows, counters,
 * recent files, actions and instrument data. Nothing is cached here, so each answer reflects the
 * main window at the time of the call. The save dialog and the enabling of the add-item actions
 * are the two parts with rules of their own.
 */
#include "app/integration/ShellDocumentHost.h"

#include "app/ChildItemActionRules.h"
#include "app/MainForm.h"
#include "app/integration/DocumentSaveDialog.h"
#include "app/integration/ShellLinkActions.h"
#include "document/ImportCommand.h"
#include "document/StructTreeItem.h"
#include "results/markup/MarkupParser.h"

#include <QAction>

TfrmChildForm *ShellDocumentHost::createDocumentWindow(const QString &path, const QString &title)
{
    return m_main.CreateDocumentWindow(path, title);
}

TfrmChildForm *ShellDocumentHost::activeDocumentWindow()
{
    return m_main.ActiveDocument();
}

QList<TfrmChildForm *> ShellDocumentHost::documentWindows() const
{
    return m_main.DocumentWindows();
}

int ShellDocumentHost::nextNewStructureNumber()
{
    // The counter is raised before it is returned: from 0 the first call gives 1, and the next
    // gives 2.
    return ++m_main.NewStructureCounter;
}

QStringList ShellDocumentHost::recentFiles() const
{
    return m_main.RecentFileList.paths();
}

void ShellDocumentHost::addRecentFile(const QString &path)
{
    // Only a repeat of the newest entry is skipped here; a path further back in the list still
    // goes to append.
    if (m_main.RecentFileList.newest(1) != path)
        m_main.RecentFileList.append(path);
}

std::optional<QString> ShellDocumentHost::askSaveFileName(const QString &proposedPath, const SaveNameRefusal &refused)
{
    DocumentSaveDialog dialog(&m_main, proposedPath, refused);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // value(0) yields an empty text for an empty list, where first() would require an entry. The
    // caller thus gets either a non-empty path or no value at all.
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void ShellDocumentHost::updateActionStates()
{
    m_main.UpdateActionStates();
}

void ShellDocumentHost::enableChildItemActions(StructTreeItem *item)
{
    const bool applies = item && m_main.DocumentCount != 0 && m_main.ActiveDocument();
    // Without an item or an open document the allowed sets are default-made, so the loop below
    // switches the actions off.
    const ChildItemActionRules::Allowed allowed =
        applies ? ChildItemActionRules::forItemType(item->itemData().Type) : ChildItemActionRules::Allowed{};
    for (QAction *action : m_main.addItemActions()) {
        const QString name = action->objectName();
        const int tag = action->data().toInt();
        // The order of the tests matters: a name ending in "_AN" is disabled even if it starts
        // with "tbn". Other "tbn" names are looked up by tag among the button tags, "mmStrAdd"
        // names among the menu types, and the rest are disabled. With 3 in the button tags alone,
        // a "tbn" action tagged 3 is enabled and a "mmStrAdd" action tagged 3 is not.
        if (name.endsWith(QLatin1String("_AN")))
            action->setEnabled(false);
        else if (name.startsWith(QLatin1String("tbn")))
            action->setEnabled(allowed.buttonTags.contains(tag));
        else
            action->setEnabled(name.startsWith(QLatin1String("mmStrAdd")) && allowed.menuTypes.contains(tag));
    }
}

QString ShellDocumentHost::languageName() const
{
    return m_main.Language.LanguageName;
}

void ShellDocumentHost::importFile(const QString &path)
{
    ImportCommand::ImportAccept(path, ImportCommand::Origin::OpenCommand);
}

int ShellDocumentHost::nextImportNumber()
{
    return ++m_main.ImportCounter;
}

TInstrumentData &ShellDocumentHost::connectedInstrument()
{
    return m_main.InstrumentData;
}

QString ShellDocumentHost::nameRowText(const QString &row) const
{
    return NameRowText(row);
}

void ShellDocumentHost::showInstrumentIdentity(const TInstrumentData *data)
{
    // The command object is held as the general link interface; if it is absent or of another
    // class, the cast gives null and the identity is not shown.
    if (auto *link = dynamic_cast<ShellLinkActions *>(m_main.commands().link.get()))
        link->showInstrumentIdentity(data);
}
