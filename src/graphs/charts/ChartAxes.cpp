#include "graphs/charts/ChartAxes.h"

#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>

#include <QGraphicsLayout>
#include <QLinearGradient>
#include <QPen>
#include <QSet>

#include <cmath>

namespace ChartAxes {

QAbstractAxis *setValueAxis(QChart &chart, Qt::Alignment alignment, const ChartAxisRange &range,
                            QAbstractSeries *series)
{
    QAbstractAxis *axis = nullptr;
    const QList<QAbstractAxis *> present = chart.axes(alignment == Qt::AlignLeft || alignment == Qt::AlignRight
                                                          ? Qt::Vertical
                                                          : Qt::Horizontal);
    for (QAbstractAxis *candidate : present)
        if (candidate->alignment() == alignment)
            axis = candidate;
    const bool wantLog = range.logarithmic;
    const bool isLog = axis && axis->type() == QAbstractAxis::AxisTypeLogValue;
    if (axis && wantLog != isLog) {
        QAbstractAxis *replacement = wantLog ? static_cast<QAbstractAxis *>(new QLogValueAxis)
                                             : static_cast<QAbstractAxis *>(new QValueAxis);
        replacement->setTitleText(axis->titleText());
        replacement->setTitleBrush(axis->titleBrush());
        replacement->setGridLineVisible(axis->isGridLineVisible());
        replacement->setGridLinePen(axis->gridLinePen());
        replacement->setVisible(axis->isVisible());
        // The chart deletes a removed axis' drawing later, from the event loop that was
        // running when it was removed; a window drawn and then shown modally never gets back
        // to that loop while it is open. Hidden first, the old axis shows nothing meanwhile.
        axis->setVisible(false);
        chart.removeAxis(axis);
        delete axis;
        axis = replacement;
        chart.addAxis(axis, alignment);
        if (series)
            series->attachAxis(axis);
        // Laid out at once: a chart drawn while its window is hidden does not always lay out
        // a new axis when the window is shown again, and the axis shows no labels.
        if (QGraphicsLayout *layout = chart.layout())
            layout->activate();
    } else if (!axis) {
        axis = wantLog ? static_cast<QAbstractAxis *>(new QLogValueAxis) : static_cast<QAbstractAxis *>(new QValueAxis);
        chart.addAxis(axis, alignment);
        if (series)
            series->attachAxis(axis);
    }
    double min = range.min;
    double max = std::isfinite(range.max) ? range.max : 0;
    if (wantLog) {
        if (max <= 0)
            max = 1;
        if (!(min > 0) || min >= max)
            min = max / 1000;
    }
    axis->setRange(std::isfinite(min) ? min : 0, max);
    if (auto *log = qobject_cast<QLogValueAxis *>(axis))
        log->setLabelFormat(QStringLiteral("%g"));
    else if (auto *linear = qobject_cast<QValueAxis *>(axis))
        linear->setLabelFormat(QStringLiteral("%g"));
    return axis;
}

QList<QPointF> placeableOnAxis(QList<QPointF> points, const QAbstractAxis *valueAxis)
{
    const auto *log = qobject_cast<const QLogValueAxis *>(valueAxis);
    if (!log)
        return points;
    for (QPointF &point : points)
        if (!(point.y() > 0))
            point.setY(log->min());
    return points;
}

void setTitle(QAbstractAxis *axis, const QString &title, const QColor &colour)
{
    axis->setTitleText(title);
    if (colour.isValid())
        axis->setTitleBrush(colour);
}

void setDottedGrid(QAbstractAxis *axis)
{
    QPen grid(QColor(192, 192, 192));
    grid.setStyle(Qt::DashDotDotLine);
    axis->setGridLinePen(grid);
    axis->setGridLineVisible(true);
}

QLineSeries *lineSeries(const QString &name, const QColor &colour)
{
    auto *series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidth(2);
    series->setPen(pen);
    return series;
}

void styleChart(QChart &chart)
{
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(255, 255, 240));
    gradient.setColorAt(1, QColor(255, 255, 242));
    chart.setBackgroundBrush(gradient);
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.legend()->hide();
}

void setPointLabels(QCategoryAxis &axis, const QList<ChartPoint> &points, double minSpacing)
{
    for (const QString &label : axis.categoriesLabels())
        axis.remove(label);
    axis.setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // However the axis is scaled, no more labels than a wide window could show.
    constexpr int MaxLabels = 64;
    QSet<QString> placed;
    double last = 0;
    for (const ChartPoint &point : points) {
        if (placed.size() >= MaxLabels)
            break;
        if (point.label.isEmpty() || !std::isfinite(point.x))
            continue;
        if (!placed.isEmpty() && point.x < last + minSpacing)
            continue;
        // Category labels must differ: a repeated clock text is left out.
        if (placed.contains(point.label))
            continue;
        axis.append(point.label, point.x);
        placed.insert(point.label);
        last = point.x;
    }
}

}
