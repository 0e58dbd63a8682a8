#pragma once

#include <QSet>
#include <QString>

// Which add-item commands the selected item allows: the tool buttons of the Installation
// and General bars by their Tag (0 = Delete) and the Structure > Add item entries by name.
// The second vocabulary is never enabled here.
namespace ChildItemActionRules {

struct Allowed
{
    QSet<int> buttonTags;
    QSet<QString> menuEntries;
};

Allowed forItemType(int itemType);

}
