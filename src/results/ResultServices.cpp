/*
 * Connects a document to the decoder, the mark-up writer and the results view of its window. It
 * holds no state: each call finds the view afresh through viewOf, and the decoded data stays in
 * the document's ResultsContext. Calls that need a view do nothing when there is none, while
 * decoding and mark-up work without one.
 */
#include "results/ResultServices.h"

#include "common/results/ResultsData.h"
#include "document/ChildForm.h"
#include "document/StructureDocument.h"
#include "results/decode/DecodeResultRecord.h"
#include "results/table/ResultsTable.h"
#include "results/table/ResultsView.h"
#include "results/writer/WriteResultMarkup.h"

#include <QAction>

ResultsView *ResultServices::viewOf(const StructureDocument &document)
{
    TfrmChildForm *window = document.window();
    if (!window)
        return nullptr;
    // The results area is the view itself: no search through the window's
    // children, which runs for every stored line while a document is read.
    if (auto *view = qobject_cast<ResultsView *>(window->resultsArea()))
        return view;
    // Reached when the results area is some other widget or null; the search covers all
    // descendants and gives null when no view is among them.
    return window->findChild<ResultsView *>();
}

void ResultServices::decodeResultRecord(StructureDocument &document, const QString &line, int protVer,
                                        TStructItemData &item)
{
    // Copied before every line, so that the decoder, which gets the context and not the document,
    // sees the current variant.
    document.ResultsContext.VariantName = document.InstrumentData.VariantName;
    DecodeResultRecord(document.ResultsContext, line, protVer, &item);
}

void ResultServices::writeResultMarkup(StructureDocument &document, TStructItemData &item)
{
    const ResultsView *view = viewOf(document);
    // Without a view the mark-up is still written, with a default WrapGeometry.
    WriteResultMarkup(document.ResultsContext, item, view ? view->wrapGeometry() : WrapGeometry());
}

void ResultServices::refreshResults(StructureDocument &document)
{
    if (ResultsView *view = viewOf(document))
        view->RefreshResults();
}

void ResultServices::countTableRows(StructureDocument &document)
{
    if (ResultsView *view = viewOf(document))
        view->table().CountTableRows(view->level());
}

void ResultServices::layoutResultGrid(StructureDocument &document)
{
    if (ResultsView *view = viewOf(document))
        view->LayoutResultGrid();
}

void ResultServices::showItem(TfrmChildForm &window, StructTreeItem *item)
{
    if (ResultsView *view = viewOf(window.document()))
        view->showItem(item);
}

QWidget *ResultServices::createResultsView(TfrmChildForm &window)
{
    auto *view = new ResultsView(window.document());
    // The window's Copy and Select All entries act on the results grid.
    if (window.pmCopy)
        QObject::connect(window.pmCopy, &QAction::triggered, view, [view] { view->copySelection(); });
    // The view is the context object of both connections, so they end when it is destroyed and the
    // lambdas cannot reach a deleted view.
    if (window.pmSelectAll)
        QObject::connect(window.pmSelectAll, &QAction::triggered, view, [view] { view->selectAll(); });
    return view;
}

void ResultServices::initialiseWindow(TfrmChildForm &window)
{
    // The view is looked up through the window, so it must already be placed there; otherwise no
    // state is loaded.
    if (ResultsView *view = viewOf(window.document()))
        view->LoadViewState();
}
