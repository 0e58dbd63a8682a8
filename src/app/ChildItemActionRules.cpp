#include "app/ChildItemActionRules.h"

#include "document/ItemTypeRules.h"

namespace ChildItemActionRules {

namespace {

// The types of the set that a main-window command can carry.
QSet<int> Members(const ItemTypeRules::TypeSet &set)
{
    QSet<int> members;
    for (int type = 0; type < 64; ++type) {
        if (set.contains(type))
            members.insert(type);
    }
    return members;
}

}

Allowed forItemType(int itemType)
{
    const ItemTypeRules::AddRule rule = ItemTypeRules::addRuleFor(itemType);
    return {Members(rule.buttonTags), Members(rule.menuTypes)};
}

}
