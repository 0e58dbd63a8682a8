#pragma once

#include "link/pv/PvModule.h"

// The module line of the instrument protocol: "M;" name ";" Pmax ";12;" NOCT
// ";" Umpp ";" Impp ";" Isc ";" Uoc ";" alfa ";" beta ";" gamma ";" Rs ";".
// Inside the program alfa keeps the catalogue's unit; the line carries it
// divided by 1000 with a one-character unit suffix that receiving removes.

// The line sent for a module.
QString PvModuleLine(const TPV_Modul &module);

// ParsePvModuleLines for one entry: fills the fields from its RawLine when it
// is a module line ("M" as its first field); other entries stay as they are.
void ParsePvModuleLine(TPV_Modul &module);
