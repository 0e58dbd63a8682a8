#pragma once

#include <QString>

class StructureDocument;
class StructTreeItem;

// DeleteStructureItem: asks, then deletes the selected item (or the first item
// shown, or the root) with its subtree, its report rows and its attachment files.
// Deleting the root leaves a new empty root. `languageName` orders the question's
// text ("DEUTSCH": the name first). Returns whether anything was deleted.
bool DeleteStructureItem(StructureDocument &document, const QString &languageName);

// DeleteItemFiles: moves the attachment files of the item and of every item below
// it to the system trash; the document follows them there, so that closing it without
// saving puts them back.
// A file that a move brought in since the last save goes back where it came from
// instead, while that document's file still names its item. Files that cannot be
// moved stay.
void DeleteItemFiles(StructureDocument &document, StructTreeItem *item, const QString &folder);
