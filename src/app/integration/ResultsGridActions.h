#pragma once

#include "app/commands/GraphActions.h"

class ResultsView;
class TfrmMainForm;

// Edit > Copy and Select All on the active document's results grid. Copy collects the
// selected cells as text in the main window's clipboard buffer and puts it on the
// clipboard. The graph and export commands are not offered yet.
class ResultsGridActions : public GraphActions
{
public:
    explicit ResultsGridActions(TfrmMainForm &mainForm) : m_main(mainForm) {}

    void copy() override;
    void selectAll() override;

private:
    ResultsView *activeResultsView() const;

    TfrmMainForm &m_main;
};
