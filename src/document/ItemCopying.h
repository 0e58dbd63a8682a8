#pragma once

#include <QString>

class StructureDocument;
class StructureTree;
class StructTreeItem;

// Copying subtrees between trees: the move's copy and the structure printout's.

// Copies the item and its subtree as the last child of `parent` (none: top level)
// of `targetTree`, which belongs to `target`. The source tree is the source
// document's structure tree. Across trees every copy takes a new ID of the target
// document, one that no attachment file there carries; across documents the attachment
// files move along and carry the new ID, and the target notes where each came from.
// With copyAll off measurement items are left out. Returns the copy of the item.
StructTreeItem *CopyItemToTree(StructTreeItem *item, StructTreeItem *parent, StructureDocument &source,
                               bool copyAll, StructureDocument &target, StructureTree &targetTree);

// Before a copy of the item into another document: the first of the subtree's attachment
// files that could not move along (name taken or invalid in the target folder, a folder
// that cannot be made or written); empty when all can, or when no file moves. Changes nothing.
QString AttachmentThatCannotFollow(StructTreeItem *item, StructureDocument &source, StructureDocument &target);

// CopySubtree: copies a report page's part of the subtree into `targetTree` of the
// same document: with firstLevel on, the item and everything below it except
// measurement items (unless `measurements`) and nested Blocks; nested lightning
// rods and MPEs come without their children.
void CopySubtree(StructTreeItem *item, StructTreeItem *parent, StructureDocument &document, bool firstLevel,
                 bool measurements, StructureTree &targetTree);
