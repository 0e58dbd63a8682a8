/*
 * Shows the numbered results table in a Qt view whose model supplies only the shape and titles.
 * Cell contents bypass data(): the delegate collects the mark-up lines of a row while painting and
 * passes them to the cell renderer. The title header uses the same renderer with row 0. After the
 * table is renumbered, reload() must run, because the model keeps its own copy of the row count.
 */
#include "results/table/ResultsGrid.h"

#include "common/LangText.h"
#include "results/render/CellCanvas.h"
#include "results/render/ResultCellRenderer.h"
#include "results/table/ResultsTable.h"

#include <QItemSelectionModel>
#include <QPainter>

ResultsGridModel::ResultsGridModel(const ResultsTable &table, QObject *parent)
    : QAbstractTableModel(parent), m_table(table)
{
}

int ResultsGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ResultsGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ResultsGridModel::data(const QModelIndex &, int) const
{
    return QVariant();
}

QVariant ResultsGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return section == 0 ? LangText("No_3") : LangText("Results_10");
}

void ResultsGridModel::reload()
{
    beginResetModel();
    // The count changes only between the reset calls, so the view never sees it move unannounced.
    // With no numbered items it is 1, matching the single zero-height row of ComputeGridLayout().
    m_rows = std::max(1, m_table.NumberedItems > 0 ? m_table.TableRowCount : 0);
    endResetModel();
}

// The level is held by reference, so each paint uses its current value; the caller's variable must
// outlive the delegate.
ResultCellDelegate::ResultCellDelegate(const ResultsTable &table, const int &level, QTableView *view)
    : QStyledItemDelegate(view), m_table(table), m_level(level), m_view(view)
{
}

void ResultCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    try {
        painter->fillRect(option.rect, Qt::white);
        CellRenderRequest request;
        request.target = CellTarget::Tabela;
        request.column = index.column();
        request.row = index.row() + 1;
        request.rect = option.rect;
        request.cellHeight = option.rect.height();
        request.level = m_level;
        // A selected cell is marked only while the view has focus. The selection model is tested
        // first because a view without a model has none.
        request.selected = m_view->hasFocus() && m_view->selectionModel()
                           && m_view->selectionModel()->isSelected(index);
        request.tableRowCount = m_table.TableRowCount;
        request.rowLines = m_table.CollectTableRow(request.row, m_level);
        CellCanvas canvas(painter, nullptr);
        DrawResultCell(request, canvas);
    } catch (const std::exception &) {
        // A cell that cannot be drawn stays blank; painting goes on.
    }
}

ResultsTitleHeader::ResultsTitleHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
}

void ResultsTitleHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    try {
        // Restoring the painter before the renderer runs keeps the line pen out of the title's
        // drawing.
        painter->save();
        painter->fillRect(rect, palette().button());
        painter->setPen(palette().color(QPalette::Mid));
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->restore();
        CellRenderRequest request;
        request.target = CellTarget::Tabela;
        request.column = logicalIndex;
        request.row = 0;
        request.rect = rect;
        request.cellHeight = rect.height();
        CellCanvas canvas(painter, nullptr);
        DrawResultCell(request, canvas);
    } catch (const std::exception &) {
        // A title that cannot be drawn stays blank.
    }
}
