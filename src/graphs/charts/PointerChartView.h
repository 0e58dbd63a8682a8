#pragma once

#include <QtCharts/QChartView>

// A chart view that reports the mouse position (in scene coordinates) as it moves.
class PointerChartView : public QChartView
{
    Q_OBJECT
public:
    PointerChartView(QChart *chart, QWidget *parent);

signals:
    void pointerMoved(QPointF scenePosition);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
};
