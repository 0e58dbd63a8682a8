/*
 * Builds the results panel and keeps the grid in step with the tree selection, the detail level
 * and the sub-item check box. A change is handled in a fixed order: the choices go to the
 * ResultsTable, the table is numbered, and then LayoutResultGrid reloads the model and sizes rows
 * and columns from that numbering. Resizing takes another path: it fits the second column,
 * compares the line counts of the wrapped inspection texts with the remembered ones, and
 * regenerates stored rows when they differ. Table rows count from 1 and model rows from 0, so the
 * two are converted wherever they meet.
 */
#include "results/table/ResultsView.h"

#include "common/LangText.h"
#include "document/ItemStatus.h"
#include "document/StructureDocument.h"
#include "results/render/ClipboardGrid.h"
#include "results/table/GridLayout.h"
#include "results/table/ResultsGrid.h"
#include "results/table/ResultsTable.h"
#include "results/table/RowRegeneration.h"
#include "results/table/TableCopy.h"
#include "results/table/ViewState.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int DesignSubBoxWidth = 94;
constexpr int DefaultRowHeight = 20;

// The inspection lists whose rows follow the table's width.
struct WrappedList
{
    const char *code;
    // The language keys of a list are this prefix followed by the numbers 1 to `last`.
    const char *keyPrefix;
    int last;
    bool domestic;  // counted in WrapLineCountDS
};

// The address of an entry is its key in m_wrapCache, so the entries must keep their place for the
// life of the program.
constexpr WrappedList WrappedLists[] = {
    {"22", "VisualFS_", 65, false},
    {"23", "VisualDS_", 45, true},
    {"36", "Visual_DCR_", 61, false},
    {"37", "Visual_DPR_", 100, false},
    {"38", "Visual_ICR_", 74, false},
    {"39", "Visual_IPR_", 136, false},
};

// The first stored line whose code belongs to a list decides; null means that the item's rows do
// not depend on the width.
const WrappedList *wrappedListOf(const TStructItemData &data)
{
    for (const QString &line : data.FP_String)
        for (const WrappedList &list : WrappedLists)
            if (StoredLineCode(line) == QLatin1String(list.code))
                return &list;
    return nullptr;
}

}

ResultsView::ResultsView(StructureDocument &document, QWidget *parent)
    : QWidget(parent), m_document(document), m_table(new ResultsTable(document, this))
{
    setObjectName(QStringLiteral("panTable_FMS"));
    m_levelBox = new QGroupBox(this);
    m_levelBox->setObjectName(QStringLiteral("rgShowFML"));
    m_levelButtons = new QButtonGroup(this);
    auto *levelLayout = new QHBoxLayout(m_levelBox);
    levelLayout->setContentsMargins(4, 2, 4, 2);
    const QString captions[] = {LangText("Full_15"), LangText("Medium_15"), LangText("Low_15")};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QRadioButton(captions[i], m_levelBox);
        // The button id is the detail level itself (0 Full, 1 Medium, 2 Low), which lets
        // rgShowFMLClick take the checked id as m_level.
        m_levelButtons->addButton(button, i);
        levelLayout->addWidget(button);
    }
    m_levelButtons->button(0)->setChecked(true);
    m_showSub = new QCheckBox(LangText("ShowSUB_15"), this);
    m_showSub->setObjectName(QStringLiteral("cbShowSUB"));
    m_showSub->setChecked(true);
    m_showSub->setMinimumWidth(DesignSubBoxWidth);

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("dgrdDrawTable"));
    m_grid->setHorizontalHeader(new ResultsTitleHeader(m_grid));
    m_model = new ResultsGridModel(*m_table, this);
    m_delegate = new ResultCellDelegate(*m_table, m_level, m_grid);
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(m_delegate);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setMinimumSectionSize(0);
    m_grid->verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->setShowGrid(false);  // the renderer draws the rules of the table rows
    m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_grid->setMinimumWidth(4 * DesignSubBoxWidth);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("pmEdit"));
    QAction *copy = m_menu->addAction(LangText("mmEditCopy_15"), this, [this] { copySelection(); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QAction *all = m_menu->addAction(LangText("mmEditSelAll_15"), this, [this] { selectAll(); });
    all->setShortcut(QKeySequence::SelectAll);
    all->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // These shortcuts work while the widget holding the action, or one of its children, has the
    // focus, so the grid must hold both actions as well as the menu.
    m_grid->addAction(copy);
    m_grid->addAction(all);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_menu->popup(m_grid->viewport()->mapToGlobal(pos)); });

    auto *controls = new QHBoxLayout;
    controls->addWidget(m_levelBox);
    controls->addWidget(m_showSub);
    controls->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(controls);
    layout->addWidget(m_grid, 1);

    // Both signals fire on user clicks but not on setChecked, so LoadViewState can set the
    // controls without numbering the table or saving the choice again.
    connect(m_levelButtons, &QButtonGroup::idClicked, this, [this] { rgShowFMLClick(); });
    connect(m_showSub, &QCheckBox::clicked, this, [this] { cbShowSUBClick(); });
    connect(m_table, &ResultsTable::invalidated, this, [this] { m_model->reload(); });
    LayoutResultGrid();
}

ResultsView::~ResultsView() = default;

bool ResultsView::showSub() const
{
    return m_showSub->isChecked();
}

WrapGeometry ResultsView::wrapGeometry() const
{
    WrapGeometry geometry;
    // A document is read before its window is first laid out; until then the
    // widget has no real width, so the design width stands in. The resize that
    // follows re-wraps to the real width.
    if (!testAttribute(Qt::WA_WState_Created) || !isVisible())
        return geometry;
    geometry.panelWidth = width();
    geometry.column0Width = m_grid->columnWidth(0);
    return geometry;
}

void ResultsView::renumber()
{
    m_table->ShowSub = showSub();
    m_table->Renumber(m_document.tlTreeList.selected(), m_level);
}

void ResultsView::showItem(StructTreeItem *item)
{
    m_table->ShowSub = showSub();
    m_table->Renumber(item, m_level);
    LayoutResultGrid();
}

void ResultsView::RefreshResults()
{
    EvaluateItemStatuses(m_document);
    m_table->ShowSub = showSub();
    // Numbering the whole structure first renews the band marks of every item.
    m_table->NextTableRow = 1;
    // These row numbers are temporary: renumber() resets them and numbers the selection alone, so
    // it has to run after this pass.
    m_table->NumberResultRows(m_document.tlTreeList.root(), m_level);
    renumber();
    LayoutResultGrid();
}

void ResultsView::LayoutResultGrid()
{
    m_grid->setUpdatesEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The reload comes before the heights, because the header can size only the rows that the
    // model already reports.
    m_model->reload();
    const GridLayout layout = ComputeGridLayout(*m_table, m_level, m_grid->viewport()->width(), m_grid, DefaultRowHeight);
    setRowHeights(layout.rowHeights);
    m_grid->horizontalHeader()->setFixedHeight(layout.titleHeight);
    m_grid->setColumnWidth(0, layout.column0Width);
    // The second column takes what the first leaves: 600 - 200 gives 400, while a viewport of 150
    // would give -50 and is held at 0.
    m_grid->setColumnWidth(1, std::max(0, m_grid->viewport()->width() - layout.column0Width));
    QApplication::restoreOverrideCursor();
    m_grid->setUpdatesEnabled(true);
}

void ResultsView::setRowHeights(const QList<int> &heights)
{
    // Every row takes its height: the header keeps sizes across model resets.
    // The grid hears of the first changed row alone, so that it lays itself out
    // and repaints from there once instead of once for every row.
    QHeaderView *rows = m_grid->verticalHeader();
    // With stored heights 20, 20, 20, 20 and new heights 20, 20, 34, 20, `first` stops at 2, and
    // the grid is told of row 2 going from 20 to 34.
    qsizetype first = 0;
    while (first < heights.size() && rows->sectionSize(first) == heights[first])
        ++first;
    if (first == heights.size())
        return;
    const int firstOldHeight = rows->sectionSize(first);
    {
        // The blocker has to end with this scope, or it would also swallow the sectionResized
        // signal emitted after it.
        const QSignalBlocker quiet(rows);
        // A row that keeps its height is left alone by the header itself.
        for (qsizetype i = first; i < heights.size(); ++i)
            rows->resizeSection(i, heights[i]);
    }
    emit rows->sectionResized(first, firstOldHeight, heights[first]);
}

// Gives the table row at the upper edge of the viewport, or 0 when no row is there, since rowAt
// then returns -1.
int ResultsView::topRow() const
{
    return m_grid->rowAt(0) + 1;
}

// `top` is a table row read before the renumbering. If the table has shrunk below it, say to 12
// rows with `top` at 30, the view goes to the first row instead.
void ResultsView::scrollAfterRenumber(int top, bool toFirstRow)
{
    if (toFirstRow || m_model->rowCount() < top) {
        m_grid->scrollToTop();
        return;
    }
    m_grid->scrollTo(m_model->index(top - 1, 0), QAbstractItemView::PositionAtTop);
}

bool ResultsView::anySelectedItemWithBlocks(int moreThan) const
{
    for (StructTreeItem *item : m_table->NumberedItemList())
        if (item->itemData().ExtraTableRows > moreThan)
            return true;
    return false;
}

bool ResultsView::anySubItemMeasurement() const
{
    StructTreeItem *selected = m_document.tlTreeList.selected();
    if (!selected)
        return false;
    bool found = false;
    const int level = selected->level();
    ForEachInSubtree(selected, [&](StructTreeItem *item) {
        // Measurements directly below the selection are its own; deeper ones belong to sub-items.
        // With the selection at level 2, an item at level 3 is passed over and one at level 4
        // counts.
        if (IsMeasurementType(item->itemData().Type) && item->level() > level + 1)
            found = true;
    });
    return found;
}

void ResultsView::rgShowFMLClick()
{
    // checkedId is -1 when no button is checked, which becomes level 0.
    m_level = std::max(0, m_levelButtons->checkedId());
    if (m_document.tlTreeList.selected()) {
        // The top row must be read before the table is numbered and laid out again, as both change
        // what stands at the edge.
        const int top = topRow();
        renumber();
        LayoutResultGrid();
        // At Low the blocks of an item fold into one table row, which moves the rows after it, so
        // the old top row would no longer show the same result.
        scrollAfterRenumber(top, m_level == 2 && anySelectedItemWithBlocks(1));
    }
    ViewState::SaveLevel(m_level);
}

void ResultsView::cbShowSUBClick()
{
    if (m_document.tlTreeList.selected()) {
        const int top = topRow();
        showItem(m_document.tlTreeList.selected());
        scrollAfterRenumber(top, anySubItemMeasurement());
    }
    ViewState::SaveShowSub(showSub());
}

// Sets the state and the controls only; numbering and layout are left to the caller. A choice that
// was never stored keeps its present value.
void ResultsView::LoadViewState()
{
    if (const auto level = ViewState::LoadLevel()) {
        m_level = *level;
        m_levelButtons->button(m_level)->setChecked(true);
    }
    if (const auto sub = ViewState::LoadShowSub())
        m_showSub->setChecked(*sub);
}

void ResultsView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    panTable_FMSResize();
}

void ResultsView::panTable_FMSResize()
{
    // The window is closing down: its tree is already gone.
    if (!m_document.tlTreeList.widget())
        return;
    // With a check box 94 wide, a grid of 376 or less keeps its columns and rows as they are; the
    // constructor's minimum grid width uses the same factor.
    if (m_grid->width() <= 4 * m_showSub->width())
        return;
    m_grid->setColumnWidth(1, std::max(0, m_grid->viewport()->width() - m_grid->columnWidth(0)));
    rewrapInspectionItems();
}

// Adds up the wrapped lines of a whole list. The cache holds one width per list and looks at the
// key and width alone, so `keyPrefix` and `last` must always be the ones belonging to `listKey`.
int ResultsView::wrappedLineCount(const void *listKey, const char *keyPrefix, int last, const WrapGeometry &geometry)
{
    // The texts come from the language file on every lookup: count them once per width.
    const int width = geometry.lineWidth();
    const auto cached = m_wrapCache.constFind(listKey);
    if (cached != m_wrapCache.constEnd() && cached->first == width)
        return cached->second;
    int lines = 0;
    for (int n = 1; n <= last; ++n) {
        // Numbers past the language file's texts name no item.
        const QString key = QLatin1String(keyPrefix) + QString::number(n);
        if (HasLangText(key))
            lines += int(WrapInspectionText(LangText(key), geometry).size());
    }
    m_wrapCache.insert(listKey, {width, lines});
    return lines;
}

void ResultsView::rewrapInspectionItems()
{
    const WrapGeometry geometry = wrapGeometry();
    const QList<StructTreeItem *> items = m_document.tlTreeList.itemsInTreeOrder();
    for (int i = 1; i < items.size(); ++i) {
        TStructItemData &data = items.at(i)->itemData();
        // TableRow 0 marks an item that the current numbering left out, so the table does not show
        // it.
        if (!IsMeasurementType(data.Type) || data.TableRow == 0)
            continue;
        const WrappedList *list = wrappedListOf(data);
        if (!list)
            continue;
        const int lines = wrappedLineCount(list, list->keyPrefix, list->last, geometry);
        int &remembered = list->domestic ? WrapLineCountDS : WrapLineCount;
        // The total line count stands for the way the texts wrap: an equal total leaves the rows
        // alone. Once set, RewrapPending holds for the rest of the walk, so the inspection items
        // that follow are regenerated too.
        if (lines != remembered) {
            RewrapPending = true;
            remembered = lines;
        }
        if (RewrapPending && !data.ResText.isEmpty())
            RegenerateResultRows(m_document, data);
    }
    if (RewrapPending) {
        // New rows can change the row count but not which items are numbered, so a recount is
        // enough before the layout.
        m_table->CountTableRows(m_level);
        LayoutResultGrid();
        RewrapPending = false;
    }
}

QString ResultsView::copySelection()
{
    const QModelIndexList selected = m_grid->selectionModel() ? m_grid->selectionModel()->selectedIndexes() : QModelIndexList();
    if (selected.isEmpty())
        return QString();
    // The bounds start inverted so that the first cell sets them. Model rows 2 to 4 in column 1
    // give top 3, bottom 5, left 1 and right 1. Contiguous selection keeps this rectangle equal to
    // what is selected.
    int top = INT_MAX, bottom = 0, left = 1, right = 0;
    for (const QModelIndex &index : selected) {
        top = std::min(top, index.row() + 1);
        bottom = std::max(bottom, index.row() + 1);
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    const QString text = TableRowsText(*m_table, m_level, top, bottom, left, right, ClipboardGrid::program());
    if (QClipboard *clipboard = QApplication::clipboard())
        clipboard->setText(text);
    return text;
}

void ResultsView::selectAll()
{
    // Focus moves to the grid so that the Copy shortcut applies right after selecting from the
    // menu.
    m_grid->setFocus();
    m_grid->selectAll();
}
