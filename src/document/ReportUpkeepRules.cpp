/*
 * Keeps report numbers, counters held as text and report rows in step with the structure tree. A
 * row is tied to its item through ShowIndex, copied into the row's ItemIndex, so an item must be
 * numbered before its row is made. LinkNewItem runs once the item has its parent; UnlinkItem takes
 * rows and counts away while parent and subtree can still be reached. A measurement item instead
 * arrives as a detached copy, whose stored lines drive a rebuild of its former owner's data
 * through the report service.
 */
#include "document/ReportUpkeepRules.h"

#include "document/DocumentServices.h"
#include "document/StructureDocument.h"

#include <algorithm>
#include <optional>

namespace {

// Null gives false, so a missing parent can be passed straight in; ProtocolData itself is used
// without a test.
bool ReportDataExist(const StructTreeItem *item)
{
    return item && item->itemData().ProtocolData->Created != 0;
}

int LargestShowIndex(const StructureDocument &document)
{
    int largest = 0;
    document.tlTreeList.forEachItem([&largest](StructTreeItem *item) {
        largest = std::max(largest, item->itemData().ShowIndex);
    });
    return largest;
}

std::optional<int> NumberOf(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Adds `delta` to a counter text; a text that is no number stays as it is.
void AddToCounterText(QString &text, int delta)
{
    if (text.isEmpty())
        return;
    // With a delta of +1, "7" becomes "8", while "7 pcs" stays.
    if (const auto value = NumberOf(text))
        text = QString::number(*value + delta);
}

// The name goes to cell 11 for an RCD and to cell 0 for other kinds. ShowIndex is copied at this
// moment, so renumbering the item later would cut the row off from it.
void AppendBlockRow(StructTreeItem *owner, const StructTreeItem *item, TReportRowKind kind)
{
    TBlock_MPE_FR_PrVal row;
    row.Cells[kind == rtRCD ? 11 : 0] = item->itemData().Name;
    row.RowKind = kind;
    row.ItemIndex = item->itemData().ShowIndex;
    owner->itemData().ProtocolData->BlockData.ProArrVals.append(row);
}

template <typename Rows>
void RemoveFirstRowOf(Rows &rows, int itemIndex)
{
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [itemIndex](const auto &row) { return row.ItemIndex == itemIndex; });
    if (found != rows.end())
        rows.erase(found);
}

// The range test relies on the order of the type constants: a type added between itBlock and itMPE
// would be counted as well.
int CountBlockLikeItems(StructTreeItem *item)
{
    int count = 0;
    ForEachInSubtree(item, [&count](StructTreeItem *each) {
        const int type = each->itemData().Type;
        if (type >= itBlock && type <= itMPE)
            ++count;
    });
    return count;
}

StructTreeItem *GrandParent(const StructTreeItem *item)
{
    return item->parentItem() ? item->parentItem()->parentItem() : nullptr;
}

// Brings the former owner's report data up to date for one stored line of a
// deleted measurement item.
void UpdateOwnerForLine(StructureDocument &document, TStructItemData &copy, const QString &line,
                        StructTreeItem *parent)
{
    const DocumentServices &services = Services();
    auto decodedCode = [&]() { return DecodeStoredLine(document, line, copy.ProtVer, copy); };
    const int parentType = parent->itemData().Type;

    if (parentType == itBlock) {
        parent->itemData().ProtocolData->Used = 0;
        services.reports->buildProtocolData(document, parent, nullptr, decodedCode(), QStringLiteral("Update"), 0);
    } else if (parentType >= itFuse && parentType <= itEarth) {
        if (StructTreeItem *owner = parent->parentItem()) {
            // The rebuilt data belong to the parent's own parent. The entry to reset is found by
            // ShowIndex, not by pointer, so every sibling with that number is reset.
            for (int i = 0; i < owner->childCount(); ++i) {
                StructTreeItem *child = owner->childItem(i);
                if (child->itemData().ShowIndex != parent->itemData().ShowIndex)
                    continue;
                child->itemData().ProtocolData->Used = 0;
                services.reports->buildProtocolData(document, owner, nullptr, decodedCode(), QStringLiteral("Update"), 0);
            }
        }
    } else if (parentType == itConnection) {
        if (StructTreeItem *owner = GrandParent(parent)) {
            // A connection's row is held two levels up, as in LinkNewItem, so the owner's
            // grandchildren are searched and the item in between is reset too.
            for (int i = 0; i < owner->childCount(); ++i) {
                StructTreeItem *child = owner->childItem(i);
                for (int j = 0; j < child->childCount(); ++j) {
                    StructTreeItem *grandChild = child->childItem(j);
                    if (grandChild->itemData().ShowIndex != parent->itemData().ShowIndex)
                        continue;
                    child->itemData().ProtocolData->Used = 0;
                    grandChild->itemData().ProtocolData->Used = 0;
                    services.reports->buildProtocolData(document, owner, parent, decodedCode(),
                                                        QStringLiteral("Update"), 0);
                }
            }
        }
    }

    // A separate test, not a further else, so an earth parent can get this update besides one
    // above. The climb ends at the nearest object or at level 1, where the item may be of another
    // type, hence the second type test.
    if (parentType == itEarth) {
        StructTreeItem *object = parent;
        while (object && object->itemData().Type != itObject && object->level() > 1)
            object = object->parentItem();
        const QString code = decodedCode();
        if (object && object->itemData().Type == itObject
            && (code == QLatin1String("8") || code == QLatin1String("108") || code == QLatin1String("57"))) {
            object->itemData().ProtocolData->Used = 0;
            object->itemData().ProtocolData->ObjectData.O_Edits[14].Text.clear();
            services.reports->buildProtocolData(document, object, nullptr, code, QStringLiteral("Update"), 0);
        }
    }
}

}

void AssignMissingShowIndexes(StructureDocument &document)
{
    // Two passes are needed: numbering while still looking for the largest could hand out a number
    // that a later item already has. With 0, 5, 0 after the root, the result is 6, 5, 7.
    int largest = 0;
    const QList<StructTreeItem *> items = document.tlTreeList.itemsInTreeOrder();
    for (StructTreeItem *item : items)
        largest = std::max(largest, item->itemData().ShowIndex);
    for (qsizetype i = 1; i < items.size(); ++i) {
        if (items[i]->itemData().ShowIndex == 0)
            items[i]->itemData().ShowIndex = ++largest;
    }
}

void ChangeObjectChildCount(StructTreeItem *item, int delta)
{
    // The climb starts above the item and ends at the first object found, even when that object
    // has no report data to change.
    for (StructTreeItem *up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        if (up->itemData().Type == itObject) {
            if (ReportDataExist(up))
                AddToCounterText(up->itemData().ProtocolData->ObjectData.O_Edits[3].Text, delta);
            return;
        }
        if (up->level() <= 1)
            return;
    }
}

void ReorderOwnerRows(StructTreeItem *owner, bool skipMeasurementItems)
{
    QVector<TBlock_MPE_FR_PrVal> &rows = owner->itemData().ProtocolData->BlockData.ProArrVals;
    // The new list keeps the old length. Rows whose item is not found among children and
    // grandchildren are lost, and slots left over hold default rows. For rows [block, F2, F1] and
    // tree order F1, F2 the result is [F1, F2, block].
    QVector<TBlock_MPE_FR_PrVal> ordered(rows.size());
    qsizetype placed = 0;
    auto place = [&](const StructTreeItem *item) {
        // The bound matters when items share a number: each finds the same row, so placements
        // could outnumber the slots.
        if ((skipMeasurementItems && item->itemData().Type == itResult) || placed >= ordered.size())
            return;
        const int index = item->itemData().ShowIndex;
        const auto found = std::find_if(rows.cbegin(), rows.cend(),
                                        [index](const auto &row) { return row.ItemIndex == index; });
        if (found != rows.cend())
            ordered[placed++] = *found;
    };
    for (int i = 0; i < owner->childCount(); ++i) {
        StructTreeItem *child = owner->childItem(i);
        // Leaving here also passes over the measurement item's own children, which the test inside
        // place would not do.
        if (skipMeasurementItems && child->itemData().Type == itResult)
            continue;
        place(child);
        for (int j = 0; j < child->childCount(); ++j)
            place(child->childItem(j));
    }
    const auto blockRow = std::find_if(rows.cbegin(), rows.cend(),
                                       [](const auto &row) { return row.RowKind == rtBlock; });
    // The block row is found by its kind and takes the last slot, whatever stands there.
    if (blockRow != rows.cend() && !ordered.isEmpty())
        ordered.last() = *blockRow;
    rows = ordered;
}

void LinkNewItem(StructureDocument &document, StructTreeItem *item)
{
    StructTreeItem *parent = item->parentItem();
    if (!parent)
        return;
    // Read once, before any number is given: with 12 as the largest, the item gets 13 however
    // often number() runs.
    const int largest = LargestShowIndex(document);
    auto number = [&]() { item->itemData().ShowIndex = largest + 1; };
    TStructItemData &data = item->itemData();
    const int type = data.Type;
    const int parentType = parent->itemData().Type;

    if (type >= itBlock && type <= itMPE && ReportDataExist(parent)) {
        number();
        const int objectNumber = NumberOf(parent->itemData().ProtocolData->ObjectData.O_Edits[1].Text).value_or(0);
        Services().reports->buildProtocolData(document, item, nullptr, QString(), QStringLiteral("Create"), objectNumber);
        ChangeObjectChildCount(item, +1);
    }
    if (type == itLightRod && ReportDataExist(parent)) {
        // The last child is left out, as the new rod is expected there; the counters of the rods
        // before it rise by one.
        for (int i = 0; i + 1 < parent->childCount(); ++i) {
            StructTreeItem *sibling = parent->childItem(i);
            if (sibling->itemData().Type == itLightRod)
                AddToCounterText(sibling->itemData().ProtocolData->LightnRodData.S_Edits[5].Text, +1);
        }
    }
    if ((type == itFuse || type == itRCD) && ReportDataExist(parent)
        && (parentType == itBlock || parentType == itFuse || parentType == itRCD)) {
        number();
        AppendBlockRow(parent, item, type == itFuse ? rtFuse : rtRCD);
        // With the flag set, a fuse or RCD added below this item later passes the ReportDataExist
        // test on its parent.
        data.ProtocolData->Created = 1;
    }
    if (type == itConnection) {
        StructTreeItem *owner = GrandParent(item);
        if (ReportDataExist(owner)) {
            const int ownerType = owner->itemData().Type;
            if (ownerType == itBlock || ownerType == itFuse) {
                number();
                AppendBlockRow(owner, item, rtFuse);
                data.ProtocolData->Created = 1;
            }
            // The new row was appended behind the block row: [F1, block, C] becomes [F1, C, block]
            // when C lies below F1.
            ReorderOwnerRows(owner);
        }
    }
    if ((type == itElectrode || type == itConnEl) && ReportDataExist(parent)) {
        number();
        TLightnRod_PrVal row;
        row.Cells[0] = data.Name;
        row.RowKind = trLigRod;
        row.ItemIndex = data.ShowIndex;
        parent->itemData().ProtocolData->LightnRodData.ProArrVals.append(row);
    }
    if ((type == itConnMPE || type == itEarth) && ReportDataExist(parent)) {
        number();
        AppendBlockRow(parent, item, rtFuse);
    }
}

void UnlinkItem(StructureDocument &document, StructTreeItem *item, StructTreeItem *formerParent)
{
    if (!item)
        return;
    TStructItemData &data = item->itemData();
    StructTreeItem *parent = item->parentItem();

    switch (data.Type) {
    case itBlock:
    case itLightRod:
    case itMPE:
        // The subtree count includes the item itself, so a block with two counted items below it
        // takes off 3.
        ChangeObjectChildCount(item, -CountBlockLikeItems(item));
        if (data.Type == itLightRod && ReportDataExist(parent)) {
            // The item is still among the children here, so its own counter drops with those of
            // the other rods.
            for (int i = 0; i < parent->childCount(); ++i) {
                StructTreeItem *sibling = parent->childItem(i);
                if (sibling->itemData().Type == itLightRod)
                    AddToCounterText(sibling->itemData().ProtocolData->LightnRodData.S_Edits[5].Text, -1);
            }
        }
        break;
    case itFuse:
    case itRCD: {
        ChangeObjectChildCount(item, -CountBlockLikeItems(item));
        if (!parent)
            break;
        // Connections below a fuse or RCD have their rows in this same parent's list, so their
        // numbers are collected and go with the item's own.
        QList<int> indexes{data.ShowIndex};
        for (int i = 0; i < item->childCount(); ++i) {
            if (item->childItem(i)->itemData().Type == itConnection)
                indexes.append(item->childItem(i)->itemData().ShowIndex);
        }
        auto &rows = parent->itemData().ProtocolData->BlockData.ProArrVals;
        rows.removeIf([&indexes](const TBlock_MPE_FR_PrVal &row) { return indexes.contains(row.ItemIndex); });
        break;
    }
    case itConnection:
        ChangeObjectChildCount(item, -CountBlockLikeItems(item));
        if (StructTreeItem *owner = GrandParent(item))
            RemoveFirstRowOf(owner->itemData().ProtocolData->BlockData.ProArrVals, data.ShowIndex);
        break;
    case itElectrode:
    case itConnEl:
        if (parent)
            RemoveFirstRowOf(parent->itemData().ProtocolData->LightnRodData.ProArrVals, data.ShowIndex);
        break;
    case itConnMPE:
    case itEarth:
        if (parent)
            RemoveFirstRowOf(parent->itemData().ProtocolData->BlockData.ProArrVals, data.ShowIndex);
        break;
    case itResult:
        if (formerParent) {
            // Each stored line brings its own update of the former owner.
            for (const QString &line : std::as_const(data.FP_String))
                UpdateOwnerForLine(document, data, line, formerParent);
        }
        // The detached copy is freed here; an item still in a tree is left alone.
        if (!item->parent() && !item->treeWidget())
            delete item;
        break;
    default:
        break;
    }
}

// Makes the same test as ReportDataExist; a change to one belongs in both.
bool HasReportData(const StructTreeItem *item)
{
    return item && item->itemData().ProtocolData->Created != 0;
}

void AddToCounter(QString &text, int delta)
{
    AddToCounterText(text, delta);
}

int BlockLikeItemsInSubtree(StructTreeItem *item)
{
    return CountBlockLikeItems(item);
}
