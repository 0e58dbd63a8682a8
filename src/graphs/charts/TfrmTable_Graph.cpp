/*
 * Shows a recorded measurement as a fixed grid of texts. The constructor creates every cell once,
 * and each fill only replaces texts below the header row. The texts come from
 * BuildMeasurementTable, which also settles the resistance scale; the fill passes that scale on to
 * the graph window, if one is set, so both windows show the same unit. Printing draws a picture of
 * the whole window scaled to the page.
 */
#include "graphs/charts/TfrmTable_Graph.h"

#include "common/LangText.h"
#include "common/StructItem.h"
#include "graphs/charts/ChartPrinting.h"
#include "graphs/charts/MeasurementTable.h"
#include "graphs/charts/TfrmGraph_URt.h"

#include <QFrame>
#include <QHeaderView>
#include <QMenuBar>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The widths add up to 650, from which the constructor derives the fixed widths of the grid (652)
// and the window (675).
constexpr int ColumnWidths[] = {50, 200, 200, 200};
constexpr int RowHeight = 24;
constexpr int GridRows = 13;

// Enabled is the only flag set, so a cell can be neither selected nor edited but is not drawn
// greyed out either.
QTableWidgetItem *fixedItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

}

// The grid starts without a parent; adding it to the panel's layout below gives it one, and with
// it an owner.
TfrmTable_Graph::TfrmTable_Graph(QWidget *parent) : QDialog(parent), m_grid(new QTableWidget(GridRows, 4))
{
    setObjectName(QStringLiteral("frmTable_Graph"));
    setWindowTitle(LangText(QStringLiteral("frmTableCapt_25")));

    auto *menuBar = new QMenuBar(this);
    QMenu *table = menuBar->addMenu(LangText(QStringLiteral("tmTable_15")));
    table->addAction(LangText(QStringLiteral("gmGraphPrint_15")), this, &TfrmTable_Graph::tmTablePrintClick);
    table->addAction(LangText(QStringLiteral("gmGraphClose_15")), this, &QDialog::close);

    m_grid->setObjectName(QStringLiteral("sgTable_Graph"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setFrameShape(QFrame::NoFrame);
    int width = 0;
    for (int column = 0; column < 4; ++column) {
        m_grid->setColumnWidth(column, ColumnWidths[column]);
        width += ColumnWidths[column];
    }
    // Twelve rows of 24 and row 2 with 22 make 310, so the grid becomes 312 high. The scroll bars
    // are off, so a row beyond that height could not be reached.
    int height = 0;
    for (int row = 0; row < GridRows; ++row) {
        const int rowHeight = row == 2 ? 22 : RowHeight;
        m_grid->setRowHeight(row, rowHeight);
        height += rowHeight;
    }
    const std::array<QString, 4> header = MeasurementTableHeader();
    // Every cell gets an item here, empty or not, because FillGraphTable calls setText on the
    // items without testing for null.
    for (int column = 0; column < 4; ++column) {
        m_grid->setItem(0, column, fixedItem(header[column]));
        for (int row = 1; row < GridRows; ++row)
            m_grid->setItem(row, column, fixedItem(QString()));
    }
    for (int row = 0; row < GridRows; ++row)
        m_grid->item(row, 0)->setBackground(palette().button());
    for (int column = 1; column < 4; ++column)
        m_grid->item(0, column)->setBackground(palette().button());

    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(3);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(3, 3, 3, 3);
    panelLayout->addWidget(m_grid);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(panel);
    m_grid->setFixedSize(width + 2, height + 2);
    setFixedWidth(width + 25);
    setFixedHeight(height + menuBar->sizeHint().height() + 14);
}

void TfrmTable_Graph::setGraphWindow(TfrmGraph_URt *graphWindow)
{
    m_graphWindow = graphWindow;
}

QString TfrmTable_Graph::cellText(int row, int column) const
{
    const QTableWidgetItem *item = m_grid->item(row, column);
    return item ? item->text() : QString();
}

void TfrmTable_Graph::FillGraphTable(const TStructItemData &item)
{
    FillGraphTable(item.GraphData);
}

void TfrmTable_Graph::FillGraphTable(const TGraphData &graph)
{
    const MeasurementTable table = BuildMeasurementTable(graph);
    // The pointer is null until a window is set and again once that window is destroyed; the table
    // is then filled all the same.
    if (m_graphWindow)
        m_graphWindow->setScale(table.scale);
    // Table row r goes to grid row r + 1, under the header, so the table may hold at most twelve
    // rows.
    for (int row = 0; row < int(table.rows.size()); ++row)
        for (int column = 0; column < 4; ++column)
            m_grid->item(row + 1, column)->setText(table.rows[row][column]);
}

void TfrmTable_Graph::tmTablePrintClick()
{
    // The drawing function holds this picture by reference, so it may run only while this method
    // is still active.
    const QPixmap picture = grab();
    ChartPrinting::printLandscape(this, windowTitle(), [&picture](QPainter &painter, const QRect &page) {
        // The smaller of the two ratios decides: a 675 x 350 picture on a 2700 x 1800 page becomes
        // 2700 x 1400, placed at the top left.
        const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
        painter.drawPixmap(QRect(page.topLeft(), size), picture);
    });
}
