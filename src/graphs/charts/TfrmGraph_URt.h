#pragma once

#include "common/results/GraphData.h"
#include "graphs/charts/InsulationChart.h"

#include <QDialog>

#include <array>

class QAction;
class QCategoryAxis;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QMenu;
struct TStructItemData;

// The R(t) graph window: resistance over elapsed time of a recorded insulation
// measurement, with the test voltage for step-voltage recordings. Lives for the run.
class TfrmGraph_URt : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGraph_URt(QWidget *parent = nullptr);

    // Draws the item's recording (its GraphData); autoRange narrows the resistance axis.
    void DrawInsulationGraph(const TStructItemData &item, bool autoRange);
    void DrawInsulationGraph(const TGraphData &graph, bool autoRange);

    // The resistance display unit, shared with the measurement table.
    double ScaleFactor = 1;
    QString ScalePrefix;
    void setScale(const ResistanceScale &scale);

    QChart *chart() const { return m_chart; }
    QChartView *chartView() const { return m_view; }
    QLineSeries *resistanceSeries() const { return m_series1; }
    QLineSeries *voltageSeries() const { return m_series2; }
    QString statusText(int panel) const;

    void gmGraphPrintClick();
    void gmViewAutoRangeClick();
    void gmViewRestRangeClick();
    void gmViewRefreshClick();

private:
    void apply(const InsulationChart &content);
    void showReadout(QPointF mouse);
    void placeTimeLabels(bool always);

    QChart *m_chart;
    QChartView *m_view;
    QLineSeries *m_series1;
    QLineSeries *m_series2;
    QCategoryAxis *m_timeAxis;
    std::array<QLabel *, 4> m_panels{};
    QList<ChartPoint> m_labelledPoints;   // the resistance curve as drawn, before axis placement
    QList<QPointF> m_voltage;             // the voltage curve likewise
    double m_labelledWidth = 0;
    TGraphData m_graph;      // the recording last drawn, for Refresh and the range commands
    bool m_autoRange = false;
    bool m_drawn = false;
};
