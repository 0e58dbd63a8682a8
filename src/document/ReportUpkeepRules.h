#pragma once

#include <QString>

class StructureDocument;
class StructTreeItem;

// Report numbering, counters and report rows that every change of the tree keeps in step.

// Numbers every item whose ShowIndex is 0 (the root excluded), in tree order,
// after the largest ShowIndex of the tree. Also known as AssignMissingItemIds.
void AssignMissingShowIndexes(StructureDocument &document);
inline void AssignMissingItemIds(StructureDocument &document) { AssignMissingShowIndexes(document); }

// Report numbering, counters and report rows for an item just inserted.
void LinkNewItem(StructureDocument &document, StructTreeItem *item);

// Removes the item's report rows and lowers counters before it leaves the tree.
// A measurement item is given as a detached copy with its former parent: its
// former owner's report data are brought up to date and the copy is deleted.
void UnlinkItem(StructureDocument &document, StructTreeItem *item, StructTreeItem *formerParent);

// Puts the owner's fuse/RCD rows in tree order, its own block row last. Measurement
// children are skipped unless told otherwise (the sibling move places them too).
void ReorderOwnerRows(StructTreeItem *owner, bool skipMeasurementItems = true);

// Changes the Object's count of Block, lightning-rod and MPE items by `delta`.
void ChangeObjectChildCount(StructTreeItem *item, int delta);

// The item's generic report data exist (their Created flag is set).
bool HasReportData(const StructTreeItem *item);
// Adds `delta` to a non-empty counter text; a text that is no number stays.
void AddToCounter(QString &text, int delta);
// The number of Block, lightning-rod and MPE items in the subtree, the item included.
int BlockLikeItemsInSubtree(StructTreeItem *item);
