#pragma once

#include <QString>

class StructureDocument;

enum class PageListMode { Create, Preview };

// BuildReportPageList: lays out the PRO report of the tree's focused item (the
// root or an Object) as the document's page list: the item pages of every
// Object, Block, lightning rod and MPE at or below it, a table page for each
// Fuse or RCD holding Fuse or RCD items, and the comment pages at the end.
// Create first gives the items at or below the focused item new report
// numbers, after the largest number outside it. Without a focused item nothing
// changes. The list grows as far as the structure needs.
void BuildReportPageList(StructureDocument &document, PageListMode mode);
