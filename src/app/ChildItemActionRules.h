#pragma once

#include <QSet>

// Which add-item commands the selected item allows, from the document's add table: the
// tool buttons of the Installation and General bars by their Tag (0 = Delete) and the
// Structure > Add item entries by the type they add. The second vocabulary is never
// enabled here.
namespace ChildItemActionRules {

struct Allowed
{
    QSet<int> buttonTags;
    QSet<int> menuTypes;
};

Allowed forItemType(int itemType);

}
