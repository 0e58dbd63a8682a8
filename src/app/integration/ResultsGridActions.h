#pragma once

#include "app/commands/GraphActions.h"

#include <QPointer>

class ResultsView;
class TfrmExport;
class TfrmMainForm;
class QWidget;

// Edit > Copy and Select All on the active document's results grid. Copy collects the
// selected cells as text in the main window's clipboard buffer and puts it on the
// clipboard. File > Export and PV Analyse write the results as text files. Draw Graph
// and Show Table show the focused item's graph windows.
class ResultsGridActions : public GraphActions
{
public:
    explicit ResultsGridActions(TfrmMainForm &mainForm) : m_main(mainForm) {}

    void copy() override;
    void selectAll() override;
    void exportResults() override;
    void pvAnalyse() override;
    void drawGraph() override;
    void showTable() override;

    // The Export Format dialog, created once for the whole run.
    TfrmExport *createExportDialog(QWidget *parent);

private:
    ResultsView *activeResultsView() const;

    TfrmMainForm &m_main;
    QPointer<TfrmExport> m_exportDialog;
};
