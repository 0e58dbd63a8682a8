/*
 * Shows the focused item's recorded points in the graph windows that already exist as direct
 * children of the main window. Each command finds the item, then the window by its class, fills
 * the window and only then runs it modally. A missing item, missing points or a missing window
 * ends the command without a message.
 */
#include "app/integration/GraphWindowCommands.h"

#include "app/MainForm.h"
#include "document/ChildForm.h"
#include "document/StructTreeItem.h"
#include "document/StructureDocument.h"
#include "graphs/charts/TfrmGraph_SOLAR.h"
#include "graphs/charts/TfrmGraph_URt.h"
#include "graphs/charts/TfrmTable_Graph.h"

namespace {

// The pointer leads into the tree item itself, not to a copy, so it must not be kept beyond the
// item's life.
const TStructItemData *focusedItem(const TfrmMainForm &main)
{
    TfrmChildForm *window = main.ActiveDocument();
    if (!window)
        return nullptr;
    const StructTreeItem *item = window->document().tlTreeList.selected();
    return item ? &item->itemData() : nullptr;
}

// The whole-run window of a class, as the start-up created it.
template<typename Window>
Window *runWindow(TfrmMainForm &main)
{
    return main.findChild<Window *>(QString(), Qt::FindDirectChildrenOnly);
}

}

namespace GraphWindowCommands {

void drawGraph(TfrmMainForm &main)
{
    const TStructItemData *item = focusedItem(main);
    if (!item)
        return;
    // Insulation points take precedence: an item holding both kinds opens the R(t) window only.
    // The PV curve is not tried as a substitute when that window is missing.
    if (!item->GraphData.Points.isEmpty()) {
        if (auto *graph = runWindow<TfrmGraph_URt>(main)) {
            graph->DrawInsulationGraph(*item, false);
            graph->exec();
        }
    } else if (!item->GraphData_Solar.Points.isEmpty()) {
        if (auto *solar = runWindow<TfrmGraph_SOLAR>(main)) {
            solar->DrawSolarGraphs(*item);
            solar->exec();
        }
    }
}

void showTable(TfrmMainForm &main)
{
    const TStructItemData *item = focusedItem(main);
    if (!item || item->GraphData.Points.isEmpty())
        return;
    if (auto *table = runWindow<TfrmTable_Graph>(main)) {
        table->FillGraphTable(*item);
        table->exec();
    }
}

}
