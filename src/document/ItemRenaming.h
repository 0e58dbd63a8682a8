#pragma once

class StructureDocument;
class StructTreeItem;

// What leaving the name box does to the renamed item's document.

// The item's attachment files take its new name ("<name>_<ID>_<rest>"), each renamed only
// inside the attachment folder; a file that cannot be renamed keeps its name.
void RenameItemAttachments(StructureDocument &document, StructTreeItem *item);

// Renews the report data of the selected item's Object (and of its Block's RS block)
// after a rename, then selects that item again.
void RefreshReportsAfterRename(StructureDocument &document, StructTreeItem *selected);
