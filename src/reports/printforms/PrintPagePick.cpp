/*
 * Picks the next waiting page of a print form and marks it in the document itself, so repeated
 * calls walk through the list.
 */
#include "reports/printforms/PrintPagePick.h"

#include "document/StructTreeItem.h"
#include "document/StructureDocument.h"

PickedPage TakeNextPage(StructureDocument &document, int flagIndex, const std::function<bool(int kind)> &kindFits)
{
    PickedPage picked;
    TFileProtData &list = document.ProtData;
    // The stored count may differ from the list's length; the smaller one keeps the index in
    // range.
    const int count = std::min<int>(list.PageCount, list.Pages.size());
    for (int i = 0; i < count; ++i) {
        TPageData &entry = list.Pages[i];
        if (!kindFits(entry.Kind) || entry.PrintFlags[flagIndex] != QLatin1String("F"))
            continue;
        // Set before the copy below, so the returned page already carries "T".
        entry.PrintFlags[flagIndex] = QStringLiteral("T");
        picked.taken = true;
        picked.page = entry;
        for (StructTreeItem *item : document.tlTreeList.itemsInTreeOrder()) {
            if (item->itemData().ShowIndex == entry.ItemIndex) {
                picked.item = item;
                break;
            }
        }
        break;
    }
    return picked;
}
