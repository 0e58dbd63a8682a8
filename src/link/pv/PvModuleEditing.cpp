/*
 * Holds the list-editing rules as plain functions over the module lists: which buttons a focus and
 * selection enable, and how catalogue rows enter the instrument list.
 */
#include "link/pv/PvModuleEditing.h"

ModuleButtonStates ModuleButtons(ModuleGrid grid, const PvModuleList &instrument, int selectedInstrument,
                                 const PvModuleList &catalogue, int selectedCatalogue)
{
    ModuleButtonStates s;
    const int count = static_cast<int>(instrument.size());
    if (grid == ModuleGrid::Instrument) {
        s.remove = s.up = s.down = true;
        s.down = selectedInstrument != count - 1;
        s.up = selectedInstrument != 0;
        if (selectedInstrument >= count)
            s.remove = s.up = s.down = false;
    } else if (grid == ModuleGrid::Catalogue) {
        s.moveLeft = selectedCatalogue < catalogue.size();
    }
    // Comes after the grid rules so that it overrides them: a full list (20 modules) or an empty
    // catalogue leaves nothing to copy.
    if (count >= MaxInstrModules || catalogue.isEmpty())
        s.moveLeft = false;
    if (instrument.isEmpty())
        s.remove = s.up = s.down = false;
    return s;
}

int CopyCatalogueModules(PvModuleList &instrument, const PvModuleList &catalogue, const QList<int> &rows)
{
    int added = 0;
    for (int row : rows) {
        if (instrument.size() >= MaxInstrModules)
            break;
        // A row outside the catalogue is skipped and not counted; with 19 modules kept, rows 0 and
        // 1 add only one.
        if (row < 0 || row >= catalogue.size())
            continue;
        instrument.append(catalogue.at(row));
        ++added;
    }
    return added;
}
