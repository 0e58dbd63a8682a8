#pragma once

class StructureDocument;
class StructTreeItem;

// Retyping items: one item through the type menu, or every undefined item by its level.

// The type menu's part of the settings-panel change: marks the document modified,
// gives the item the new type and the type's tree image, then refreshes the add
// commands for the item and the action states. Report data stay as they are.
void ApplyItemType(StructureDocument &document, StructTreeItem *item, int type);

// Redefine All: every item of type 22 on levels 1 to 4 takes the type of its level
// (Object, Block, Fuse, Connection); every item's image follows its type. Marks the
// document modified.
void RedefineAll(StructureDocument &document);
