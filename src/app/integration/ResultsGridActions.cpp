/*
 * Carries the grid and graph commands from the main window to the code that does the work. Copy
 * and Select All act on the results view of the active document and do nothing without one, while
 * the other commands pass the main window on and leave such checks to the called functions.
 */
#include "app/integration/ResultsGridActions.h"

#include "app/MainForm.h"
#include "app/integration/ExportCommands.h"
#include "app/integration/GraphWindowCommands.h"
#include "common/ClipboardBuffer.h"
#include "document/ChildForm.h"
#include "graphs/export/TfrmExport.h"
#include "results/ResultServices.h"
#include "results/table/ResultsView.h"

ResultsView *ResultsGridActions::activeResultsView() const
{
    TfrmChildForm *window = m_main.ActiveDocument();
    return window ? ResultServices::viewOf(window->document()) : nullptr;
}

void ResultsGridActions::copy()
{
    ResultsView *view = activeResultsView();
    if (!view)
        return;
    const QString text = view->copySelection();
    if (text.isEmpty())
        return; // nothing selected: the clipboard keeps what it holds
    TOdlozisce &buffer = *m_main.clpClipBoard;
    // Clearing first keeps the text of an earlier copy from being put on the clipboard along with
    // the new one.
    buffer.ClearBuffer();
    buffer.AppendText(text);
    buffer.PutOnClipboard();
}

void ResultsGridActions::selectAll()
{
    if (ResultsView *view = activeResultsView())
        view->selectAll();
}

TfrmExport *ResultsGridActions::createExportDialog(QWidget *parent)
{
    // The QPointer turns null when the dialog is destroyed, so a later call makes a new one
    // instead of returning a dangling pointer. The parent counts only in the call that creates the
    // dialog.
    if (!m_exportDialog)
        m_exportDialog = new TfrmExport(parent);
    return m_exportDialog;
}

void ResultsGridActions::exportResults()
{
    ExportCommands::exportResults(m_main, *createExportDialog(&m_main));
}

void ResultsGridActions::pvAnalyse()
{
    ExportCommands::pvAnalyse(m_main);
}

void ResultsGridActions::drawGraph()
{
    GraphWindowCommands::drawGraph(m_main);
}

void ResultsGridActions::showTable()
{
    GraphWindowCommands::showTable(m_main);
}
