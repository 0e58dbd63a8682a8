#pragma once

#include <QString>

class StructureDocument;
class StructureTree;
class StructTreeItem;

// Moving items by drag and drop: onto a new parent in the same document or in
// another one, or (sibling move mode) to another place among their siblings. A
// move copies the dragged subtree under the target and deletes the dragged one.
struct DropRequest
{
    StructureDocument *source = nullptr;   // the document the drag started in; none: not a document tree
    StructureDocument *target = nullptr;   // the document that receives the drop
    StructTreeItem *targetItem = nullptr;  // the item under the mouse
    bool siblingMoveMode = false;
};

// tlTreeListDragOver: whether the source document's selected item may be dropped.
bool CanDropItem(const DropRequest &request);

// tlTreeListDragDrop: carries out the move and refreshes both documents. Returns
// whether anything changed (a refused drop, or one too deep, changes nothing).
bool DropItem(const DropRequest &request);

// Whether any item of the subtree has attachment files in `folder`.
bool HasAttachmentsInSubtree(StructTreeItem *item, const QString &folder);

// Gives the subtree new report numbers after `counter` (which runs on) and points
// the report rows of the owners at them.
void RenumberItems(StructTreeItem *item, int &counter);

// Copies the item and its subtree as the last child of `parent` (none: top level)
// of `targetTree`, which belongs to `target`. The source tree is the source
// document's structure tree. Across trees every copy takes a new ID of the target
// document; across documents the attachment files move along and carry the new ID.
// With copyAll off measurement items are left out. Returns the copy of the item.
StructTreeItem *CopyItemToTree(StructTreeItem *item, StructTreeItem *parent, StructureDocument &source,
                               bool copyAll, StructureDocument &target, StructureTree &targetTree);

// CopySubtree: copies a report page's part of the subtree into `targetTree` of the
// same document: with firstLevel on, the item and everything below it except
// measurement items (unless `measurements`) and nested Blocks; nested lightning
// rods and MPEs come without their children.
void CopySubtree(StructTreeItem *item, StructTreeItem *parent, StructureDocument &document, bool firstLevel,
                 bool measurements, StructureTree &targetTree);
