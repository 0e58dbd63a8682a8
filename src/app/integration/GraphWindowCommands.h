#pragma once

class TfrmMainForm;

// Draw Graph and Show Table on the focused item of the active document, into the graph
// windows created at start; the windows are shown modally. An item without the points a
// command needs, or no active document, leaves everything as it is.
namespace GraphWindowCommands {

// The item's insulation recording in the R(t) graph window; for an item without one, its
// PV curve in the PV graph window.
void drawGraph(TfrmMainForm &main);

// The item's insulation recording read at the table times in the measurement table window.
void showTable(TfrmMainForm &main);

}
