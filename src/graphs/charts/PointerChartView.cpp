/*
 * Lets the chart view handle each mouse move, then signals its scene position.
 */
#include "graphs/charts/PointerChartView.h"

#include <QMouseEvent>

PointerChartView::PointerChartView(QChart *chart, QWidget *parent) : QChartView(chart, parent)
{
    // Without tracking, moves arrive only while a button is held.
    setMouseTracking(true);
    setRenderHint(QPainter::Antialiasing, true);
    setRubberBand(QChartView::RectangleRubberBand);
}

void PointerChartView::mouseMoveEvent(QMouseEvent *event)
{
    QChartView::mouseMoveEvent(event);
    emit pointerMoved(mapToScene(event->position().toPoint()));
}
