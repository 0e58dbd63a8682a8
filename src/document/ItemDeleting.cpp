#include "document/ItemDeleting.h"

#include "common/BoundedText.h"
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/AttachmentFolder.h"
#include "document/AttachmentReturns.h"
#include "document/DocumentHost.h"
#include "document/DocumentServices.h"
#include "document/ItemAdding.h"
#include "document/ItemStatus.h"
#include "document/ReportUpkeepRules.h"
#include "document/StructureDocument.h"
#include "platform/DesktopTrash.h"

#include <QDir>
#include <QHash>

#include <memory>

namespace {

// The question shows at most this much of a name.
constexpr qsizetype ShownNameLength = 100;

QString QuestionText(const QString &name, const QString &languageName)
{
    const QString text = LangText(QStringLiteral("msgDelItemConfirm_3"));
    const QString shown = BoundedText::excerpt(name, ShownNameLength);
    if (languageName == QLatin1String("DEUTSCH"))
        return shown + QLatin1String("  ") + text + QLatin1String(" ?");
    return text + QLatin1String("  ") + shown + QLatin1String(" ?");
}

StructTreeItem *ItemToDelete(const StructureTree &tree)
{
    if (StructTreeItem *selected = tree.selected())
        return selected;
    if (StructTreeItem *shown = tree.firstShown())
        return shown;
    return tree.root();
}

// The measurement item as a tree item of no tree, with a copy of its record.
std::unique_ptr<StructTreeItem> DetachedCopy(const StructTreeItem *item)
{
    return std::make_unique<StructTreeItem>(item->itemData(), item->imageIndex());
}

// The document follows what goes to the trash, so that closing it without saving can
// put it back.
void MoveToTrash(StructureDocument &document, const QString &path)
{
    if (const std::optional<DesktopTrash::Entry> entry = DesktopTrash::moveIn(path))
        document.FileChanges.addTrashed(*entry);
}

void RemoveAttachmentsOf(StructureDocument &document, StructTreeItem *item)
{
    const QString folder = Attachments::folderFor(document.FileName);
    DeleteItemFiles(document, item, folder);
    if (!Attachments::listFiles(folder).isEmpty())
        return;
    document.HasAttachments = false;
    // The folder goes when nothing is left in it (putting a file back makes it again);
    // anything else in it goes to the trash too.
    if (!QDir().rmdir(folder))
        MoveToTrash(document, folder);
}

}

void DeleteItemFiles(StructureDocument &document, StructTreeItem *item, const QString &folder)
{
    QHash<int, QStringList> filesById;
    for (const QString &name : Attachments::listFiles(folder))
        filesById[Attachments::itemId(name)].append(name);
    if (filesById.isEmpty())
        return;
    ForEachInSubtree(item, [&](StructTreeItem *each) {
        for (const QString &name : filesById.value(each->itemData().ID)) {
            // A file that a move brought in since the last save goes back to the document
            // whose file still names its item. When it cannot, it stays followed: closing
            // without saving brings it back here and tries again.
            if (std::optional<MovedInFile> movedIn = document.FileChanges.takeMovedIn(name)) {
                if (AttachmentReturns::sendHome(*movedIn, folder))
                    continue;
                document.FileChanges.addMovedIn(*movedIn);
            }
            const QString path = Attachments::pathInFolder(folder, name);
            if (!path.isEmpty())
                MoveToTrash(document, path);
        }
    });
}

bool DeleteStructureItem(StructureDocument &document, const QString &languageName)
{
    StructureTree &tree = document.tlTreeList;
    StructTreeItem *item = ItemToDelete(tree);
    if (!item)
        return false;
    StructTreeItem *parent = item->parentItem();
    if (UserMessages::question(QuestionText(item->itemData().Name, languageName),
                               QStringLiteral("mbcConfirmation_20"))
        != UserMessages::Answer::Yes)
        return false;

    const int type = item->itemData().Type;
    std::unique_ptr<StructTreeItem> copy;
    if (!IsMeasurementType(type))
        UnlinkItem(document, item, nullptr);
    else if (type == itResult)
        copy = DetachedCopy(item);
    const bool rootDeleted = item->level() == 0 && tree.topLevelCount() == 1;

    if (document.HasAttachments)
        RemoveAttachmentsOf(document, item);
    tree.deleteItem(item);
    tree.setSelected(nullptr);
    if (copy)
        UnlinkItem(document, copy.release(), parent);  // frees the copy
    if (rootDeleted)
        AddStructureItem(document, itObject);

    tree.widget()->viewport()->update();
    EvaluateItemStatuses(document);
    Services().presentation->refreshResults(document);
    Host().updateActionStates();
    // Nothing is selected now: additions go under the root, and the add commands say so.
    EnableAddCommandsFor(document);
    document.Modified = true;
    return true;
}
