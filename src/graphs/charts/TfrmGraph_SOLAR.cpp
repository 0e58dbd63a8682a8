/*
 * Shows two charts of one solar curve, one above the other, and lets the mouse read off their
 * points. The constructor builds both panes from the same recipe, and a drawing call stores the
 * curve, converts it and fills the panes. A mouse move is mapped to axis values, matched to a
 * measured point and shown as a line, a circle and status texts. The integer cursor coordinates
 * are shared by both panes, while the drawn items belong to each pane. A pane must be fully built
 * before it can be laid out or filled.
 */
#include "graphs/charts/TfrmGraph_SOLAR.h"

#include "common/LangText.h"
#include "common/StructItem.h"
#include "graphs/charts/ChartAxes.h"
#include "graphs/charts/ChartPrinting.h"
#include "graphs/charts/PointerChartView.h"
#include "platform/FrameFit.h"

#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

const QColor &StcColour = BlueCurveColour;
const QColor &MeasuredColour = GreenCurveColour;
const QColor CursorColour(255, 0, 0);
constexpr int ChartHeight = 385;       // each chart's height where the screen has room
constexpr int SmallestChartHeight = 150;  // where it has not, the charts share what there is
constexpr int PanelWidth = 150;


// The label is a widget laid over the chart view and starts hidden; its first text is replaced
// when a curve is applied.
QLabel *corruptionLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(16);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgb(255,0,0); background: rgb(255,255,242);"));
    label->setText(QStringLiteral("Data Corrupted"));
    label->hide();
    return label;
}

}

TfrmGraph_SOLAR::TfrmGraph_SOLAR(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGraph_SOLAR"));
    const QString graph = LangText(QStringLiteral("gmGraph_15"));
    setWindowTitle(graph);
    setSizeGripEnabled(true);

    auto *menuBar = new QMenuBar(this);
    QMenu *graphMenu = menuBar->addMenu(graph);
    const QString print = LangText(QStringLiteral("gmGraphPrint_15"));
    graphMenu->addAction(print + QStringLiteral(" UI ") + graph, this, &TfrmGraph_SOLAR::gmGraphPrintIUClick);
    graphMenu->addAction(print + QStringLiteral(" PI ") + graph, this, &TfrmGraph_SOLAR::gmGraphPrintPUClick);
    graphMenu->addAction(LangText(QStringLiteral("gmGraphClose_15")), this, &QDialog::close);

    const QString current = LangText(QStringLiteral("Funct_CURRENT"));
    const QString power = LangText(QStringLiteral("Funct_POWER"));
    // The panes must exist before the layout below, which takes their views and status bars. Their
    // kind is already set by the member initialisers.
    buildPane(m_iu, current, QStringLiteral(" [A] "), current);
    buildPane(m_pu, power, QStringLiteral(" [W] "), power);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    for (ChartPane *p : {&m_iu, &m_pu}) {
        layout->addWidget(p->view, 1);
        layout->addWidget(p->statusBar);
    }
    // The width holds five panels of 150 and a margin of 40, 790 in total. The height adds the two
    // status bars and the menu bar to twice the chart height.
    resize(5 * PanelWidth + 40,
           2 * ChartHeight + m_iu.statusBar->sizeHint().height() + m_pu.statusBar->sizeHint().height()
               + menuBar->sizeHint().height());
    // Where the work area is smaller, the charts share the height that is there.
    FrameFit::keepOnScreen(*this);
}

void TfrmGraph_SOLAR::buildPane(ChartPane &p, const QString &valueName, const QString &unit, const QString &titleName)
{
    p.chart = new QChart;
    ChartAxes::styleChart(*p.chart);
    p.chart->setBackgroundRoundness(0);
    QFont titleFont(QStringLiteral("Liberation Sans"));
    titleFont.setPixelSize(13);
    titleFont.setBold(true);
    p.chart->setTitleFont(titleFont);
    p.chart->setTitleBrush(QColor(128, 0, 0));
    p.chart->setTitle(titleName + QStringLiteral(" - ") + LangText(QStringLiteral("Funct_VOLTAGE"))
                      + QStringLiteral("  ( stc + meas )"));

    const bool iu = p.kind == SolarChartKind::IU;
    p.stc = ChartAxes::lineSeries(iu ? QStringLiteral("Current_STC") : QStringLiteral("Power_STC"), StcColour);
    p.measured = ChartAxes::lineSeries(iu ? QStringLiteral("Current_MEAS") : QStringLiteral("Power_MEAS"), MeasuredColour);
    // The STC series goes in first, which gives it index 0 and lets the measured curve be drawn
    // over it.
    p.chart->addSeries(p.stc);
    p.chart->addSeries(p.measured);

    auto *bottom = new QValueAxis;
    bottom->setTitleText(LangText(QStringLiteral("Funct_VOLTAGE")) + QStringLiteral(" [V]"));
    bottom->setGridLineVisible(false);
    // The axis must belong to the chart before a series can be attached to it. Both series hang on
    // this one voltage axis.
    p.chart->addAxis(bottom, Qt::AlignBottom);
    p.stc->attachAxis(bottom);
    p.measured->attachAxis(bottom);
    // The empty range is a placeholder until applyPane sets the real one. The measured series is
    // tied to the left axis and the STC series to the right one.
    QAbstractAxis *left = ChartAxes::setValueAxis(*p.chart, Qt::AlignLeft, {}, p.measured);
    ChartAxes::setTitle(left, valueName + unit + QStringLiteral(" (meas)"), MeasuredColour);
    ChartAxes::setDottedGrid(left);
    QAbstractAxis *right = ChartAxes::setValueAxis(*p.chart, Qt::AlignRight, {}, p.stc);
    ChartAxes::setTitle(right, valueName + unit + QStringLiteral(" (stc)"), StcColour);
    right->setGridLineVisible(false);

    p.view = new PointerChartView(p.chart, this);
    p.view->setMinimumHeight(SmallestChartHeight);
    const SolarChartKind kind = p.kind;
    // The kind is captured by value, and the handler finds the pane again through it.
    connect(p.view, &PointerChartView::pointerMoved, this, [this, kind](QPointF at) { chartMouseMove(kind, at); });
    // The chart's repaint removes the cursor (the items are hidden on every change of the plot).
    connect(p.chart, &QChart::plotAreaChanged, this, [this, &p] { eraseCursor(p); });

    QPen cursorPen(CursorColour);
    cursorPen.setWidth(1);
    // As children of the chart, the cursor items use the same coordinates as plotArea and
    // mapToPosition. The Z value of 10 lifts them above chart parts with a lower one.
    p.cursorLine = new QGraphicsLineItem(p.chart);
    p.cursorLine->setPen(cursorPen);
    p.cursorLine->setZValue(10);
    p.cursorLine->hide();
    // The line keeps its width of 1, because setPen has already copied the pen; the wider pen goes
    // to the circle.
    cursorPen.setWidth(2);
    p.cursorMark = new QGraphicsEllipseItem(p.chart);
    p.cursorMark->setPen(cursorPen);
    p.cursorMark->setZValue(10);
    p.cursorMark->hide();

    p.measuredCorrupt = corruptionLabel(p.view);
    p.stcCorrupt = corruptionLabel(p.view);

    p.statusBar = new QStatusBar(this);
    p.statusBar->setSizeGripEnabled(false);
    // Panel 2 is a spacer that takes what the bar has left, so that panels 3 and 4 sit at
    // its right end. It stretches rather than being sized from the bar's width: a width
    // taken from the bar raises the bar's own minimum and the window grows on every pass.
    for (std::size_t i = 0; i < p.panels.size(); ++i) {
        p.panels[i] = new QLabel(p.statusBar);
        const bool spacer = i == 2;
        if (!spacer)
            p.panels[i]->setFixedWidth(PanelWidth);
        p.statusBar->addWidget(p.panels[i], spacer ? 1 : 0);
    }
    // This needs the five panels made in the loop above.
    resetStatus(p);
}

void TfrmGraph_SOLAR::DrawSolarGraphs(const TStructItemData &item)
{
    DrawSolarGraphs(item.GraphData_Solar);
}

// The curve is kept so that a refresh can draw it again without its source item.
void TfrmGraph_SOLAR::DrawSolarGraphs(const TGraphData_Solar &curve)
{
    m_curve = curve;
    const SolarCharts content = BuildSolarCharts(curve);
    applyPane(m_iu, content.iu);
    applyPane(m_pu, content.pu);
}

// Replaces everything a pane shows. The old cursor goes first, because its position refers to
// points that are about to be replaced.
void TfrmGraph_SOLAR::applyPane(ChartPane &p, const SolarChart &content)
{
    eraseCursor(p);
    p.stc->replace(content.stc);
    p.measured->replace(content.measured);
    p.stcMark = content.stcMark;
    // The left and right axes get the same range, so equal heights mean equal values and the two
    // curves can be compared by eye.
    const ChartAxisRange values{0, content.valueAxisMax, false};
    ChartAxes::setValueAxis(*p.chart, Qt::AlignLeft, values, p.measured);
    ChartAxes::setValueAxis(*p.chart, Qt::AlignRight, values, p.stc);
    ChartAxes::setValueAxis(*p.chart, Qt::AlignBottom, {0, content.voltageAxisMax, false}, p.measured);
    p.measuredCorrupt->setText(content.measuredCorrupt);
    p.measuredCorrupt->setVisible(!content.measuredCorrupt.isEmpty());
    p.stcCorrupt->setText(content.stcCorrupt);
    p.stcCorrupt->setVisible(!content.stcCorrupt.isEmpty());
    // The labels are placed last, as their size depends on the texts just set.
    placeCorruptionLabels(p);
}

// Stacks the two labels from the top left corner of the plot, 8 pixels in and 4 apart. With the
// plot top at 40 and a label height of 20, they sit at 48 and 72. A hidden first label keeps its
// slot, so the second does not move up.
void TfrmGraph_SOLAR::placeCorruptionLabels(ChartPane &p)
{
    const QRectF plot = p.chart->plotArea();
    int y = int(plot.top()) + 8;
    for (QLabel *label : {p.measuredCorrupt, p.stcCorrupt}) {
        label->adjustSize();
        label->move(int(plot.left()) + 8, y);
        y += label->height() + 4;
    }
}

void TfrmGraph_SOLAR::resetStatus(ChartPane &p)
{
    const std::array<QString, 5> texts = SolarStatusReset(p.kind);
    for (std::size_t i = 0; i < texts.size(); ++i)
        p.panels[i]->setText(texts[i]);
}

// An X of -1 means that no cursor is recorded; the Y values keep their old numbers, so X must be
// checked first.
void TfrmGraph_SOLAR::eraseCursor(ChartPane &p)
{
    p.cursorLine->hide();
    p.cursorMark->hide();
    CursorX = -1;
    MarkX = -1;
}

// Expects eraseCursor to have run before: the early returns leave the items and coordinates as
// they are, so without it an old cursor would stay.
void TfrmGraph_SOLAR::moveCursor(ChartPane &p, int n)
{
    if (!p.view->isVisible() || n < 0 || n >= p.measured->count())
        return;
    const QRectF plot = p.chart->plotArea();
    const QPointF line = p.chart->mapToPosition(p.measured->at(n), p.measured);
    // An x of exactly 0 is taken as no valid position, like an infinite or undefined one.
    if (line.x() == 0 || !std::isfinite(line.x()))
        return;
    p.cursorLine->setLine(line.x(), plot.top(), line.x(), plot.bottom());
    p.cursorLine->show();
    CursorX = int(line.x());
    CursorY = int(line.y());
    if (!p.stcMark || n >= p.stc->count())
        return;
    // The circle belongs to the STC point with the same index, which may lie at another voltage
    // than the line. It is left out when that point falls outside the plot.
    const QPointF mark = p.chart->mapToPosition(p.stc->at(n), p.stc);
    if (mark.x() == 0 || !plot.contains(mark))
        return;
    // The rectangle starts 5 to the left and above, which centres the circle of diameter 10 on the
    // point.
    p.cursorMark->setRect(mark.x() - 5, mark.y() - 5, 10, 10);
    p.cursorMark->show();
    MarkX = int(mark.x());
    MarkY = int(mark.y());
}

// The position passes from scene to chart coordinates and then to axis values, since the search
// compares it with curve points. The axes are those of the measured series, so the STC curve plays
// no part in choosing the point.
void TfrmGraph_SOLAR::chartMouseMove(SolarChartKind kind, QPointF scenePosition)
{
    ChartPane &p = pane(kind);
    const QPointF value = p.chart->mapToValue(p.chart->mapFromScene(scenePosition), p.measured);
    const auto *bottom = qobject_cast<QValueAxis *>(p.chart->axes(Qt::Horizontal, p.measured).value(0));
    const auto *left = qobject_cast<QValueAxis *>(p.chart->axes(Qt::Vertical, p.measured).value(0));
    if (!bottom || !left)
        return;
    const AxisBox axes{bottom->min(), bottom->max(), left->min(), left->max()};
    const CursorSearch search = NearestCurvePoint(p.measured->points(), int(p.stc->count()), axes, value);
    // Returning before the erase leaves the cursor and texts untouched.
    if (search.outcome == CursorSearch::Outcome::NoSearch)
        return;
    // Erasing and resetting must come before moveCursor, or they would remove the new cursor
    // again.
    eraseCursor(p);
    resetStatus(p);
    if (search.outcome == CursorSearch::Outcome::OutsideAxes) {
        p.view->update();
        return;
    }
    moveCursor(p, search.index);
    if (search.index < 0)
        return;
    // The STC curve can be shorter or empty, for example when it was found corrupt, so the index
    // is checked before at(). Its values are shown even where no circle is drawn, such as for STC
    // points of zero.
    const bool hasStc = search.index < p.stc->count();
    const std::array<QString, 5> texts = SolarStatusTexts(
        kind, p.measured->at(search.index), hasStc, hasStc ? p.stc->at(search.index) : QPointF());
    for (std::size_t i = 0; i < texts.size(); ++i)
        p.panels[i]->setText(texts[i]);
}

// Showing the window again clears the readings left from the last use.
void TfrmGraph_SOLAR::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    resetStatus(m_iu);
    resetStatus(m_pu);
}

// The labels are not part of the chart's own layout, so they must be moved when the plot changes
// size.
void TfrmGraph_SOLAR::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    for (ChartPane *p : {&m_iu, &m_pu})
        placeCorruptionLabels(*p);
}

// Hands over the pane's live chart, not a copy, and asks the view for a repaint afterwards.
void TfrmGraph_SOLAR::print(ChartPane &p)
{
    ChartPrinting::printLandscape(this, windowTitle(), [&p](QPainter &painter, const QRect &page) {
        ChartPrinting::paintChart(*p.chart, painter, page);
    });
    p.view->update();
}

void TfrmGraph_SOLAR::gmGraphPrintIUClick()
{
    print(m_iu);
}

void TfrmGraph_SOLAR::gmGraphPrintPUClick()
{
    print(m_pu);
}

void TfrmGraph_SOLAR::gmViewRefreshClick()
{
    // The temporary copy keeps the parameter from referring to m_curve while the called method
    // assigns to m_curve.
    DrawSolarGraphs(TGraphData_Solar(m_curve));
}
