/*
 * Works out from one snapshot of the program state which named buttons and menu entries are
 * enabled. The functions keep nothing between calls and touch no widget: those for buttons and
 * menus fill a fresh map, and a name absent from it was not decided by that call. refresh works
 * from coarse to fine, with later steps overwriting what earlier ones set.
 */
#include "app/ActionStateRules.h"

#include <initializer_list>

namespace {

constexpr int MeasurementItemType = 23;
constexpr int GraphMeasurementItemType = 24;
// A graph of this kind can be drawn, but the table entries stay off for it.
constexpr int GraphKindWithoutTable = 6;

void setAll(ActionStates &states, std::initializer_list<const char *> names, bool enabled)
{
    // insert replaces the value of a name already in the map; the overriding in refresh rests on
    // this.
    for (const char *name : names)
        states.insert(QString::fromLatin1(name), enabled);
}

bool pvAnalyseAllowed(const ActiveDocumentState &doc)
{
    const int type = doc.selectedItemType;
    if (type != MeasurementItemType && type != GraphMeasurementItemType)
        return false;
    // Calling an empty std::function throws, so an unset condition is answered here as not
    // allowed.
    if (!doc.pvAnalyseCondition)
        return false;
    try {
        return doc.pvAnalyseCondition();
    } catch (...) {
        // An item whose record cannot be decoded just cannot be analysed.
        return false;
    }
}

}

namespace ActionStateRules {

ActionStates refresh(const ActionStateInputs &in)
{
    ActionStates s;
    const bool documentOpen = in.documentCount != 0;

    setAll(s, {"tbnSave", "tbnViewStructure", "tbnViewLightRep"}, documentOpen);
    setAll(s, {"tbnSend"}, documentOpen && !in.portOpen && in.sendButtonAllowed);
    setAll(s, {"tbnDownLoad"}, !in.portOpen);
    // These are defaults for an open document; the selected item narrows most of them below.
    setAll(s, {"tbnTableGr", "tbnGraph", "mmFileDrawGraph", "mmFileShowTable", "mmFilePVAnalyse",
               "tbnPVAnalyse", "tbnMoveUpDn"},
           documentOpen);
    setAll(s, {"tbnCreateRep", "tbnPreviewRep", "mmFileCreatPROrep", "mmFilePrevPROrep"}, false);

    // With two documents but no active one, the defaults stand: the graph buttons are on and the
    // report entries off.
    if (!in.active.exists || !documentOpen)
        return s;

    const ActiveDocumentState &doc = in.active;
    if (doc.hasSelectedItem) {
        // Either curve is enough to draw, but the table needs the recorded graph: an item with
        // only a PV curve gets the graph on and the table off.
        setAll(s, {"tbnGraph", "mmFileDrawGraph"}, doc.graphHasPoints || doc.solarHasPoints);
        setAll(s, {"tbnTableGr", "mmFileShowTable"},
               doc.graphHasPoints && doc.graphKind != GraphKindWithoutTable);
        setAll(s, {"mmFilePVAnalyse", "tbnPVAnalyse"}, pvAnalyseAllowed(doc));
    }
    setAll(s, {"tbnCreateRep", "tbnPreviewRep", "mmFileCreatPROrep", "mmFilePrevPROrep"},
           doc.hasObjectItem);
    return s;
}

ActionStates fileMenu(const ActionStateInputs &in)
{
    ActionStates s;
    const bool documentOpen = in.documentCount != 0;
    setAll(s, {"mmFileClose", "mmFileSave", "mmFileSaveAs", "mmFilePreview", "mmFilePrintStructure"},
           documentOpen);
    setAll(s, {"mmFileExport"}, documentOpen && in.active.exists && in.active.resultsGridVisible);
    return s;
}

ActionStates editMenu(const ActionStateInputs &in)
{
    ActionStates s;
    const bool enabled = in.documentCount != 0 && in.active.exists && in.active.resultsGridVisible
        && in.active.resultsControlFocused;
    setAll(s, {"mmEditCopy", "mmEditSelAll"}, enabled);
    return s;
}

ActionStates structureMenu(const ActionStateInputs &in)
{
    ActionStates s;
    const bool documentOpen = in.documentCount != 0;
    setAll(s, {"mmStructAddIitem", "mmStructRedefAll"}, documentOpen);
    // An item at level 0 cannot be deleted.
    setAll(s, {"mmStructDelIitem"},
           documentOpen && in.active.exists && in.active.hasSelectedItem
               && in.active.selectedItemLevel > 0);
    return s;
}

ActionStates instrumentMenu(const ActionStateInputs &in)
{
    ActionStates s;
    setAll(s, {"mmInstrSendStruct"}, in.documentCount != 0 && in.sendMenuAllowed);
    setAll(s, {"mmInstrPVModuls"}, in.pvModulesAllowed);
    return s;
}

ReportNavigation reportNavigation(int pageCount, int currentPage)
{
    // Without this check an empty report with a current page of 2 would still offer the way back.
    if (pageCount <= 0)
        return {};
    // Pages count from 1: of 5 pages, page 1 gives only forward, page 5 only backward and page 3
    // both.
    return {currentPage >= 2, currentPage < pageCount};
}

}
