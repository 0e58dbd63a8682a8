/*
 * Draws and edits a table whose cell texts carry tags and several lines. The raw text stays in the
 * table items; ParseTaggedCell turns it into lines when a cell is painted and again when it is
 * measured, so both must use the same font and paddings. Editing and mouse presses are passed on
 * as signals with the column first, while Qt's own calls take the row first. After texts change,
 * fitToTexts has to run before fittedHeight for the height to match them.
 */
#include "reports/protocols/TStringGridAll.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int CellPadding = 2;   // above the first and below the last line of a cell

bool IsFixed(const TStringGridAll *grid, int column, int row)
{
    return row < grid->FixedRows || column < grid->FixedCols;
}

// Shared by paint and fitToTexts, so bold cells are measured with the font they are drawn in.
QFont CellFont(const QFont &base, const TaggedCell &cell)
{
    QFont font = base;
    if (cell.bold)
        font.setBold(true);
    return font;
}

class TaggedCellDelegate : public QStyledItemDelegate
{
public:
    explicit TaggedCellDelegate(TStringGridAll *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool fixed = IsFixed(m_grid, index.column(), index.row());
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette &palette = option.palette;
        painter->save();
        // Fixed cells keep the button shade even when selected.
        painter->fillRect(option.rect, selected && !fixed ? palette.highlight()
                                       : fixed            ? palette.button()
                                                          : palette.base());
        const QColor base = selected && !fixed ? palette.highlightedText().color() : palette.text().color();
        const TaggedCell cell = ParseTaggedCell(index.data().toString());
        painter->setFont(CellFont(option.font, cell));
        const QFontMetrics metrics(painter->font());
        const int lineHeight = metrics.height();
        const QRect r = option.rect;
        // A text wider than its cell is cut at the cell's edge instead of running into the
        // neighbour.
        painter->setClipRect(r);
        for (int i = 0; i < cell.lines.size(); ++i) {
            const TaggedLine &line = cell.lines[i];
            // A line's own "A" tag wins over the grid's Alignment.
            const TSAlign alignment = line.alignment.value_or(m_grid->Alignment);
            const int width = metrics.horizontalAdvance(line.text);
            // In a cell 100 wide, a text 40 wide starts at 2 when left aligned, 31 when centred
            // and 58 when right aligned.
            int x = r.left() + 2;
            if (alignment == alsCenter)
                x = r.left() + (r.width() - width) / 2 + 1;
            else if (alignment == alsRight)
                x = r.left() + r.width() - width - 2;
            QColor colour = line.colour.value_or(base);
            // The warning comes last, so red overrides both a "C" tag and the highlight colour.
            if (line.warning)
                colour = Qt::red;
            painter->setPen(colour);
            // With a point, drawText places the baseline there, so the ascent is added to the top
            // of each line.
            painter->drawText(QPoint(x, r.top() + CellPadding + i * lineHeight + metrics.ascent()), line.text);
        }
        painter->restore();
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            const int column = index.column(), row = index.row();
            TStringGridAll *grid = m_grid;
            emit grid->editorOpened();
            // The textEdited signal follows typing only, not setText, so filling the editor with
            // the cell's text reports no edit. Column and row are captured by value and stay those
            // the editor was opened on.
            QObject::connect(line, &QLineEdit::textEdited, grid, [grid, column, row](const QString &text) {
                emit grid->cellEdited(column, row, text);
            });
        }
        return editor;
    }

private:
    TStringGridAll *m_grid;
};

}

// Starts with one data row below the fixed rows. FixedRows is set before the body runs because
// setCellText needs it to choose the flags of the items it creates.
TStringGridAll::TStringGridAll(int columns, int fixedRows, QWidget *parent)
    : QTableWidget(fixedRows + 1, columns, parent), FixedRows(fixedRows)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(40);
    verticalHeader()->setMinimumSectionSize(8);
    verticalHeader()->setDefaultSectionSize(18);
    setItemDelegate(new TaggedCellDelegate(this));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columns; ++column)
            setCellText(column, row, QString());
}

QString TStringGridAll::cellText(int column, int row) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

void TStringGridAll::setCellText(int column, int row, const QString &text)
{
    QTableWidgetItem *cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        // Leaving out the editable and selectable flags is what keeps fixed cells from being
        // edited. The flags are set only when the item is created, so a later change of FixedRows
        // or FixedCols does not reach existing items.
        if (IsFixed(this, column, row))
            cell->setFlags(Qt::ItemIsEnabled);
        setItem(row, column, cell);
    }
    cell->setText(text);
    // Screen readers read what the cell shows, not its hidden tags.
    cell->setData(Qt::AccessibleTextRole, VisibleCellText(text));
}

void TStringGridAll::setRowCountKeepingFixed(int rows)
{
    const int old = rowCount();
    setRowCount(std::max(rows, FixedRows));
    // Added rows get items at once, so that their fixed cells have the right flags. When the count
    // shrinks the loop does not run.
    for (int row = old; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column)
            setCellText(column, row, QString());
}

// Two lines in a font 16 high need 2 * 16 + 2 * 2 + 1 = 37 with the grid shown, and a widest line
// of 50 needs a column of 55. Each row and column ends at the largest need of its cells, since
// sizes are only ever raised.
void TStringGridAll::fitToTexts()
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            const TaggedCell cell = ParseTaggedCell(cellText(column, row));
            const QFontMetrics metrics(CellFont(font(), cell));
            int widest = 0;
            for (const TaggedLine &line : cell.lines)
                widest = std::max(widest, metrics.horizontalAdvance(line.text));
            // Lines start 2 below the cell's top and keep as much below the
            // last one; the grid line takes the row's last pixel.
            const int height = metrics.height() * int(std::max<qsizetype>(1, cell.lines.size())) + 2 * CellPadding
                               + (showGrid() ? 1 : 0);
            if (rowHeight(row) < height)
                setRowHeight(row, height);
            if (columnWidth(column) < widest + 5)
                setColumnWidth(column, widest + 5);
        }
    }
}

// Three rows of 18 give 5 + 3 * 19 = 62. When the columns are wider than the viewport, one default
// row height plus 1 is added for the horizontal scroll bar, which makes 81.
int TStringGridAll::fittedHeight() const
{
    int height = 5;
    for (int row = 0; row < rowCount(); ++row)
        height += rowHeight(row) + 1;
    int columnsWidth = 0;
    for (int column = 0; column < columnCount(); ++column)
        columnsWidth += columnWidth(column);
    if (columnsWidth > viewport()->width())
        height += verticalHeader()->defaultSectionSize() + 1;
    return height;
}

void TStringGridAll::mousePressEvent(QMouseEvent *event)
{
    // The cell is looked up before the base class handles the press, so the signal names the cell
    // that was under the pointer. The signal goes out afterwards, when the base class has done its
    // own handling.
    const QModelIndex index = indexAt(event->position().toPoint());
    const int column = index.isValid() ? index.column() : -1;
    const int row = index.isValid() ? index.row() : -1;
    QTableWidget::mousePressEvent(event);
    emit cellPressed(column, row, event->button());
}
