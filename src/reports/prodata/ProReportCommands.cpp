/*
 * Runs the create and preview commands. Both go through PrepareReport, which commits a pending
 * name edit, binds the window and moves the focus to an Object, and both end in OpenOnFirstPage,
 * which shows the window modally. Between these steps the page list is built, and a page count of
 * 0 ends the command without opening anything. Only createReport also fills the report data and
 * marks the document modified. The window in use is shared through g_window.
 */
#include "reports/prodata/ProReportCommands.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/DocumentServices.h"
#include "document/ReportUpkeepRules.h"
#include "document/StructureDocument.h"
#include "reports/ReportHost.h"
#include "reports/prodata/ProReportWindow.h"
#include "reports/prodata/ProtocolDataBuilder.h"
#include "reports/prodata/ReportPageList.h"

namespace {

ProReportWindow g_standIn;
ProReportWindow *g_window = nullptr;

// Moves the focus to the Object of the focused item (of the root when no item is
// focused); none when there is no such Object.
StructTreeItem *FocusOwningObject(StructureDocument &document)
{
    StructureTree &tree = document.tlTreeList;
    StructTreeItem *focused = tree.selected() ? tree.selected() : tree.root();
    if (!focused)
        return nullptr;
    if (focused->itemData().Type == itObject)
        return focused;
    StructTreeItem *object = nullptr;
    // The root has no parent to climb to, so the item right after it in tree order is taken, and
    // only if that one is an Object.
    if (focused == tree.root()) {
        const QList<StructTreeItem *> items = tree.itemsInTreeOrder();
        if (items.size() > 1 && items[1]->itemData().Type == itObject)
            object = items[1];
    } else {
        // The loop ends at the first Object met on the way up, so the nearest one wins.
        for (StructTreeItem *up = focused->parentItem(); up && !object; up = up->parentItem()) {
            if (up->itemData().Type == itObject)
                object = up;
        }
    }
    if (!object)
        return nullptr;
    tree.setSelected(object);  // the selection handler shows the Object's settings and rows
    Services().presentation->layoutResultGrid(document);
    return object;
}

// Steps 1 to 5 of both commands: the Object the report is about, or none.
StructTreeItem *PrepareReport(StructureDocument &document, bool resetPageCount)
{
    ReportHostInstance().commitItemNameEdit(document);
    ProReportWindowInstance().setDocument(&document);
    // The count is zeroed before the Object is looked up, so a create command that finds no Object
    // still leaves it at 0.
    if (resetPageCount)
        document.ProtData.PageCount = 0;
    StructTreeItem *object = FocusOwningObject(document);
    if (!object)
        UserMessages::information(LangText(QStringLiteral("msgNoReportObject_70")));
    return object;
}

bool IsCreated(const StructTreeItem *object)
{
    return object->itemData().ProtocolData->Created != 0;
}

void OpenOnFirstPage(StructureDocument &document, bool markModified)
{
    ProReportWindow &window = ProReportWindowInstance();
    TFileProtData &list = document.ProtData;
    if (list.PageCount <= 0 || list.Pages.isEmpty())
        return;
    // CurrentPage counts from 1, so 1 belongs to Pages.first().
    list.CurrentPage = 1;
    window.showReportPage(list.Pages.first());
    window.updateNavigation();
    // Set before showModal, which returns only when the window closes, so the document already
    // counts as modified while the window is open.
    if (markModified)
        document.Modified = true;
    window.showModal();
}

}

ProReportWindow &ProReportWindowInstance()
{
    return g_window ? *g_window : g_standIn;
}

void SetProReportWindow(ProReportWindow *window)
{
    g_window = window;
}

namespace ProReportCommands {

void createReport(StructureDocument *document)
{
    if (!document)
        return;
    StructTreeItem *object = PrepareReport(*document, true);
    if (!object)
        return;
    // The question appears only for an Object created before. Any answer but Yes leaves its report
    // data as they were, though the focus has already moved.
    if (IsCreated(object)
        && UserMessages::question(LangText(QStringLiteral("msgReportCreated_70")), QStringLiteral("mbcWarning_20"))
               != UserMessages::Answer::Yes)
        return;
    if (!IsCreated(object))
        AssignMissingItemIds(*document);
    BuildReportPageList(*document, PageListMode::Create);
    // Checked before createBelow, so an empty page list leaves the existing report data alone.
    if (document->ProtData.PageCount == 0)
        return;
    ProReportWindowInstance().scrollPagesToLeft();
    ProtocolDataBuilder(*document).createBelow(object);
    OpenOnFirstPage(*document, true);
}

void previewReport(StructureDocument *document)
{
    if (!document)
        return;
    StructTreeItem *object = PrepareReport(*document, false);
    if (!object)
        return;
    if (!IsCreated(object))
        AssignMissingItemIds(*document);
    BuildReportPageList(*document, PageListMode::Preview);
    if (document->ProtData.PageCount == 0)
        return;
    ProReportWindowInstance().scrollPagesToLeft();
    OpenOnFirstPage(*document, false);
}

}
