#include "app/integration/ChildFormBridge.h"

#include "document/ChildForm.h"
#include "document/StructTreeItem.h"

void ChildFormBridge::prepareNewWindow(TfrmChildForm &window, const QString &path)
{
    StructureDocument &document = window.document();
    document.FileName = path;
    for (QStringList &page : document.ProtData.CommentPages)
        page.clear();
    document.DataCorrupt = 0;
    document.Loading = false;
}

QString ChildFormBridge::fileName(const TfrmChildForm &window) const
{
    return window.document().FileName;
}

ActiveDocumentState ChildFormBridge::describe(TfrmChildForm &window) const
{
    ActiveDocumentState state;
    const StructureTree &tree = window.document().tlTreeList;
    tree.forEachItem([&](StructTreeItem *item) {
        const int type = item->itemData().Type;
        state.hasObjectItem = state.hasObjectItem || type == itObject || type == itObject_AN;
    });
    if (StructTreeItem *selected = tree.selected()) {
        const TStructItemData &data = selected->itemData();
        state.hasSelectedItem = true;
        state.selectedItemType = data.Type;
        state.selectedItemLevel = selected->level();
        state.graphHasPoints = !data.GraphData.Points.isEmpty();
        state.graphKind = data.GraphData.Kind;
        state.solarHasPoints = !data.GraphData_Solar.Points.isEmpty();
    }
    return state;
}
