#pragma once

#include <span>

// One tool bar of the control bar and its buttons.
struct ToolButtonEntry
{
    const char *name;    // object name; also the icon's file name
    const char *hintKey; // language key of the hint (empty for a separator)
    int tag;             // item type of an add-item button, 200+ for commands, 100 for separators
    bool hiddenInEdition = false;
};

struct ToolBarEntry
{
    const char *name;
    const char *caption; // fixed caption of the bar
    bool hiddenInEdition;
    std::span<const ToolButtonEntry> buttons;
};

namespace ToolBarTable {

constexpr int SeparatorTag = 100;

// Standard, Installation, General, Report, then the hidden second-vocabulary bar.
std::span<const ToolBarEntry> bars();

}
