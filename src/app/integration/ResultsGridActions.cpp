#include "app/integration/ResultsGridActions.h"

#include "app/MainForm.h"
#include "common/ClipboardBuffer.h"
#include "document/ChildForm.h"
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
    buffer.ClearBuffer();
    buffer.AppendText(text);
    buffer.PutOnClipboard();
}

void ResultsGridActions::selectAll()
{
    if (ResultsView *view = activeResultsView())
        view->selectAll();
}
