/*
 * Numbers the measurement items below a selected tree item into consecutive table rows and turns a
 * row number back into its item and mark-up lines. Renumber() drives this: it clears old numbers,
 * walks the tree, and totals the rows. An item takes a header row followed by rows for its blocks,
 * and m_rowOrder lists the items by ascending first row, which the binary search relies on. What
 * is learnt about an item's rows is cached by item pointer, so the cache and the order are dropped
 * before items leave the tree.
 */
#include "results/table/ResultsTable.h"

#include "common/LangText.h"
#include "document/StructureDocument.h"
#include "results/markup/MarkupText.h"
#include "results/table/DisplayBounds.h"
#include "results/table/RowFacts.h"
#include "results/table/TableBandFlags.h"

#include <QAbstractItemModel>
#include <QTreeWidget>

#include <algorithm>

ResultsTable::ResultsTable(StructureDocument &document, QObject *parent)
    : QObject(parent), m_document(document)
{
    watchTree();
}

void ResultsTable::watchTree()
{
    QTreeWidget *tree = m_document.tlTreeList.widget();
    if (!tree || !tree->model())
        return;
    // Items leaving the tree would leave dangling entries in the row order and the facts.
    connect(tree->model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { forgetItems(); });
    connect(tree->model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { forgetItems(); });
}

// The signal goes out last, so listeners already find an empty table and no pointers to the
// leaving items.
void ResultsTable::forgetItems()
{
    clear();
    m_facts.clear();
    m_lastFacts = ItemRowFacts();
    m_knownRows.clear();
    m_factLists.clear();
    emit invalidated();
}

void ResultsTable::clear()
{
    m_rowOrder.clear();
    NumberedItems = 0;
    TableRowCount = 0;
}

// Zeroing the items matters as well as clearing the order: an item left out of the next numbering
// would otherwise keep its old row.
void ResultsTable::ResetRowNumbers(StructureDocument &source)
{
    source.tlTreeList.forEachItem([](StructTreeItem *item) { item->itemData().TableRow = 0; });
    clear();
}

// Counts the rows that carry the rmL1 mark, looking only at the part of each row that
// DisplayBounds::row() keeps.
int ResultsTable::BlockCountOf(const TStructItemData &data)
{
    int blocks = 0;
    for (const QString &row : data.ResText)
        if (RowMarksOf(DisplayBounds::row(row)) & rmL1)
            ++blocks;
    return blocks;
}

// The cached facts are used only while holdsFor() accepts the item's present rows, so changed
// texts are learnt anew. The result refers into m_facts and must not be kept across forgetItems().
const ItemRowFacts &ResultsTable::factsOf(const StructTreeItem *item) const
{
    const QStringList &rows = item->itemData().ResText;
    const auto known = m_facts.constFind(item);
    if (known != m_facts.cend() && known->holdsFor(rows))
        return *known;
    // Items numbered one after another are often alike: the last facts learnt
    // lend those of the rows both share.
    m_lastFacts = ItemRowFacts::of(rows, &m_lastFacts, &m_knownRows, &m_factLists);
    return *m_facts.insert(item, m_lastFacts);
}

// Table rows taken by an item, header included. With 3 extra rows this is 4 at levels 0 and 1, but
// 2 at other levels, where a single block row stands for them all.
int ResultsTable::SpanOf(const TStructItemData &data, int level)
{
    if (level == 0 || level == 1)
        return data.ExtraTableRows + 1;
    return data.ExtraTableRows > 0 ? 2 : 1;
}

void ResultsTable::numberItem(StructTreeItem *item, int level)
{
    TStructItemData &data = item->itemData();
    // This has to be set before SpanOf() reads it. An item with 3 blocks that starts at row 1
    // moves the next item to row 5 at level 0, or to row 3 at level 2.
    data.ExtraTableRows = factsOf(item).blockCount;
    data.TableRow = NextTableRow;
    NextTableRow += SpanOf(data, level);
    ++NumberedItems;
    m_rowOrder.append(item);
}

void ResultsTable::setFirstChildBands(StructTreeItem *item, TStructItemData &child)
{
    const int type = item->itemData().Type;
    if (type >= itObject && type <= itMPE) {
        GroupStart(child) = 1;
        GroupOpened(item->itemData()) = 1;
        return;
    }
    if (type < itFuse || type > itEarth)
        return;
    // Climbs until an ancestor has not yet opened its group. Each ancestor already opened marks
    // the child as a subgroup start on the way, so a child can end up with both flags;
    // CollectTableRow() then lets the group band win.
    for (StructTreeItem *ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        TStructItemData &a = ancestor->itemData();
        if (a.Type < itBlock || a.Type > itMPE)
            continue;
        if (GroupOpened(a) == 0) {
            GroupStart(child) = 1;
            GroupOpened(a) = 1;
            return;
        }
        SubGroupStart(child) = 1;
    }
}

// Runs in two passes so that an item's own measurements come before those of its substructures.
// Children M1, Board, M2 are numbered M1, M2, and then whatever lies below Board if ShowSub is
// set.
void ResultsTable::numberChildren(StructTreeItem *item, int level)
{
    TStructItemData &data = item->itemData();
    // Cleared before the children are visited, because setFirstChildBands() reads and sets it.
    GroupOpened(data) = 0;
    StatusInHeader(data) = 0;
    bool first = true;
    for (int i = 0; i < item->childCount(); ++i) {
        StructTreeItem *childItem = item->childItem(i);
        TStructItemData &child = childItem->itemData();
        if (!IsMeasurementType(child.Type))
            continue;
        StatusInHeader(child) = 1;
        if (first)
            setFirstChildBands(item, child);
        else
            GroupStart(child) = SubGroupStart(child) = 0;
        first = false;
        numberItem(childItem, level);
    }
    if (!ShowSub)
        return;
    for (int i = 0; i < item->childCount(); ++i) {
        StructTreeItem *childItem = item->childItem(i);
        if (!IsMeasurementType(childItem->itemData().Type))
            numberChildren(childItem, level);
    }
}

// Continues from NextTableRow without resetting it. A measurement item is numbered alone, without
// its children and without a group band.
void ResultsTable::NumberResultRows(StructTreeItem *item, int level)
{
    if (!item)
        return;
    TStructItemData &data = item->itemData();
    if (IsMeasurementType(data.Type)) {
        GroupStart(data) = SubGroupStart(data) = 0;
        StatusInHeader(data) = 1;
        numberItem(item, level);
        return;
    }
    numberChildren(item, level);
}

// The order is fixed: old numbers go first, counting starts at 1, and the total needs the finished
// row order. A null selection leaves an empty table.
void ResultsTable::Renumber(StructTreeItem *selected, int level)
{
    ResetRowNumbers();
    NextTableRow = 1;
    NumberResultRows(selected, level);
    CountTableRows(level);
}

// Uses the stored ExtraTableRows and does not move any item, so the level must be the one the
// items were numbered with.
int ResultsTable::CountTableRows(int level)
{
    int rows = 0;
    for (StructTreeItem *item : std::as_const(m_rowOrder))
        rows += SpanOf(item->itemData(), level);
    TableRowCount = rows;
    return rows;
}

int ResultsTable::indexOfRow(int row) const
{
    if (row < 1 || m_rowOrder.isEmpty())
        return -1;
    // The last item whose header row is not below `row`.
    auto after = std::upper_bound(m_rowOrder.cbegin(), m_rowOrder.cend(), row,
                                  [](int r, const StructTreeItem *item) { return r < item->itemData().TableRow; });
    return int(after - m_rowOrder.cbegin()) - 1;
}

StructTreeItem *ResultsTable::ItemOfRow(int row) const
{
    const int index = indexOfRow(row);
    return index < 0 ? nullptr : m_rowOrder.at(index);
}

bool ResultsTable::IsHeaderRow(int row) const
{
    const StructTreeItem *item = NumberedItems > 0 ? ItemOfRow(row) : nullptr;
    return item && item->itemData().TableRow == row;
}

namespace {

// The status shown is that of the item's parent, not of the item itself.
QString headerStatusText(const StructTreeItem *item)
{
    const StructTreeItem *parent = item->parentItem();
    if (!parent)
        return QString();
    switch (parent->itemData().ItemStatus) {
    case isNone: return LangText("text23");
    case isPass: return LangText("text22");
    case isFail: return LangText("text20");
    default: return QString();
    }
}

}

QStringList ResultsTable::CollectTableRow(int row, int level) const
{
    QStringList lines;
    const int index = NumberedItems > 0 ? indexOfRow(row) : -1;
    if (index >= 0) {
        const StructTreeItem *item = m_rowOrder.at(index);
        const TStructItemData &data = item->itemData();
        const ItemRowFacts &facts = factsOf(item);
        // A block number beyond the item's blocks adds no lines, which is how rows past the end
        // come out empty.
        const int block = row - data.TableRow;   // 0 for the header, 1 for the first block
        if (block == 0) {
            const char *band = GroupStart(data) ? "2" : SubGroupStart(data) ? "3" : "4";
            // GridLayout measures the header from fixed samples of these rows (HeaderRowFacts), so
            // a change to their marks must be made there too.
            lines << QStringLiteral("X#PC") + QLatin1String(band);
            // This is the running number of the item, not its table row.
            lines << QStringLiteral("X#PS") + QString::number(index + 1);
            // Escaping keeps characters in item names from being read as mark-up.
            QString header = QStringLiteral("X#PV") + EscapeMarkupText(ShortItemPathText(item));
            if (StatusInHeader(data))
                header += QStringLiteral("#Cb#AR") + headerStatusText(item);
            lines << header;
            if (facts.dateRow >= 0)
                lines << DisplayBounds::row(data.ResText.at(facts.dateRow));
        } else {
            const bool fullOrMedium = level == 0 || level == 1;
            if (fullOrMedium && block <= facts.blockCount)
                lines << (block % 2 ? QStringLiteral("X#PC1") : QStringLiteral("X#PC0"));
            else if (!fullOrMedium && block == 1 && data.ExtraTableRows > 0)
                lines << QStringLiteral("X#PC1");
            // The band line doubles as the sign that the block exists; without it no text rows are
            // added.
            if (!lines.isEmpty())
                ForEachRowOfBlock(facts, block, level,
                                  [&](int i) { lines << DisplayBounds::row(data.ResText.at(i)); });
        }
    }
    // Also leaves the lines in the document, even when empty, so each call replaces those of the
    // previous row.
    m_document.RowLines = lines;
    return lines;
}

void ResultsTable::ForEachPrintedLine(const QStringList &rows, int level, const NumberedTexts *texts,
                                      const std::function<void(const RowFont &font)> &line)
{
    PrintedLines printed(level);
    for (const QString &row : rows) {
        const MarkupRowFacts facts = FactsOfRow(DisplayBounds::row(row), texts);
        if (printed.prints(facts))
            line(facts.font);
    }
}

int ResultsTable::CountRowLines(const QStringList &rows, int level, const NumberedTexts *texts)
{
    int lines = 0;
    ForEachPrintedLine(rows, level, texts, [&lines](const RowFont &) { ++lines; });
    return lines;
}

// Joins the names of the item's ancestors, shortening deep paths; the root on level 0 is left out.
// An item on level 3 gives "L1 / L2", one on level 5 gives "L1 / L2 / L3 / L4", and one on level 6
// gives "L1 / ... / L4 / L5".
QString ResultsTable::ShortItemPathText(const StructTreeItem *item)
{
    if (!item)
        return QString();
    QList<const StructTreeItem *> chain;  // chain[0] is the item, chain[i] its i-th ancestor
    for (const StructTreeItem *at = item; at; at = at->parentItem())
        chain.append(at);
    const int level = int(chain.size()) - 1;
    if (level <= 1)
        return QString();
    auto textAt = [&](int up) { return DisplayBounds::name(chain.at(up)->text(0)); };
    const QString parent = textAt(1);
    const QString top = textAt(level - 1);  // the ancestor on level 1
    QString path;
    if (level > 2 && !top.isEmpty())
        path = top;
    // The level checks prevent repeats: on level 4 the third ancestor is already the top name, as
    // the second is on level 3.
    if (level > 4 && !textAt(3).isEmpty())
        path += level == 5 ? QStringLiteral(" / ") + textAt(3) : QStringLiteral(" / ...");
    if (level > 3 && !textAt(2).isEmpty())
        path += QStringLiteral(" / ") + textAt(2);
    path = path.isEmpty() ? parent : path + QStringLiteral(" / ") + parent;
    return path;
}

// `current` is a floor: it comes back unchanged for a null item or one without children, and the
// item's own level is not counted.
int ResultsTable::DeepestLevel(const StructTreeItem *item, int current)
{
    if (!item)
        return current;
    int deepest = current;
    for (int i = 0; i < item->childCount(); ++i) {
        const StructTreeItem *child = item->childItem(i);
        deepest = std::max({deepest, child->level(), DeepestLevel(child, deepest)});
    }
    return deepest;
}
