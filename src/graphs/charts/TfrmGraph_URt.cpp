/*
 * Draws resistance and voltage over time in one chart and shows the values of the point nearest to
 * the mouse. A drawing call stores the recording and its range choice, has the chart content built
 * from them and applies it to axes, series, labels and status panels. The view commands repeat
 * that path with the stored recording. The unaltered points are kept beside the plotted series,
 * and both must have the same order, because the index found on screen picks the value to display.
 */
#include "graphs/charts/TfrmGraph_URt.h"

#include "common/LangText.h"
#include "common/StructItem.h"
#include "graphs/charts/ChartAxes.h"
#include "graphs/charts/ChartPrinting.h"
#include "graphs/charts/PointerChartView.h"
#include "graphs/charts/SolarCharts.h"
#include "graphs/data/GraphValueText.h"

#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>

#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

const QColor &ResistanceColour = GreenCurveColour;
const QColor &VoltageColour = BlueCurveColour;
// The wanted distance between two time labels; placeTimeLabels converts it into axis units.
constexpr int LabelSpacingPixels = 70;

}

// Builds the window with placeholder axis ranges; real ones arrive with the first drawing. The
// chart, both series and the time axis are made in the initialiser list, so the body can connect
// them right away.
TfrmGraph_URt::TfrmGraph_URt(QWidget *parent)
    : QDialog(parent)
    , m_chart(new QChart)
    , m_series1(ChartAxes::lineSeries(LangText(QStringLiteral("LeftAxis_15")), ResistanceColour))
    , m_series2(ChartAxes::lineSeries(LangText(QStringLiteral("Funct_VOLTAGE")), VoltageColour))
    , m_timeAxis(new QCategoryAxis)
{
    setObjectName(QStringLiteral("frmGraph_URt"));
    setWindowTitle(LangText(QStringLiteral("frmGraphURtCapt_25")));
    resize(800, 560);

    auto *menuBar = new QMenuBar(this);
    QMenu *graphMenu = menuBar->addMenu(LangText(QStringLiteral("gmGraphURt_15")));
    graphMenu->addAction(LangText(QStringLiteral("gmGraphPrint_15")), this, &TfrmGraph_URt::gmGraphPrintClick);
    graphMenu->addAction(LangText(QStringLiteral("gmGraphClose_15")), this, &QDialog::close);
    QMenu *viewMenu = menuBar->addMenu(LangText(QStringLiteral("gmView_15")));
    viewMenu->addAction(LangText(QStringLiteral("gmViewAutoRange_15")), this, &TfrmGraph_URt::gmViewAutoRangeClick);
    viewMenu->addAction(LangText(QStringLiteral("gmViewRestRange_15")), this, &TfrmGraph_URt::gmViewRestRangeClick);
    viewMenu->addSeparator();
    viewMenu->addAction(LangText(QStringLiteral("gmViewRefresh_15")), this, &TfrmGraph_URt::gmViewRefreshClick);

    ChartAxes::styleChart(*m_chart);
    m_chart->setTitle(LangText(QStringLiteral("ChartURtTitle_25")));
    m_chart->addSeries(m_series1);
    m_chart->addSeries(m_series2);
    // The time axis is added before the series are attached to it, since a series can be attached
    // only to an axis of its own chart. Both curves share it.
    m_chart->addAxis(m_timeAxis, Qt::AlignBottom);
    m_series1->attachAxis(m_timeAxis);
    m_series2->attachAxis(m_timeAxis);
    m_timeAxis->setTitleText(LangText(QStringLiteral("BootmAxis_15")));
    m_timeAxis->setGridLineVisible(false);
    QAbstractAxis *left = ChartAxes::setValueAxis(*m_chart, Qt::AlignLeft, {}, m_series1);
    ChartAxes::setDottedGrid(left);
    left->setTitleBrush(ResistanceColour);
    QAbstractAxis *right = ChartAxes::setValueAxis(*m_chart, Qt::AlignRight, {}, m_series2);
    ChartAxes::setTitle(right, LangText(QStringLiteral("Funct_VOLTAGE")), VoltageColour);
    right->setGridLineVisible(false);

    // The labels of the time axis are thinned to the width of the plot.
    connect(m_chart, &QChart::plotAreaChanged, this, [this] { placeTimeLabels(false); });
    auto *view = new PointerChartView(m_chart, this);
    m_view = view;
    connect(view, &PointerChartView::pointerMoved, this, [this](QPointF at) { showReadout(at); });

    auto *status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    const int widths[] = {100, 150, 150, 200};
    // The first three panels have minimum widths; the last one stretches over the rest of the bar.
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new QLabel(status);
        m_panels[i]->setMinimumWidth(widths[i]);
        status->addWidget(m_panels[i], i == 3 ? 1 : 0);
    }
    m_panels[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(m_view, 1);
    layout->addWidget(status);
}

// Points reach this window already in the scaled unit, so the prefix must change together with
// them: 5000000 ohms with a factor of 0.000001 are drawn as 5 and read out with "M".
void TfrmGraph_URt::setScale(const ResistanceScale &scale)
{
    ScaleFactor = scale.factor;
    ScalePrefix = scale.prefix;
}

// Panels are numbered 0 to 3, as filled by the constructor.
QString TfrmGraph_URt::statusText(int panel) const
{
    return m_panels.at(panel)->text();
}

void TfrmGraph_URt::DrawInsulationGraph(const TStructItemData &item, bool autoRange)
{
    DrawInsulationGraph(item.GraphData, autoRange);
}

// Keeps a copy of the recording and the range choice for the view commands, and marks the window
// as drawn, which they and the readout check first.
void TfrmGraph_URt::DrawInsulationGraph(const TGraphData &graph, bool autoRange)
{
    m_graph = graph;
    m_autoRange = autoRange;
    m_drawn = true;
    apply(BuildInsulationChart(graph, autoRange));
}

void TfrmGraph_URt::apply(const InsulationChart &content)
{
    setScale(content.scale);

    // The axes first: what a logarithmic axis cannot place is drawn at its minimum.
    QAbstractAxis *left = ChartAxes::setValueAxis(*m_chart, Qt::AlignLeft, content.left, m_series1);
    left->setTitleText(content.leftTitle);
    m_timeAxis->setRange(content.bottom.min, content.bottom.max);

    // The right axis is logarithmic if the look says so. If the look leaves it open, or there is
    // no look, the axis keeps its present kind; a missing axis counts as linear.
    ChartAxisRange rightRange = content.right;
    QAbstractAxis *right = m_chart->axes(Qt::Vertical, m_series2).value(0);
    if (content.look) {
        rightRange.logarithmic = content.look->rightLogarithmic.value_or(
            right && right->type() == QAbstractAxis::AxisTypeLogValue);
        // Only the first title line changes: "A" over "B" becomes the new text over "B". Splitting
        // an empty title still gives one entry, so title[0] exists.
        QStringList title = m_chart->title().split(QLatin1Char('\n'));
        title[0] = LangText(content.look->titleKey);
        m_chart->setTitle(title.join(QLatin1Char('\n')));
        m_series2->setVisible(content.look->voltageSeries);
        m_chart->legend()->setVisible(content.look->voltageSeries);
    } else {
        rightRange.logarithmic = right && right->type() == QAbstractAxis::AxisTypeLogValue;
    }
    // From here on the returned axis counts; the one fetched above served to find the present
    // kind. Visibility is therefore set on this one.
    right = ChartAxes::setValueAxis(*m_chart, Qt::AlignRight, rightRange, m_series2);
    if (content.look)
        right->setVisible(content.look->voltageSeries);

    QList<QPointF> resistance;
    resistance.reserve(content.resistance.size());
    for (const ChartPoint &point : content.resistance)
        resistance.append({point.x, point.y});
    // The series gets values the left axis can show, while content.resistance keeps the original
    // ones for the labels and the readout.
    m_series1->replace(ChartAxes::placeableOnAxis(std::move(resistance), left));
    // Red points carry a visible red marker: a line series draws no point otherwise.
    // Set in one call: each single change would lay out the whole series again.
    const QHash<QXYSeries::PointConfiguration, QVariant> redPoint{
        {QXYSeries::PointConfiguration::Color, OverRangeColour},
        {QXYSeries::PointConfiguration::Visibility, true},
        {QXYSeries::PointConfiguration::Size, 5.0}};
    QHash<int, QHash<QXYSeries::PointConfiguration, QVariant>> redPoints;
    // The index in the content is used as the index in the series, so the plotted points must keep
    // number and order.
    for (int i = 0; i < content.resistance.size(); ++i)
        if (content.resistance[i].red)
            redPoints.insert(i, redPoint);
    // This replaces the whole configuration, so red markers of an earlier drawing vanish even when
    // the new one has none.
    m_series1->setPointsConfiguration(redPoints);
    m_voltage = content.voltage;
    m_series2->replace(ChartAxes::placeableOnAxis(content.voltage, right));

    // The points must be stored before the labels are set from them. The labels are forced here,
    // because new points need new labels even at an unchanged width.
    m_labelledPoints = content.resistance;
    placeTimeLabels(true);

    // A status entry without a value leaves its panel's text as it was.
    for (int i = 0; i < 4; ++i)
        if (content.status[i])
            m_panels[i]->setText(*content.status[i]);
}

// Turns the pixel distance into axis units: a span of 600 on a plot 700 wide gives 600 * 70 / 700
// = 60 between labels. A span of 0 gives a distance of 0.
void TfrmGraph_URt::placeTimeLabels(bool always)
{
    // The lower bound of 1 avoids a division by zero while the plot has no width yet.
    const double plotWidth = std::max<qreal>(1, m_chart->plotArea().width());
    // New labels change the layout a little; only a new width calls for new labels.
    if (!always && std::abs(plotWidth - m_labelledWidth) < 8)
        return;
    // The width is stored before the labels are set, so that a plot change they cause is compared
    // with the new width. After labelling at 700, a change to 705 is ignored and one to 710 is
    // not.
    m_labelledWidth = plotWidth;
    const double span = m_timeAxis->max() - m_timeAxis->min();
    ChartAxes::setPointLabels(*m_timeAxis, m_labelledPoints, span > 0 ? span * LabelSpacingPixels / plotWidth : 0);
}

// Does nothing before the first drawing or with an empty curve. When no point is found, the panels
// keep their last texts.
void TfrmGraph_URt::showReadout(QPointF mouse)
{
    if (!m_drawn || m_series1->count() == 0)
        return;
    const QPointF value = m_chart->mapToValue(mouse, m_series1);
    const QList<QPointF> points = m_series1->points();
    // The huge value limits let a mouse at any finite height pass, so only the time axis bounds
    // the search. Height still decides between points at the same time distance. With an STC count
    // of 0, a curve of a single point gives no result.
    const CursorSearch search = NearestCurvePoint(points, 0, {m_timeAxis->min(), m_timeAxis->max(),
                                                              -std::numeric_limits<double>::max(),
                                                              std::numeric_limits<double>::max()},
                                                  value);
    if (search.index < 0 || search.index >= m_labelledPoints.size())
        return;
    // The readout gives the drawing's values, also where the axis shows a point elsewhere.
    const ChartPoint &point = m_labelledPoints.at(search.index);
    m_panels[0]->setText(QStringLiteral(" T: ") + ElapsedClockText(point.x));
    m_panels[1]->setText(QStringLiteral(" R: ") + GeneralNumberText(point.y, 4) + QLatin1Char(' ') + ScalePrefix
                         + QStringLiteral("Ohm"));
    // The voltage is shown only while its curve is visible and has a point at this index;
    // otherwise the panel is left alone.
    if (m_series2->isVisible() && search.index < m_voltage.size())
        m_panels[2]->setText(QStringLiteral(" U: ") + GeneralNumberText(m_voltage.at(search.index).y(), 4)
                             + QStringLiteral(" V"));
}

// Prints the live chart with its present ranges, then has the view repainted.
void TfrmGraph_URt::gmGraphPrintClick()
{
    ChartPrinting::printLandscape(this, windowTitle(), [this](QPainter &painter, const QRect &page) {
        ChartPrinting::paintChart(*m_chart, painter, page);
    });
    m_view->update();
}

// Redraws with automatic range. The choice is stored by the drawing call, so a later refresh keeps
// it. Before the first drawing there is nothing to repeat.
void TfrmGraph_URt::gmViewAutoRangeClick()
{
    if (m_drawn)
        DrawInsulationGraph(TGraphData(m_graph), true);
}

void TfrmGraph_URt::gmViewRestRangeClick()
{
    if (m_drawn)
        DrawInsulationGraph(TGraphData(m_graph), false);
}

// Repeats the last drawing with the range choice that was used for it.
void TfrmGraph_URt::gmViewRefreshClick()
{
    if (m_drawn)
        DrawInsulationGraph(TGraphData(m_graph), m_autoRange);
}
