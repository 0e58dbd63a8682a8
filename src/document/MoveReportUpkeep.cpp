/*
 * Keeps report tables and counters in step when an item changes place in the tree. MoveReportRows
 * works while the dragged item still hangs under its old parent, so the old owners are found by
 * walking up from it. UpdateNewOwner instead decodes a measurement's stored lines and has the
 * report data of the new owner rebuilt where the code fits the target's type.
 * ReorderAfterSiblingMove changes no owner and only sorts rows. Rows are tied to items by
 * ItemIndex, which is compared with the item's ShowIndex.
 */
#include "document/MoveReportUpkeep.h"

#include "common/StructItem.h"
#include "document/DocumentServices.h"
#include "document/ReportUpkeepRules.h"
#include "document/StructureDocument.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace {

using BlockRows = QVector<TBlock_MPE_FR_PrVal>;
using RodRows = QVector<TLightnRod_PrVal>;

BlockRows &BlockTable(StructTreeItem *owner) { return owner->itemData().ProtocolData->BlockData.ProArrVals; }
RodRows &RodTable(StructTreeItem *owner) { return owner->itemData().ProtocolData->LightnRodData.ProArrVals; }

int TypeOf(const StructTreeItem *item) { return item ? item->itemData().Type : -1; }

// The up-to-date flag of the item's report data.
bool IsUsed(const StructTreeItem *item) { return item && item->itemData().ProtocolData->Used != 0; }

StructTreeItem *GrandParentOf(const StructTreeItem *item)
{
    return item && item->parentItem() ? item->parentItem()->parentItem() : nullptr;
}

// The Object whose count covers items below `item`: the item itself when it is an Object.
void RaiseObjectCountAt(StructTreeItem *item, int delta)
{
    // An Object carries the count in its own O_Edits[3], while a change for another item goes
    // through ChangeObjectChildCount. An Object without report data ends the matter with no count
    // changed.
    if (TypeOf(item) == itObject) {
        if (HasReportData(item))
            AddToCounter(item->itemData().ProtocolData->ObjectData.O_Edits[3].Text, delta);
        return;
    }
    ChangeObjectChildCount(item, delta);
}

template <typename Rows>
std::optional<typename Rows::value_type> TakeFirstRow(Rows &rows, int itemIndex)
{
    // Returns right after takeAt, so the shifted positions are never used. Further rows with the
    // same number stay in the table.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].ItemIndex == itemIndex)
            return rows.takeAt(i);
    }
    return std::nullopt;
}

// A Fuse's or RCD's rows (its own and its Connections') in the order they stood.
BlockRows TakeFuseRows(StructTreeItem *dragged, StructTreeItem *owner)
{
    // Connections have rows of their own in the same table as their Fuse or RCD, so their numbers
    // are collected along with the dragged item's.
    QSet<int> indexes{dragged->itemData().ShowIndex};
    for (int i = 0; i < dragged->childCount(); ++i) {
        if (TypeOf(dragged->childItem(i)) == itConnection)
            indexes.insert(dragged->childItem(i)->itemData().ShowIndex);
    }
    BlockRows taken;
    BlockRows &rows = BlockTable(owner);
    // The position advances only when a row stays, because takeAt moves the next row into the gap.
    // With rows 4, 5, 7 and the numbers 5 and 7 wanted, both are taken at position 1 and row 4
    // remains.
    for (qsizetype i = 0; i < rows.size();) {
        if (indexes.contains(rows[i].ItemIndex))
            taken.append(rows.takeAt(i));
        else
            ++i;
    }
    return taken;
}

void AppendRows(MovedRows &moved, StructTreeItem *owner, const BlockRows &rows)
{
    // Without rows, `moved` keeps its null owner and -1, which tells the caller that nothing
    // landed.
    if (rows.isEmpty())
        return;
    BlockTable(owner).append(rows);
    moved.blockTableOwner = owner;
    // The position is read after appending: two rows added to a table of three give 4.
    moved.lastBlockRow = BlockTable(owner).size() - 1;
}

// Blocks, lightning rods and MPE items have a page of their own instead of a row in the parent's
// table, so no rows move here. The page gets the target's name, the Object counts are adjusted,
// and lightning rods also have their sibling counts renewed.
void MoveBlockLikePage(StructTreeItem *dragged, StructTreeItem *oldParent, StructTreeItem *target, int k)
{
    TStructItemData &data = dragged->itemData();
    if (HasReportData(dragged)) {
        auto &page = data.ProtocolData;
        const QString targetName = target->itemData().Name;
        if (data.Type == itLightRod)
            page->LightnRodData.S_Edits[4].Text = targetName;
        else
            page->BlockData.B_Edits[4].Text = targetName;
        ChangeObjectChildCount(dragged, -k);
    }
    if (HasReportData(target))
        RaiseObjectCountAt(target, k);
    if (data.Type != itLightRod)
        return;
    // Adds delta to each lightning rod directly under the owner that already shows a count and
    // returns the last changed text, or an empty string when there was none.
    auto rodCounts = [](StructTreeItem *owner, int delta) {
        QString last;
        for (int i = 0; i < owner->childCount(); ++i) {
            StructTreeItem *child = owner->childItem(i);
            if (TypeOf(child) != itLightRod || !child->itemData().ProtocolData.has_value())
                continue;
            QString &count = child->itemData().ProtocolData->LightnRodData.S_Edits[5].Text;
            if (!count.isEmpty()) {
                AddToCounter(count, delta);
                last = count;
            }
        }
        return last;
    };
    // The dragged rod is still a child of oldParent, so this pass changes its count too. The
    // assignment below then replaces it with the count used under the target, or with "1" when no
    // rod there shows one.
    if (HasReportData(oldParent))
        rodCounts(oldParent, -1);
    if (HasReportData(target)) {
        const QString last = rodCounts(target, +1);
        data.ProtocolData->LightnRodData.S_Edits[5].Text = last.isEmpty() ? QStringLiteral("1") : last;
    }
}

// A code that isn't a number matches nothing, since toInt reports failure through `ok`.
bool IsCode(const QString &code, std::initializer_list<int> codes)
{
    bool ok = false;
    const int value = code.toInt(&ok);
    return ok && std::find(codes.begin(), codes.end(), value) != codes.end();
}

// Loop, line and RCD codes: the rows of a fuse/RCD table.
bool IsTableCode(const QString &code)
{
    return IsCode(code, {2, 3, 4, 5, 6, 52, 53, 54, 55, 56, 102, 103, 104, 105, 106});
}

// Overlaps with the table codes: 2, 3, 55, 56, 102 and 103 are in both lists. The code alone
// therefore doesn't tell which table is meant, and UpdateNewOwner checks the target's type as
// well.
bool IsRodCode(const QString &code)
{
    return IsCode(code, {2, 3, 8, 55, 56, 57, 102, 103, 108});
}

void Update(StructureDocument &document, StructTreeItem *owner, StructTreeItem *second, const QString &code)
{
    Services().reports->buildProtocolData(document, owner, second, code, QStringLiteral("Update"), 0);
}

}

MovedRows MoveReportRows(StructTreeItem *dragged, StructTreeItem *oldParent, StructTreeItem *target)
{
    MovedRows moved;
    const int type = TypeOf(dragged);
    const int k = BlockLikeItemsInSubtree(dragged);
    switch (type) {
    case itFuse:
    case itRCD:
    case itConnection: {
        // Must run before the item is moved, while its ancestors still lead to the old Object. The
        // same k is then added on the target's side.
        ChangeObjectChildCount(dragged, -k);
        RaiseObjectCountAt(target, k);
        if (type == itConnection) {
            // A Connection's row stands in the table of its Fuse's parent, two levels above the
            // Connection. The target is the new Fuse or RCD, so the new table belongs to the
            // target's parent.
            StructTreeItem *oldOwner = GrandParentOf(dragged);
            StructTreeItem *newOwner = target->parentItem();
            if (!oldOwner)
                break;
            // The row leaves the old table even when it isn't appended to a new one. That happens
            // only when both owners have report data.
            const auto row = TakeFirstRow(BlockTable(oldOwner), dragged->itemData().ShowIndex);
            if (row && HasReportData(oldOwner) && HasReportData(newOwner))
                AppendRows(moved, newOwner, {*row});
        } else if (oldParent) {
            const BlockRows rows = TakeFuseRows(dragged, oldParent);
            if (HasReportData(oldParent) && HasReportData(target))
                AppendRows(moved, target, rows);
        }
        break;
    }
    case itElectrode:
    case itConnEl:
    case itConnMPE:
    case itEarth: {
        if (!oldParent)
            break;
        // Electrode and ConnEl rows live in the lightning-rod table, ConnMPE and Earth rows in the
        // block table. A row is passed on only to a parent of the matching type, itLightRod or
        // itMPE.
        const bool rodRow = type == itElectrode || type == itConnEl;
        const bool bothHaveData = HasReportData(oldParent) && HasReportData(target);
        if (rodRow) {
            const auto row = TakeFirstRow(RodTable(oldParent), dragged->itemData().ShowIndex);
            if (row && bothHaveData && TypeOf(target) == itLightRod) {
                RodTable(target).append(*row);
                moved.rodTableOwner = target;
                moved.lastRodRow = RodTable(target).size() - 1;
            }
        } else {
            const auto row = TakeFirstRow(BlockTable(oldParent), dragged->itemData().ShowIndex);
            if (row && bothHaveData && TypeOf(target) == itMPE)
                AppendRows(moved, target, {*row});
        }
        break;
    }
    case itBlock:
    case itLightRod:
    case itMPE:
        MoveBlockLikePage(dragged, oldParent, target, k);
        break;
    default:
        break;
    }
    return moved;
}

void UpdateNewOwner(StructureDocument &document, StructTreeItem *measurement, StructTreeItem *oldParent,
                    StructTreeItem *target)
{
    TStructItemData &data = measurement->itemData();
    const int targetType = TypeOf(target);
    StructTreeItem *parent = target->parentItem();
    StructTreeItem *grandParent = GrandParentOf(target);
    auto used = [](StructTreeItem *item) -> std::uint8_t & { return item->itemData().ProtocolData->Used; };
    // The loop runs over its own copy of the list, so a change to the item's lines during an
    // update can't disturb it.
    const QStringList lines = data.FP_String;
    for (const QString &line : lines) {
        const QString code = DecodeStoredLine(document, line, data.ProtVer, data);
        // Earth readings also feed the Object, whichever side of the move the Earth item is on.
        // The climb from the target stops at the Object, or at the top level when there is none.
        if (targetType == itEarth || TypeOf(oldParent) == itEarth) {
            StructTreeItem *object = target;
            while (object && TypeOf(object) != itObject && object->level() > 1)
                object = object->parentItem();
            if (TypeOf(object) == itObject && IsCode(code, {8, 57, 108})) {
                // The flag and O_Edits[14] are cleared before the update, so it doesn't start from
                // the old value.
                used(object) = 0;
                object->itemData().ProtocolData->ObjectData.O_Edits[14].Text.clear();
                Update(document, object, nullptr, code);
            }
        }
        // The table to rebuild belongs to the target itself for a Block, to its parent for a Fuse
        // or RCD, and to its grandparent for a Connection, which is passed along as the second
        // item. The flags of the items below that owner are cleared first.
        if (targetType == itBlock && IsUsed(target) && IsTableCode(code)) {
            used(target) = 0;
            Update(document, target, nullptr, code);
        } else if ((targetType == itFuse || targetType == itRCD) && IsUsed(parent)
                   && IsTableCode(code)) {
            used(target) = 0;
            Update(document, parent, nullptr, code);
        } else if (targetType == itConnection && IsUsed(grandParent)
                   && IsTableCode(code)) {
            used(target) = 0;
            used(parent) = 0;
            Update(document, grandParent, target, code);
        } else if ((targetType == itElectrode || targetType == itConnEl) && HasReportData(parent) && IsRodCode(code)) {
            used(target) = 0;
            Update(document, parent, nullptr, code);
        } else if ((targetType == itConnMPE || targetType == itEarth) && HasReportData(parent) && IsTableCode(code)) {
            used(target) = 0;
            Update(document, parent, nullptr, code);
        }
    }
}

void ReorderAfterSiblingMove(StructTreeItem *moved)
{
    StructTreeItem *parent = moved->parentItem();
    if (!parent || !HasReportData(parent) || TypeOf(moved) == itResult)
        return;
    const int parentType = TypeOf(parent);
    if (parentType == itBlock || parentType == itMPE || parentType == itFuse || parentType == itRCD)
        ReorderOwnerRows(parent, false);
    // The parent Fuse was handled above, but a Connection also has a row in the table of the
    // Fuse's parent, so that owner is reordered too.
    if (TypeOf(moved) == itConnection) {
        if (StructTreeItem *owner = GrandParentOf(moved))
            ReorderOwnerRows(owner, false);
    }
    if (parentType != itLightRod)
        return;
    RodRows &rows = RodTable(parent);
    // Builds the new order in a second table, because `rows` is still searched for each child.
    // Rows 7, 4, 9 with children now in the order 4, 9, 7 become 4, 9, 7. Children without a row
    // are skipped.
    RodRows ordered(rows.size());
    qsizetype placed = 0;
    for (int i = 0; i < parent->childCount() && placed < ordered.size(); ++i) {
        const int index = parent->childItem(i)->itemData().ShowIndex;
        const auto found = std::find_if(rows.cbegin(), rows.cend(), [index](const auto &row) { return row.ItemIndex == index; });
        if (found != rows.cend())
            ordered[placed++] = *found;
    }
    rows = ordered;
}
