#pragma once

#include <QtGlobal>

class StructureDocument;
class StructTreeItem;

// The report rows and counters of the old and new owners of a moved item.

// Where the rows that followed the moved item landed, for its new number.
struct MovedRows
{
    StructTreeItem *blockTableOwner = nullptr;   // a fuse/RCD table received rows...
    qsizetype lastBlockRow = -1;                 // ...the last of them here
    StructTreeItem *rodTableOwner = nullptr;     // a lightning-rod table received a row
    qsizetype lastRodRow = -1;
};

// Before the move of `dragged` from under `oldParent` onto `target`: takes its rows
// out of the old owner's tables, appends them to the new owner's and moves the
// Object and lightning-rod counts.
MovedRows MoveReportRows(StructTreeItem *dragged, StructTreeItem *oldParent, StructTreeItem *target);

// After a measurement item was moved onto `target`: brings the new owner's report
// data up to date, once for each stored line of `measurement`, decoded in `document`.
void UpdateNewOwner(StructureDocument &document, StructTreeItem *measurement, StructTreeItem *oldParent,
                    StructTreeItem *target);

// After a sibling move of `moved`: its owners' rows follow the new order.
void ReorderAfterSiblingMove(StructTreeItem *moved);
