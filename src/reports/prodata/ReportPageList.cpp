/*
 * Turns the focused part of the structure tree into the flat page list of a report. In Create mode
 * the items below the focus first get fresh ShowIndex numbers; the tree is then walked in order
 * and each item adds its pages through PageWriter, followed by the comment pages. The numbers link
 * the two steps, since a page refers to its item only by ShowIndex, so renumbering must come
 * before the pages are written.
 */
#include "reports/prodata/ReportPageList.h"

#include "document/StructureDocument.h"
#include "results/table/ResultsTable.h"

#include <algorithm>

namespace {

// Relies on itObject to itConnection being consecutive in the type enumeration; itUndefined lies
// outside that range and is tested separately.
bool IsNumbered(int type)
{
    return (type >= itObject && type <= itConnection) || type == itUndefined;
}

// Sets `first` only when it returns true. Children of other types are skipped, so the item found
// need not be the first child.
bool HasFuseOrRcdChild(const StructTreeItem *item, StructTreeItem **first)
{
    for (int i = 0; i < item->childCount(); ++i) {
        const int type = item->childItem(i)->itemData().Type;
        if (type == itFuse || type == itRCD) {
            *first = item->childItem(i);
            return true;
        }
    }
    return false;
}

// The path of the first child, for a table page; empty without children.
QString FirstChildPath(const StructTreeItem *item)
{
    return item->childCount() > 0 ? ResultsTable::ShortItemPathText(item->childItem(0)) : QString();
}

class PageWriter
{
public:
    explicit PageWriter(QVector<TPageData> &pages) : m_pages(pages) {}

    void add(TPageKind kind, int itemIndex, const QString &path = QString())
    {
        TPageData page;
        page.Kind = kind;
        page.ItemIndex = itemIndex;
        page.Path = path;
        m_pages.append(page);
    }

private:
    QVector<TPageData> &m_pages;
};

void Renumber(StructureDocument &document, StructTreeItem *focused)
{
    // Stays 0 when no item outside the focused subtree has a number, which makes the numbering
    // below start at 1.
    int largestOutside = 0;
    document.tlTreeList.forEachItem([&](StructTreeItem *item) {
        if (!item->isSelfOrBelow(focused))
            largestOutside = std::max(largestOutside, item->itemData().ShowIndex);
    });
    // All old numbers in the subtree are cleared first, so an item of a type that gets no number
    // ends with 0 instead of a stale one. With 7 as the largest number outside, the first new
    // number is 9.
    ForEachInSubtree(focused, [](StructTreeItem *item) { item->itemData().ShowIndex = 0; });
    // The number after the largest one outside is left out.
    int next = largestOutside > 0 ? largestOutside + 2 : 1;
    // With any other focused type the numbers stay cleared.
    const int focusedType = focused->itemData().Type;
    if (focusedType != itRoot && focusedType != itObject)
        return;
    ForEachInSubtree(focused, [&next](StructTreeItem *item) {
        if (IsNumbered(item->itemData().Type))
            item->itemData().ShowIndex = next++;
    });
}

// Order matters here: pages appear in the report in the order they are added, and the tree walk
// calls this for a parent before its children.
void AddItemPages(PageWriter &pages, StructTreeItem *item)
{
    const int number = item->itemData().ShowIndex;
    switch (item->itemData().Type) {
    case itObject:
        pages.add(pkObject, number);
        break;
    case itBlock:
        pages.add(pkBlockMPE, number);
        // This table page carries the Block's own path, while the next one carries the path of its
        // first child. Both are added even when the Block has no children; the second path is then
        // empty.
        pages.add(pkFuseTable, number, ResultsTable::ShortItemPathText(item));
        pages.add(pkFuseRCDTables, number, FirstChildPath(item));
        break;
    case itLightRod:
        pages.add(pkLightnRod, number);
        pages.add(pkFloorPlan, number);
        pages.add(pkLigRodTable, number, FirstChildPath(item));
        break;
    case itMPE:
        pages.add(pkBlockMPE, number);
        pages.add(pkFuseRCDTables, number, FirstChildPath(item));
        break;
    case itFuse:
    case itRCD: {
        StructTreeItem *first = nullptr;
        // A Fuse or RCD gets a page only when it holds further Fuse or RCD items, and the path is
        // that of the first such child. With a connection first and an RCD second, the RCD's path
        // is used.
        if (HasFuseOrRcdChild(item, &first))
            pages.add(pkFuseRCDTables, number, ResultsTable::ShortItemPathText(first));
        break;
    }
    default:
        break;
    }
}

// The first comment page is added even when empty. With text only in page 3, pages 0 to 3 are all
// added, which keeps each page at its own number. The cast needs the comment kinds to be
// consecutive.
void AddCommentPages(PageWriter &pages, const std::array<QStringList, 5> &comments)
{
    pages.add(pkComment0, 0);
    // A later comment page with text keeps the empty ones before it.
    int last = 0;
    for (int i = 1; i < 5; ++i) {
        if (!comments[std::size_t(i)].isEmpty())
            last = i;
    }
    for (int i = 1; i <= last; ++i)
        pages.add(TPageKind(pkComment0 + i), 0);
}

}

void BuildReportPageList(StructureDocument &document, PageListMode mode)
{
    StructTreeItem *focused = document.tlTreeList.selected();
    if (!focused)
        return;
    // Preview skips this step and uses the numbers from an earlier Create, so pages and items keep
    // matching.
    if (mode == PageListMode::Create)
        Renumber(document, focused);

    TFileProtData &list = document.ProtData;
    // The list is built aside and assigned at the end, so PageCount and Pages are replaced
    // together. For a focused item that is neither root nor Object it holds comment pages only.
    QVector<TPageData> pages;
    PageWriter writer(pages);
    const int focusedType = focused->itemData().Type;
    if (focusedType == itRoot || focusedType == itObject)
        ForEachInSubtree(focused, [&writer](StructTreeItem *item) { AddItemPages(writer, item); });
    AddCommentPages(writer, list.CommentPages);
    list.Pages = pages;
    list.PageCount = std::int32_t(pages.size());
}
