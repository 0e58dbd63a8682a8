#pragma once

#include "common/results/GraphData.h"
#include "graphs/charts/SolarCharts.h"

#include <QDialog>

#include <array>

class QChart;
class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QLabel;
class QLineSeries;
class QStatusBar;
class PointerChartView;
struct TStructItemData;

// The PV graph window: the I-U and the P-U chart of a PV curve, each with a measured
// and an STC curve, a cursor that follows the mouse from point to point and the values
// of the point under it. Lives for the run.
class TfrmGraph_SOLAR : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGraph_SOLAR(QWidget *parent = nullptr);

    void DrawSolarGraphs(const TStructItemData &item);
    void DrawSolarGraphs(const TGraphData_Solar &curve);

    // One chart with its series, status bar, corruption labels and cursor.
    struct ChartPane
    {
        SolarChartKind kind;
        QChart *chart = nullptr;
        PointerChartView *view = nullptr;
        QLineSeries *stc = nullptr;       // series index 0
        QLineSeries *measured = nullptr;  // series index 1
        QLabel *measuredCorrupt = nullptr;
        QLabel *stcCorrupt = nullptr;
        QStatusBar *statusBar = nullptr;
        std::array<QLabel *, 5> panels{};
        QGraphicsLineItem *cursorLine = nullptr;
        QGraphicsEllipseItem *cursorMark = nullptr;
        bool stcMark = false;
    };
    const ChartPane &paneIU() const { return m_iu; }
    const ChartPane &panePU() const { return m_pu; }

    // The mouse at a position of the chart (scene coordinates), as the chart's handler takes it.
    void chartMouseMove(SolarChartKind kind, QPointF scenePosition);

    int CursorX = -1;
    int CursorY = -1;
    int MarkX = -1;
    int MarkY = -1;

    void gmGraphPrintIUClick();
    void gmGraphPrintPUClick();
    void gmViewRefreshClick();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildPane(ChartPane &pane, const QString &valueName, const QString &unit, const QString &titleName);
    void applyPane(ChartPane &pane, const SolarChart &content);
    void resetStatus(ChartPane &pane);
    void eraseCursor(ChartPane &pane);
    void moveCursor(ChartPane &pane, int n);
    void placeCorruptionLabels(ChartPane &pane);
    void print(ChartPane &pane);
    ChartPane &pane(SolarChartKind kind) { return kind == SolarChartKind::IU ? m_iu : m_pu; }

    ChartPane m_iu{SolarChartKind::IU};
    ChartPane m_pu{SolarChartKind::PU};
    TGraphData_Solar m_curve;
};
