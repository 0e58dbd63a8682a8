#pragma once

// Commands of the main window whose work belongs to the graphs and analysis export;
// this base does nothing.
class GraphActions
{
public:
    virtual ~GraphActions() = default;

    virtual void exportResults() {}
    virtual void pvAnalyse() {}
    virtual void copy() {}
    virtual void selectAll() {}
    virtual void drawGraph() {}
    virtual void showTable() {}
};
