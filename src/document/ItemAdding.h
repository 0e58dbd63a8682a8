#pragma once

#include <QString>

#include <optional>

class StructureDocument;
class StructureTree;
class StructTreeItem;

// What the settings panel shows for a new item: each value only while its control
// is enabled (none: the control is disabled and contributes nothing).
struct EditorValues
{
    std::optional<int> number;  // seNumber
    std::optional<QString> phase, crossSect, wiring, insulation, circBreak, tripTime, rcdType, nomCurr,
        diffCurr, comment;
};

// AddItemFromEditor: fills the document's item buffer for a new item of `type`.
void FillNewItemBuffer(StructureDocument &document, int type, const EditorValues &editor = {});

// NewChildName: the buffer's name followed by (the highest number among the
// parent's children that carry that name) + 1.
QString NewChildName(const StructureDocument &document, const StructTreeItem *parent);

// The item that a new item other than an Object goes under: the selected item, or the
// root when nothing is selected (none on an empty tree).
StructTreeItem *AdditionParent(const StructureTree &tree);
// EnableChildItemActions for that item of the document: the add commands offer what
// may go there.
void EnableAddCommandsFor(const StructureDocument &document);

// AddStructureItem: adds one item of `type` (the type of the pressed add
// button). On an empty tree it creates the root item instead. The item takes the
// next number that no attachment file carries. Returns the new item, or none when it
// would lie deeper than level 10.
StructTreeItem *AddStructureItem(StructureDocument &document, int type, const EditorValues &editor = {});

// Add all main bonding conductors: one full addition of each of these types, in order.
inline constexpr int MainBondingConductorTypes[] = {34, 36, 37, 38, 39, 40, 41, 42};

// ResetProtocolData_REBT: clears the texts and checks of the item's REBT block.
void ResetProtocolData_REBT(StructTreeItem *item);
