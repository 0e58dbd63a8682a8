// The table pages of the PRO report window: the fuse, RCD and lightning-rod
// grids of the page's item, the write-through of typed cells, and copy and
// paste of cell blocks and whole rows.
#include "reports/protocols/Protocols.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/StructTreeItem.h"
#include "document/StructureDocument.h"
#include "reports/protocols/TStringGridAll.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

struct GridDesign
{
    ReportTable table;
    const char *name;
    const char *panel;
};

// The order must match the ReportTable values: buildTablePages looks up panel names with
// kGrids[int(table)] and takes the lightning-rod one from kGrids[2].
constexpr GridDesign kGrids[] = {
    {ReportTable::Fuse, "sgaTableBockMPE_Fuse", "panTableBockMPE_Fuse"},
    {ReportTable::RCD, "sgaTableBockMPE_RCD", "panTableBockMPE_RCD"},
    {ReportTable::LigtnRod, "sgaTableLigtnRod", "panTableLightnRod"},
};

QLabel *PathPanel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

// The selected cells as a rectangle, x for columns and y for rows. Both corners are included, so
// columns 2 to 4 and rows 3 to 5 give 3 by 3. Without a selection the current cell counts as 1 by
// 1; with neither, the result is empty and copy and paste do nothing.
QRect SelectionOf(const TStringGridAll *grid)
{
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    if (!ranges.isEmpty()) {
        const QTableWidgetSelectionRange &r = ranges.first();
        return QRect(QPoint(r.leftColumn(), r.topRow()), QPoint(r.rightColumn(), r.bottomRow()));
    }
    const QModelIndex current = grid->currentIndex();
    return current.isValid() ? QRect(current.column(), current.row(), 1, 1) : QRect();
}

}

// Creates the grids first, because the two pages built afterwards fetch them through grid() and
// their layouts take them over as child widgets.
void TfrmProtocols::buildTablePages()
{
    QFont gridFont(QStringLiteral("Arial"));
    gridFont.setPointSize(8);   // the table print forms print in this font
    for (const GridDesign &design : kGrids) {
        // Starts with the two header rows only; fillGrid adds the data rows, so data row r sits at
        // grid row r + 2.
        auto *grid = new TStringGridAll(ReportTableColumns(design.table), 2);
        grid->setObjectName(QLatin1String(design.name));
        grid->setFont(gridFont);
        grid->Alignment = alsCenter;
        grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        for (int column = 0; column < ReportTableColumns(design.table); ++column) {
            grid->setCellText(column, 0, UpperHeaderText(design.table, column));
            grid->setCellText(column, 1, LowerHeaderText(design.table, column));
        }
        grid->fitToTexts();
        const ReportTable table = design.table;
        connect(grid, &TStringGridAll::cellEdited, this,
                [this, table](int column, int row, const QString &text) { cellEdited(table, column, row, text); });
        connect(grid, &TStringGridAll::cellPressed, this,
                [this, table](int column, int row, Qt::MouseButton button) { gridPressed(table, column, row, button); });
        // Moving to another cell switches Copy and Paste on again after an open editor has
        // switched them off.
        connect(grid, &QTableWidget::currentCellChanged, this, [this] {
            action(QStringLiteral("pmEditCopy"))->setEnabled(true);
            action(QStringLiteral("pmEditPaste"))->setEnabled(true);
        });
        // While a cell editor is open, Copy and Paste belong to the editor.
        connect(grid, &TStringGridAll::editorOpened, this, [this] {
            action(QStringLiteral("pmEditCopy"))->setEnabled(false);
            action(QStringLiteral("pmEditPaste"))->setEnabled(false);
        });
        connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint &at) {
            if (grid->isEditing())
                return;
            QMenu menu(this);
            menu.setObjectName(QStringLiteral("pmCopyPaste"));
            menu.addAction(LangText(QStringLiteral("mmEditCopy_15")), this, &TfrmProtocols::pmCopyClick);
            menu.addAction(LangText(QStringLiteral("mmEditPaste_15")), this, &TfrmProtocols::pmPasteClick);
            menu.exec(grid->viewport()->mapToGlobal(at));
        });
        m_grids.insert(design.table, grid);
    }

    // Block/MPE tables: the path, the fuse table at the top, a splitter and
    // the RCD table taking the rest; the page scrolls when the tables are
    // taller than the window.
    auto *blockBox = new QScrollArea(this);
    blockBox->setObjectName(QStringLiteral("sbTableBockMPE"));
    blockBox->setWidgetResizable(true);
    auto *blockSheet = new QWidget;
    auto *blockLayout = new QVBoxLayout(blockSheet);
    m_pathBlock = PathPanel("panPathBlockMPE", blockSheet);
    blockLayout->addWidget(m_pathBlock);
    m_tableSplitter = new QSplitter(Qt::Vertical, blockSheet);
    m_tableSplitter->setChildrenCollapsible(false);
    for (ReportTable table : {ReportTable::Fuse, ReportTable::RCD}) {
        auto *panel = new QWidget(m_tableSplitter);
        panel->setObjectName(QLatin1String(kGrids[int(table)].panel));
        auto *panelLayout = new QVBoxLayout(panel);
        panelLayout->setContentsMargins(0, 0, 0, 0);
        panelLayout->addWidget(grid(table));
        panelLayout->addStretch(1);
        m_tableSplitter->addWidget(panel);
    }
    // Extra height goes to the lower panel, so the fuse panel keeps the size that fillReportTable
    // gives it.
    m_tableSplitter->setStretchFactor(0, 0);
    m_tableSplitter->setStretchFactor(1, 1);
    blockLayout->addWidget(m_tableSplitter, 1);
    blockBox->setWidget(blockSheet);
    // fillReportTable uses this page for pkFuseTable as well, but it is entered here under this
    // kind alone, so a lookup by page kind has to map the other one.
    m_pages.insert(pkFuseRCDTables, blockBox);

    auto *rodBox = new QScrollArea(this);
    rodBox->setObjectName(QStringLiteral("sbTableLightRod"));
    rodBox->setWidgetResizable(true);
    auto *rodSheet = new QWidget;
    auto *rodLayout = new QVBoxLayout(rodSheet);
    m_pathRod = PathPanel("panPathLightnRod", rodSheet);
    rodLayout->addWidget(m_pathRod);
    auto *rodPanel = new QWidget(rodSheet);
    rodPanel->setObjectName(QLatin1String(kGrids[2].panel));
    auto *rodPanelLayout = new QVBoxLayout(rodPanel);
    rodPanelLayout->setContentsMargins(0, 0, 0, 0);
    rodPanelLayout->addWidget(grid(ReportTable::LigtnRod));
    rodPanelLayout->addStretch(1);
    rodLayout->addWidget(rodPanel, 1);
    rodBox->setWidget(rodSheet);
    m_pages.insert(pkLigRodTable, rodBox);
}

// Fills the grids that belong to the page kind and sets the path line; other kinds change nothing.
// The fuse-only page hides the RCD grid without emptying it, so the combined page has to show it
// again before filling it.
void TfrmProtocols::fillReportTable(const TPageData &page)
{
    const QString path = QStringLiteral("  ") + LangText(QStringLiteral("Path_10")) + QStringLiteral("  ") + page.Path;
    switch (page.Kind) {
    case pkFuseTable:
        fillGrid(grid(ReportTable::Fuse), ReportTable::Fuse, page);
        grid(ReportTable::RCD)->hide();
        m_pathBlock->setText(path);
        break;
    case pkFuseRCDTables:
        grid(ReportTable::RCD)->show();
        fillGrid(grid(ReportTable::Fuse), ReportTable::Fuse, page);
        fillGrid(grid(ReportTable::RCD), ReportTable::RCD, page);
        m_pathBlock->setText(path);
        // The fuse table's panel as high as its rows, the RCD table right below.
        {
            // Read after fillGrid, which has just fixed the grid's height. In a splitter 700 high,
            // a fuse table of 250 leaves 450 for the RCD panel; the lower bound of 1 covers a fuse
            // table taller than the splitter.
            const int fuseHeight = grid(ReportTable::Fuse)->height();
            m_tableSplitter->setSizes({fuseHeight, std::max(1, m_tableSplitter->height() - fuseHeight)});
        }
        break;
    case pkLigRodTable:
        fillGrid(grid(ReportTable::LigtnRod), ReportTable::LigtnRod, page);
        m_pathRod->setText(path);
        break;
    default:
        break;
    }
}

void TfrmProtocols::fillGrid(TStringGridAll *grid, ReportTable table, const TPageData &page)
{
    const QList<QStringList> rows = CurrentItem
                                        ? TableRowTexts(*std::as_const(CurrentItem->itemData()).ProtocolData, page.Kind, table)
                                        : QList<QStringList>();
    grid->setEnabled(true);
    // Going back to the two header rows first removes the data rows of the page shown before, so
    // no old text stays in cells that the new rows do not fill.
    grid->setRowCountKeepingFixed(2);
    // Five rows give 7 grid rows; no rows give 3, which is one blank line below the headers in a
    // grid that is then disabled.
    grid->setRowCountKeepingFixed(std::max<int>(3, 2 + int(rows.size())));
    grid->setEnabled(!rows.isEmpty());
    for (int r = 0; r < rows.size(); ++r)
        for (int column = 0; column < rows[r].size(); ++column)
            grid->setCellText(column, r + 2, rows[r][column]);
    grid->clearSelection();
    grid->fitToTexts();
    grid->setFixedHeight(grid->fittedHeight());
}

// Stores the text of one cell. The number cell in column 0 gives the row's place in the data array
// through ReadRowMarker, since a grid may show only some of the array's rows and its own row
// number is not that index.
void TfrmProtocols::cellEdited(ReportTable table, int column, int row, const QString &text)
{
    if (!Document)
        return;
    const RowLink link = ReadRowMarker(grid(table)->cellText(0, row));
    if (link.result == MarkerResult::None)
        return;
    // A marker that is not a number is reported and the text is not stored; a row without a marker
    // is passed over silently.
    if (link.result == MarkerResult::NotANumber) {
        UserMessages::warning(LangText(QStringLiteral("msgEdtError_25")));
        return;
    }
    Document->Modified = true;
    if (ShownRowKind(PageData.Kind, table) == 0)
        return;
    // The text goes to every item with the page's number, not just to CurrentItem, so items
    // sharing a number get the same cell value.
    for (StructTreeItem *item : Document->tlTreeList.itemsInTreeOrder()) {
        if (item->itemData().ShowIndex == PageData.ItemIndex)
            StoreTableCell(*item->itemData().ProtocolData, table, link.arrayIndex, column, text);
    }
}

// Switches between the two ways of copying: a left press in the number column marks a whole row, a
// left press in another data cell goes back to copying cell blocks. A right press leaves
// m_rowSelection as it is, so the context menu works on what was picked before.
void TfrmProtocols::gridPressed(ReportTable table, int column, int row, Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        if (grid(table)->isEditing())
            return;
        action(QStringLiteral("pmEditCopy"))->setEnabled(true);
        action(QStringLiteral("pmEditPaste"))->setEnabled(true);
        return;
    }
    if (button != Qt::LeftButton || row < 2)
        return;
    if (column >= 1) {
        m_rowSelection.reset();
        return;
    }
    if (column != 0)
        return;
    // Picking a whole row by its number cell.
    TStringGridAll *picked = grid(table);
    picked->clearSelection();
    picked->setRangeSelected(QTableWidgetSelectionRange(row, 1, row, picked->columnCount() - 1), true);
    m_rowSelection = table;
    action(QStringLiteral("pmEditCopy"))->setEnabled(true);
    action(QStringLiteral("pmEditPaste"))->setEnabled(true);
    if (!CurrentItem)
        return;
    // Turns the grid row into an array index. If entries 0, 3 and 4 of the array are shown, a
    // press on grid row 3 reads shown[1], so SelectedRow becomes 3.
    const QList<int> shown = ShownRows(*std::as_const(CurrentItem->itemData()).ProtocolData, PageData.Kind, table);
    if (row - 2 < shown.size())
        SelectedRow = shown[row - 2];
}

TStringGridAll *TfrmProtocols::focusedGrid() const
{
    // The hash has no fixed order, but at most one widget has the focus, so the result does not
    // depend on it.
    for (TStringGridAll *each : m_grids)
        if (each->isVisible() && each->hasFocus())
            return each;
    return nullptr;
}

std::optional<ReportTable> TfrmProtocols::rowSelectedTable() const
{
    return m_rowSelection;
}

// Keeps either the complete record of a marked row or the texts of a block of cells; m_blockCopied
// tells pmPasteClick which of the two was copied last.
void TfrmProtocols::pmCopyClick()
{
    if (!CurrentItem || PageData.Kind < pkFuseRCDTables || PageData.Kind > pkLigRodTable)
        return;
    const TProtocolData &report = *std::as_const(CurrentItem->itemData()).ProtocolData;
    if (m_rowSelection) {
        const bool rod = PageData.Kind == pkLigRodTable;
        const qsizetype rows = rod ? report.LightnRodData.ProArrVals.size() : report.BlockData.ProArrVals.size();
        // SelectedRow is an index kept from an earlier press, so it is checked against the array
        // of the item now shown.
        if (SelectedRow < 0 || SelectedRow >= rows)
            return;
        if (rod)
            CopiedRodRow = report.LightnRodData.ProArrVals[SelectedRow];
        else
            CopiedRow = report.BlockData.ProArrVals[SelectedRow];
        // Paste compares this with the page then on show, because the two record types have
        // separate buffers and only the one for this kind was filled.
        CopiedPageKind = PageData.Kind;
        m_blockCopied = false;
        return;
    }
    TStringGridAll *source = focusedGrid();
    if (!source)
        return;
    const QRect selection = SelectionOf(source);
    if (selection.isEmpty())
        return;
    // Cleared only once there is something to copy, so a copy without focus or selection keeps the
    // earlier block.
    m_copiedBlock.clear();
    for (int y = selection.top(); y <= selection.bottom(); ++y) {
        QStringList row;
        for (int x = selection.left(); x <= selection.right(); ++x)
            row.append(source->cellText(x, y));
        m_copiedBlock.append(row);
    }
    m_blockCopied = true;
}

// A cell block is pasted as texts, cell by cell, and needs a focused grid with no row marked. A
// copied row is pasted as a record and needs a marked row on the same kind of page.
void TfrmProtocols::pmPasteClick()
{
    if (!Document || !CurrentItem)
        return;
    if (m_blockCopied) {
        TStringGridAll *target = focusedGrid();
        if (!target || m_rowSelection)
            return;
        const ReportTable table = m_grids.key(target);
        const QRect selection = SelectionOf(target);
        if (selection.isEmpty())
            return;
        const int height = int(m_copiedBlock.size());
        const int width = height > 0 ? int(m_copiedBlock.first().size()) : 0;
        // The target must have the size of the copied block or be a single cell, which then
        // becomes the top left corner. A block 3 wide and 2 high fits a 3 by 2 selection or one
        // cell; a 2 by 2 selection is refused with the message.
        if ((selection.width() != width || selection.height() != height)
            && (selection.width() > 1 || selection.height() > 1)) {
            UserMessages::information(LangText(QStringLiteral("msgPasteDifer_35")));
            return;
        }
        for (int j = 0; j < height; ++j) {
            for (int i = 0; i < width; ++i) {
                // A block that reaches past the last column or row is cut off there. Column 0 must
                // also stay as it is because cellEdited reads the row marker from it.
                const int column = selection.left() + i, row = selection.top() + j;
                // Number cells and header rows carry no data and keep their texts.
                if (column < 1 || column >= target->columnCount() || row < 2 || row >= target->rowCount())
                    continue;
                target->setCellText(column, row, m_copiedBlock[j][i]);
                cellEdited(table, column, row, m_copiedBlock[j][i]);
            }
        }
        return;
    }
    if (!m_rowSelection || CopiedPageKind != PageData.Kind)
        return;
    TProtocolData &report = *CurrentItem->itemData().ProtocolData;
    bool pasted = false;
    if (PageData.Kind == pkLigRodTable) {
        auto &rows = report.LightnRodData.ProArrVals;
        if (SelectedRow >= 0 && SelectedRow < rows.size() && rows[SelectedRow].RowKind == CopiedRodRow.RowKind) {
            TLightnRod_PrVal row = CopiedRodRow;
            // The target row keeps its own ItemIndex; the other values come from the copied
            // record.
            row.ItemIndex = rows[SelectedRow].ItemIndex;
            rows[SelectedRow] = row;
            pasted = true;
        }
    } else {
        auto &rows = report.BlockData.ProArrVals;
        // A row goes only over a row of its own kind.
        if (SelectedRow >= 0 && SelectedRow < rows.size() && rows[SelectedRow].RowKind == CopiedRow.RowKind) {
            TBlock_MPE_FR_PrVal row = CopiedRow;
            row.ItemIndex = rows[SelectedRow].ItemIndex;
            rows[SelectedRow] = row;
            pasted = true;
        }
    }
    if (!pasted)
        return;
    // The record was changed without going through the grid, so the page is shown again from the
    // data. CurrentPage counts from 1, the list from 0.
    const TFileProtData &list = Document->ProtData;
    if (list.CurrentPage >= 1 && list.CurrentPage <= list.Pages.size())
        showReportPage(list.Pages[list.CurrentPage - 1]);
    Document->Modified = true;
}
