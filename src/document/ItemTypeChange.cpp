#include "document/ItemTypeChange.h"

#include "common/StructItem.h"
#include "document/DocumentHost.h"
#include "document/ItemTypes.h"
#include "document/StructureDocument.h"

#include <array>

namespace {

// The type an undefined item takes on levels 0 to 4; 22 stays 22.
constexpr std::array<int, 5> TypeOfLevel{itUndefined, itObject, itBlock, itFuse, itConnection};

}

void ApplyItemType(StructureDocument &document, StructTreeItem *item, int type)
{
    if (!item)
        return;
    document.Modified = true;
    item->itemData().Type = type;
    item->setImageIndex(ItemTypeImageIndex(type));
    // What may be added under the item, and every command's state, follow its new type.
    Host().enableChildItemActions(item);
    Host().updateActionStates();
}

void RedefineAll(StructureDocument &document)
{
    document.tlTreeList.forEachItem([](StructTreeItem *item) {
        TStructItemData &data = item->itemData();
        const int level = item->level();
        if (data.Type == itUndefined && level < int(TypeOfLevel.size()))
            data.Type = TypeOfLevel[level];
        item->setImageIndex(ItemTypeImageIndex(data.Type));
    });
    document.Modified = true;
}
