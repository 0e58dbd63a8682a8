#pragma once

#include <span>

// One entry of the main menu: a submenu, a command or a separator, under its parent menu.
struct MainMenuEntry
{
    enum Kind { Menu, Command, Separator };

    Kind kind;
    const char *parent;     // object name of the parent menu ("" for the menu bar)
    const char *name;       // object name (empty for a separator)
    const char *captionKey; // language key of the caption (empty: set elsewhere)
    bool hiddenInEdition = false;
    int tag = 0;            // item type of an add-item entry
};

namespace MainMenuTable {

// Every entry in menu order; a parent precedes its entries.
std::span<const MainMenuEntry> entries();

}
