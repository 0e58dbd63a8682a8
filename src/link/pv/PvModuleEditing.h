#pragma once

#include "link/pv/PvModule.h"

#include <QList>

// The editing rules of the PV module dialog, apart from its grids.

struct ModuleButtonStates
{
    bool moveLeft = false;
    bool up = false;
    bool down = false;
    bool remove = false;
};

enum class ModuleGrid { Instrument, Catalogue, Dialog };

// UpdateModuleButtons for the grid that has the focus (Dialog: only the rules for both).
ModuleButtonStates ModuleButtons(ModuleGrid grid, const PvModuleList &instrument, int selectedInstrument,
                                 const PvModuleList &catalogue, int selectedCatalogue);

// Appends copies of the catalogue rows (in order) while the instrument list
// has room. Returns how many were added.
int CopyCatalogueModules(PvModuleList &instrument, const PvModuleList &catalogue, const QList<int> &rows);
