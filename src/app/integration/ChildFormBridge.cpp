/*
 * Translates between the shell and a document window: it resets a new document, and condenses the
 * tree selection and results view into an ActiveDocumentState for the enable rules. Most of that
 * state is a snapshot taken in describe(); the PV condition is a callback instead, evaluated later
 * against the live document.
 */
#include "app/integration/ChildFormBridge.h"

#include "common/results/ResultsData.h"
#include "document/ChildForm.h"
#include "document/DocumentServices.h"
#include "document/StructTreeItem.h"
#include "document/StructureTreeView.h"
#include "results/ResultServices.h"
#include "results/table/ResultsView.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QTableView>

#include <algorithm>

namespace {

constexpr int PvFunctionCode = 66;
constexpr std::uint8_t PvPanelMeasurement = 0;
constexpr std::uint8_t PvCurveMeasurement = 4;

// Decodes the item's first stored line: a PV record of a kind the analysis exports.
bool isAnalysablePvRecord(StructureDocument &document, TStructItemData &item)
{
    // While the document is read, its current result belongs to the reader.
    if (item.FP_String.isEmpty() || document.Loading)
        return false;
    // Decoding must precede the read of SubFunction, because the kind is taken from the document's
    // current result, not from the item. The function code comes back as text, hence the
    // comparison with "66".
    if (DecodeStoredLine(document, item.FP_String.first(), item.ProtVer, item) != QString::number(PvFunctionCode))
        return false;
    const std::uint8_t kind = document.ResultsData.Funct_SOLAR.SubFunction;
    return kind == PvPanelMeasurement || kind == PvCurveMeasurement;
}

// The input focus of the window is on the results grid, "SUB Items" or Full/Medium/Low.
bool resultsControlHasFocus(const TfrmChildForm &window, const ResultsView &view)
{
    // For a window this is the child that has or would regain the focus, so the answer does not
    // require the window to be active.
    const QWidget *focus = window.focusWidget();
    if (!focus)
        return false;
    // The grid's inner widgets, such as its viewport or a cell editor, can hold the focus, so
    // descendants count too.
    if (focus == view.grid() || view.grid()->isAncestorOf(focus) || focus == view.subItemsBox())
        return true;
    const QList<QAbstractButton *> levels = view.levelButtons()->buttons();
    return std::any_of(levels.cbegin(), levels.cend(), [focus](const QAbstractButton *b) { return b == focus; });
}

}

void ChildFormBridge::prepareNewWindow(TfrmChildForm &window, const QString &path)
{
    StructureDocument &document = window.document();
    document.FileName = path;
    // Empties each page but keeps the number of pages.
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
    // Fields not set below keep their defaults, which is what the rules see with no selection or
    // no results view.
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
        StructureDocument &document = window.document();
        // Decoding is put off until a rule asks for it. The callback keeps a reference to the
        // document and the pointer of the item selected now, so it must not be called after either
        // is gone, and it does not follow a later selection.
        state.pvAnalyseCondition = [&document, selected] {
            return isAnalysablePvRecord(document, selected->itemData());
        };
    }
    // A document may have no results view yet, so the pointer is tested before the grid is used.
    if (const ResultsView *view = ResultServices::viewOf(window.document())) {
        state.resultsGridVisible = view->grid()->isVisible();
        state.resultsControlFocused = resultsControlHasFocus(window, *view);
    }
    return state;
}

void ChildFormBridge::setSiblingMoveMode(TfrmChildForm &window, bool on)
{
    // If the tree's widget is missing or of another class, the cast gives null and the toggle is
    // ignored.
    if (auto *view = qobject_cast<StructureTreeView *>(window.document().tlTreeList.widget()))
        view->setSiblingMoveMode(on);
}
