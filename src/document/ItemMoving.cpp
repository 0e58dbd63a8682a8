/*
 * Moves the selected item of a document's tree to another place by drag and drop. DropItem asks
 * CanDropItem again, then either reorders siblings or, after the depth and attachment checks,
 * hands over to MoveOnto, and refreshes both documents at the end. MoveOnto keeps a fixed order:
 * report rows first, then new report numbers when the documents differ, then the copy under the
 * new parent, then the deletion of the dragged original. The pointer to the dragged item is dead
 * after that deletion, so whatever is needed later is taken from it before.
 */
#include "document/ItemMoving.h"

#include "common/LangText.h"
#include "common/StructItem.h"
#include "common/UserMessages.h"
#include "document/AttachmentFolder.h"
#include "document/DocumentServices.h"
#include "document/ItemCopying.h"
#include "document/ItemStatus.h"
#include "document/ItemTypeRules.h"
#include "document/MoveReportUpkeep.h"
#include "document/ReportUpkeepRules.h"
#include "document/StructureDocument.h"

#include <QApplication>
#include <QHash>

#include <memory>

namespace {

constexpr int MaxItemLevel = 10;

class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

// How many levels the subtree reaches below the item: 0 without children.
int SubtreeHeight(StructTreeItem *item)
{
    const int top = item->level();
    int deepest = top;
    ForEachInSubtree(item, [&deepest](StructTreeItem *each) { deepest = std::max(deepest, each->level()); });
    return deepest - top;
}

// Levels count from 0 at the top, and the deepest moved item may reach MaxItemLevel. With a target
// at level 8 the room is 10 - 8 = 2, so a height of 1 passes (the item lands at 9, its children at
// 10) and a height of 2 is refused.
bool TooDeep(StructTreeItem *dragged, StructTreeItem *target)
{
    const int targetLevel = target->level();
    return targetLevel >= MaxItemLevel || SubtreeHeight(dragged) >= MaxItemLevel - targetLevel;
}

int LargestShowIndex(const StructureDocument &document)
{
    int largest = 0;
    document.tlTreeList.forEachItem(
        [&largest](StructTreeItem *item) { largest = std::max(largest, item->itemData().ShowIndex); });
    return largest;
}

// Across documents: the moved item and its subtree take report numbers after the
// target document's largest, and the rows that followed it point at the new number.
void RenumberInTarget(StructureDocument &target, StructTreeItem *dragged, const MovedRows &rows)
{
    const int type = dragged->itemData().Type;
    if (!((type >= itObject && type <= itEarth) || type == itConnection))
        return;
    int counter = LargestShowIndex(target);
    const int number = ++counter;
    TStructItemData &data = dragged->itemData();
    data.ShowIndex = number;
    // The rows are reached through what MoveReportRows returned; a null owner means there is no
    // row to repoint. The dragged item still hangs under its old parent here, so RenumberItems,
    // which looks in the parent's table, would search the wrong one for it.
    if (rows.blockTableOwner)
        rows.blockTableOwner->itemData().ProtocolData->BlockData.ProArrVals[rows.lastBlockRow].ItemIndex = number;
    if (rows.rodTableOwner)
        rows.rodTableOwner->itemData().ProtocolData->LightnRodData.ProArrVals[rows.lastRodRow].ItemIndex = number;
    if (type == itBlock && data.ProtocolData.has_value()) {
        for (TBlock_MPE_FR_PrVal &row : data.ProtocolData->BlockData.ProArrVals) {
            if (row.RowKind == rtBlock)
                row.ItemIndex = number;
        }
    }
    for (int i = 0; i < dragged->childCount(); ++i)
        RenumberItems(dragged->childItem(i), counter);
}

void Refresh(StructureDocument &source, StructureDocument &target)
{
    ResultPresentation *presentation = Services().presentation;
    if (source.window()) {
        if (StructTreeItem *selected = source.tlTreeList.selected())
            presentation->showItem(*source.window(), selected);
    }
    presentation->layoutResultGrid(source);
    EvaluateItemStatuses(target);
    presentation->refreshResults(target);
    target.tlTreeList.widget()->viewport()->update();
}

void MoveAmongSiblings(StructureDocument &document, StructTreeItem *dragged, StructTreeItem *target)
{
    StructTreeItem *parent = dragged->parentItem();
    // CanDropItem has made sure that both items share a parent; top-level items have none and are
    // counted by the widget. The index is read before the move: in A, B, C with A dropped on C it
    // is 2.
    const int index = parent ? parent->indexOfChild(target) : document.tlTreeList.widget()->indexOfTopLevelItem(target);
    document.tlTreeList.moveItem(dragged, index);
    document.tlTreeList.setSelected(dragged);
    document.Modified = true;
    ReorderAfterSiblingMove(dragged);
}

void MoveOnto(StructureDocument &source, StructureDocument &target, StructTreeItem *dragged, StructTreeItem *onto)
{
    StructTreeItem *oldParent = dragged->parentItem();
    const MovedRows rows = MoveReportRows(dragged, oldParent, onto);
    // Numbers from another document could already be in use in the target. The originals are
    // renumbered before the copy is made from them.
    if (&source != &target)
        RenumberInTarget(target, dragged, rows);

    const BusyCursor busy;
    StructureTree &targetTree = target.tlTreeList;
    targetTree.beginUpdate();
    CopyItemToTree(dragged, onto, source, true, target, targetTree);
    targetTree.endUpdate();
    target.Modified = true;

    const bool measurement = dragged->itemData().Type == itResult;
    std::unique_ptr<StructTreeItem> detached;
    // UnlinkItem runs after the original is deleted, so a detached copy of its record stands in
    // for it there.
    if (measurement) {
        UpdateNewOwner(target, dragged, oldParent, onto);
        detached = std::make_unique<StructTreeItem>(dragged->itemData(), dragged->imageIndex());
    }
    source.tlTreeList.deleteItem(dragged);
    const int ontoType = onto->itemData().Type;
    if ((ontoType == itBlock || ontoType == itFuse) && onto->parentItem())
        ReorderOwnerRows(onto->parentItem());
    // The old owner lives in the source document: its report data are rebuilt there.
    if (detached)
        UnlinkItem(source, detached.release(), oldParent);  // frees the copy
    source.Modified = true;
}

}

bool HasAttachmentsInSubtree(StructTreeItem *item, const QString &folder)
{
    QSet<int> ids;
    for (const QString &name : Attachments::listFiles(folder))
        ids.insert(Attachments::itemId(name));
    if (ids.isEmpty())
        return false;
    bool found = false;
    ForEachInSubtree(item, [&](StructTreeItem *each) { found = found || ids.contains(each->itemData().ID); });
    return found;
}

// Numbers items in the order of the walk; a type outside the range uses up no number. `counter`
// holds the last number given out: starting at 20 with three numbered items gives 21, 22 and 23,
// and the next call continues from 23.
void RenumberItems(StructTreeItem *item, int &counter)
{
    ForEachInSubtree(item, [&counter](StructTreeItem *each) {
        TStructItemData &data = each->itemData();
        const int type = data.Type;
        if (!((type >= itObject && type <= itConnection) || type == itUndefined))
            return;
        // The old number is the key by which the owners' rows find the item: when 4 becomes 21, a
        // row with ItemIndex 4 is set to 21.
        const int oldNumber = data.ShowIndex;
        const int number = ++counter;
        auto renumberRows = [oldNumber, number](auto &rows) {
            for (auto &row : rows) {
                if (row.ItemIndex == oldNumber)
                    row.ItemIndex = number;
            }
        };
        StructTreeItem *parent = each->parentItem();
        StructTreeItem *grandParent = parent ? parent->parentItem() : nullptr;
        const int parentType = parent ? parent->itemData().Type : -1;
        // Rows are sought in the direct parent's table when it has one of these types and report
        // data; otherwise a connection two levels up is tried. The lightning rod table below is
        // checked separately.
        const bool parentOwnsRows = parentType == itBlock || parentType == itMPE || parentType == itFuse || parentType == itRCD;
        if (parentOwnsRows && parent->itemData().ProtocolData.has_value())
            renumberRows(parent->itemData().ProtocolData->BlockData.ProArrVals);
        else if (grandParent && grandParent->itemData().Type == itConnection && grandParent->itemData().ProtocolData.has_value())
            renumberRows(grandParent->itemData().ProtocolData->BlockData.ProArrVals);
        if (parentType == itLightRod && parent->itemData().ProtocolData.has_value())
            renumberRows(parent->itemData().ProtocolData->LightnRodData.ProArrVals);
        if (type == itBlock && data.ProtocolData.has_value()) {
            for (TBlock_MPE_FR_PrVal &row : data.ProtocolData->BlockData.ProArrVals) {
                if (row.RowKind == rtBlock)
                    row.ItemIndex = number;
            }
        }
        data.ShowIndex = number;
    });
}

bool CanDropItem(const DropRequest &request)
{
    if (!request.source || !request.target || !request.targetItem)
        return false;
    StructTreeItem *dragged = request.source->tlTreeList.selected();
    StructTreeItem *target = request.targetItem;
    if (!dragged)
        return false;
    const bool sameTree = request.source == request.target;
    // Dropping on the present parent would change nothing, and a target inside the dragged subtree
    // would be deleted along with it after the copy.
    if (sameTree && (target == dragged->parentItem() || target->isSelfOrBelow(dragged)))
        return false;
    // The attachment folder is derived from the document's file name, so a target without a file
    // has no place for the files.
    if (!sameTree && request.source->HasAttachments && !request.target->HasFile
        && HasAttachmentsInSubtree(dragged, Attachments::folderFor(request.source->FileName)))
        return false;
    // Two top-level items both have a null parent and so count as siblings. The type rules are not
    // asked here, as the parent stays the same.
    if (request.siblingMoveMode)
        return sameTree && target->parentItem() == dragged->parentItem();
    return ItemTypeRules::canDropOnto(dragged->itemData().Type, target->itemData().Type);
}

bool DropItem(const DropRequest &request)
{
    if (!CanDropItem(request))
        return false;
    StructureDocument &source = *request.source;
    StructureDocument &target = *request.target;
    StructTreeItem *dragged = source.tlTreeList.selected();
    if (request.siblingMoveMode) {
        MoveAmongSiblings(source, dragged, request.targetItem);
    } else {
        // A sibling move keeps the levels, so depth matters on this branch alone. This check and
        // the next come before MoveOnto makes its first change, so a refusal leaves both documents
        // as they were.
        if (TooDeep(dragged, request.targetItem)) {
            UserMessages::information(LangText(QStringLiteral("msgMaxLevel_35")));
            return false;
        }
        // Attachment files left behind would belong to no item: such a move does not start.
        const QString stuck = AttachmentThatCannotFollow(dragged, source, target);
        if (!stuck.isEmpty()) {
            UserMessages::information(LangText(QStringLiteral("msgAttachMoveRefused_50")) + QLatin1Char('\n') + stuck);
            return false;
        }
        MoveOnto(source, target, dragged, request.targetItem);
    }
    Refresh(source, target);
    return true;
}
