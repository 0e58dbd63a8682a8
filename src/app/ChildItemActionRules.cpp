#include "app/ChildItemActionRules.h"

#include <array>
#include <initializer_list>

namespace {

struct Rule
{
    std::initializer_list<int> types;
    std::initializer_list<int> buttonTags;
    std::initializer_list<const char *> menuEntries;
};

const std::array<Rule, 13> rules{{
    {{0}, {1}, {"mmStrAddObject"}},
    {{1}, {0, 2, 3, 4, 11, 15}, {"mmStrAddBlock", "mmStrAddLightRod", "mmStrAddMPE", "mmStrAddFloor", "mmStrAddInverter"}},
    {{2}, {0, 2, 5, 6, 12, 13}, {"mmStrAddBlock", "mmStrAddFuse", "mmStrAddRCD", "mmStrAddRoom", "mmStrAddTable"}},
    {{3}, {0, 7, 8}, {"mmStrAddElectr", "mmStrAddConnectEl"}},
    {{4}, {0, 9, 10}, {"mmStrAddConnectMPE", "mmStrAddEarthing"}},
    {{5}, {0, 2, 5, 6, 14}, {"mmStrAddBlock", "mmStrAddFuse", "mmStrAddRCD", "mmStrAddConnection"}},
    {{6}, {0, 2, 5, 6}, {"mmStrAddBlock", "mmStrAddFuse", "mmStrAddRCD"}},
    {{7, 8, 9, 10, 14, 13, 16, 22, 23}, {0}, {}},
    {{11}, {0, 12, 13}, {"mmStrAddRoom", "mmStrAddTable"}},
    {{12}, {0, 13}, {"mmStrAddTable"}},
    {{15}, {0, 16, 17}, {"mmStrAddPanel", "mmStrAddString"}},
    {{17}, {0, 16}, {}}, // the Panel button, not the Panel entry
    {{}, {}, {}},
}};

}

namespace ChildItemActionRules {

Allowed forItemType(int itemType)
{
    Allowed allowed;
    for (const Rule &rule : rules) {
        bool matches = false;
        for (int type : rule.types)
            matches = matches || type == itemType;
        if (!matches)
            continue;
        for (int tag : rule.buttonTags)
            allowed.buttonTags.insert(tag);
        for (const char *entry : rule.menuEntries)
            allowed.menuEntries.insert(QString::fromLatin1(entry));
        break;
    }
    return allowed;
}

}
