#include "app/integration/ShellResultServices.h"

#include "document/ChildForm.h"
#include "document/DocumentHost.h"
#include "document/ItemSettingsPanel.h"
#include "results/table/ResultsView.h"

#include <QEvent>
#include <QTableView>

#include <algorithm>

namespace {

// Keeps the results column as wide as the grid's visible area, whatever the view's own
// resize handling decided (it skips narrow panels, and the first layout of a window built
// while hidden saw the grid's initial size).
class GridAreaResizeWatch : public QObject
{
public:
    explicit GridAreaResizeWatch(QTableView &grid) : QObject(&grid), m_grid(grid) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && m_grid.model() && m_grid.model()->columnCount() > 1)
            m_grid.setColumnWidth(1, std::max(0, m_grid.viewport()->width() - m_grid.columnWidth(0)));
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView &m_grid;
};

}

void ShellResultServices::showItem(TfrmChildForm &window, StructTreeItem *item)
{
    if (item) {
        Host().enableChildItemActions(item);
        Host().updateActionStates();
    }
    if (ItemSettingsPanel *panel = window.settingsPanel())
        panel->itemChanging(item);
    ResultServices::showItem(window, item);
}

QWidget *ShellResultServices::createResultsView(TfrmChildForm &window)
{
    QWidget *created = ResultServices::createResultsView(window);
    if (auto *view = qobject_cast<ResultsView *>(created))
        view->grid()->viewport()->installEventFilter(new GridAreaResizeWatch(*view->grid()));
    return created;
}
