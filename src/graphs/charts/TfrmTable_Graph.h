#pragma once

#include <QDialog>
#include <QPointer>

class QTableWidget;
class TfrmGraph_URt;
struct TGraphData;
struct TStructItemData;

// The measurement table window: a recording read at twelve fixed times.
// Lives for the run; each fill rewrites rows 1 to 12.
class TfrmTable_Graph : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTable_Graph(QWidget *parent = nullptr);

    // The R(t) graph window that keeps the resistance unit the fill chooses.
    void setGraphWindow(TfrmGraph_URt *graphWindow);

    void FillGraphTable(const TStructItemData &item);
    void FillGraphTable(const TGraphData &graph);

    QTableWidget *sgTable_Graph() const { return m_grid; }
    QString cellText(int row, int column) const;

    void tmTablePrintClick();

private:
    QTableWidget *m_grid;
    QPointer<TfrmGraph_URt> m_graphWindow;
};
