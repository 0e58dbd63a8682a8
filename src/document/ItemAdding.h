#pragma once

#include <QString>

class StructureDocument;
class StructTreeItem;

// AddItemFromEditor: fills the document's item buffer for a new item of `type`.
void FillNewItemBuffer(StructureDocument &document, int type);

// NewChildName: the buffer's name followed by (the highest number among the
// parent's children that carry that name) + 1.
QString NewChildName(const StructureDocument &document, const StructTreeItem *parent);

// AddStructureItem: adds one item of `type` (the type of the pressed add
// button). On an empty tree it creates the root item instead. Returns the new
// item, or none when it would lie deeper than level 10.
StructTreeItem *AddStructureItem(StructureDocument &document, int type);

// ResetProtocolData_REBT: clears the texts and checks of the item's REBT block.
void ResetProtocolData_REBT(StructTreeItem *item);
