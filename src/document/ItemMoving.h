#pragma once

#include <QString>

class StructureDocument;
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
