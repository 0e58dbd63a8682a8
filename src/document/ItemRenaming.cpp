/*
 * Carries a changed item name into the attachment files on disk and into the report data around
 * the item. RenameItemAttachments builds the file names from the item's record, so the new name
 * must be stored there first. RefreshReportsAfterRename renews the report blocks that have already
 * been created, first for the owning object, then for the owning block.
 */
#include "document/ItemRenaming.h"

#include "document/AttachmentFolder.h"
#include "document/DocumentServices.h"
#include "document/ItemSettingsRules.h"
#include "document/StructureDocument.h"

#include <QFile>

void RenameItemAttachments(StructureDocument &document, StructTreeItem *item)
{
    if (!item || !document.HasAttachments || item->secondImageIndex() != StructTreeItem::AttachmentImage)
        return;
    const TStructItemData &data = item->itemData();
    const QString folder = Attachments::folderFor(document.FileName);
    const int limit = Attachments::nameLimit(folder);
    for (const QString &oldName : Attachments::itemFiles(data.ID, folder, &document)) {
        const QString newName = Attachments::nameWithId(oldName, data.Name, data.ID, limit);
        if (newName == oldName)
            continue;
        const QString from = Attachments::pathInFolder(folder, oldName);
        const QString to = Attachments::pathInFolder(folder, newName);
        // A name already taken leaves the file as it is. The change is recorded after the rename
        // on disk has succeeded, so FileChanges is not told of a name the file did not get.
        if (!from.isEmpty() && !to.isEmpty() && !QFile::exists(to) && QFile::rename(from, to))
            document.FileChanges.renamed(oldName, newName);
    }
}

void RefreshReportsAfterRename(StructureDocument &document, StructTreeItem *selected)
{
    ReportUpkeep *reports = Services().reports;
    StructTreeItem *object = ItemSettings::OwningObject(selected);
    if (!object)
        return;
    const TStructItemData &data = object->itemData();
    if (data.ProtocolData.has_value() && data.ProtocolData->Created)
        reports->refreshProtocolDataBelow(document, object);
    const std::pair<const char *, bool> national[] = {
        {"DE", data.ProtocolData_DE.Created != 0},
        {"SINA", data.ProtocolData_SINA.Created != 0},
        {"PV", data.ProtocolData_PV.Created != 0},
        {"HD384", data.ProtocolData_HD384.Created != 0},
        {"KEHE", data.ProtocolData_KEHE.Created != 0},
        {"REBT", data.ProtocolData_REBT.has_value() && data.ProtocolData_REBT->Created != 0},
        {"NCIC", data.ProtocolData_NCIC.Created != 0},
    };
    for (const auto &[block, created] : national) {
        if (created)
            reports->refreshNationalDataBelow(document, object, QLatin1String(block));
    }
    // The selection is set again only if the refresh has left another item selected, which spares
    // a needless change of selection.
    if (document.tlTreeList.selected() != selected)
        document.tlTreeList.setSelected(selected);
    StructTreeItem *block = ItemSettings::OwningBlock(selected);
    if (block && block->itemData().ProtocolData_RS.Created)
        reports->refreshNationalDataBelow(document, block, QStringLiteral("RS"));
}
