#pragma once

#include "results/ResultServices.h"

// The result services as the program installs them:
// - a newly selected tree item also sets the main window's add-item commands and action
//   states (the selection handler's part that belongs to the main window), then shows the
//   item's result rows;
// - the results grid fits its columns again whenever its visible area changes size. The
//   view fits them when it is resized itself, which for a window built while the main
//   window is still hidden (the document named on the command line) comes before the grid
//   has its real size and leaves the results column a few characters wide.
class ShellResultServices : public ResultServices
{
public:
    void showItem(TfrmChildForm &window, StructTreeItem *item) override;
    QWidget *createResultsView(TfrmChildForm &window) override;
};
