#pragma once

#include <QHash>
#include <QString>
#include <functional>

// What the enable rules need to know of the active document window.
struct ActiveDocumentState
{
    bool exists = false;
    bool hasSelectedItem = false;
    int selectedItemType = 0;
    int selectedItemLevel = 0;
    bool graphHasPoints = false;      // recorded graph of the selected item
    int graphKind = 0;
    bool solarHasPoints = false;      // PV curve of the selected item
    // Decodes the selected measurement item's first stored line and tells whether it is a
    // PV record of a kind the analysis exports; may throw (no stored line, decoding error).
    std::function<bool()> pvAnalyseCondition;
    bool hasObjectItem = false;       // an item of type 1 or 30 in the tree
    bool resultsGridVisible = false;
    bool resultsControlFocused = false; // focus on the results grid, SUB Items or Full/Medium/Low
};

// Program state read by the enable rules.
struct ActionStateInputs
{
    int documentCount = 0;
    bool portOpen = false;
    bool sendButtonAllowed = false;   // of the checked model
    bool sendMenuAllowed = false;
    bool pvModulesAllowed = false;
    ActiveDocumentState active;
};

// Enabled state per component name (tool buttons and menu entries).
using ActionStates = QHash<QString, bool>;

namespace ActionStateRules {

// Tool buttons and the menu entries the refresh sets; the order of the steps matters
// only where a later step overrides an earlier one.
ActionStates refresh(const ActionStateInputs &in);

// Entries set when the File, Edit, Structure and Instrument menus open.
ActionStates fileMenu(const ActionStateInputs &in);
ActionStates editMenu(const ActionStateInputs &in);
ActionStates structureMenu(const ActionStateInputs &in);
ActionStates instrumentMenu(const ActionStateInputs &in);

struct ReportNavigation
{
    bool backward = false; // tbnLeftEnd, tbnLeft, pmPageFirst, pmPagePrev
    bool forward = false;  // tbnRight, tbnRightEnd, pmPageNext, pmPageLast
};

// Page buttons of the PRO report window from its document's page count and current page.
ReportNavigation reportNavigation(int pageCount, int currentPage);

}
