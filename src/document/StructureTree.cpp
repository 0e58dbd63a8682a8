/*
 * Wraps a StructureTreeView in the operations a document needs to build, change, select and walk
 * its items. The widget owns the items once they are added, so clearing or destroying it frees
 * them too. Lookups cast QTreeWidgetItem to StructTreeItem without a check, so nothing but
 * StructTreeItem objects may enter the tree. Counting and listing both go through forEachItem,
 * which runs ForEachInSubtree on one top-level item after another.
 */
#include "document/StructureTree.h"

#include "document/StructureTreeView.h"

#include <QHeaderView>

StructureTree::StructureTree(QWidget *parent)
    : m_widget(new StructureTreeView(parent))
{
    m_widget->setColumnCount(1);
    m_widget->setUniformRowHeights(true);
    m_widget->setSelectionMode(QAbstractItemView::SingleSelection);
}

// m_widget is a QPointer: when a parent widget has already deleted the tree, it is null and the
// delete does nothing.
StructureTree::~StructureTree()
{
    // Items free their records in their destructors; the widget deletes them.
    delete m_widget.data();
}

StructTreeItem *StructureTree::addTopLevel(const TStructItemData &data, int imageIndex)
{
    auto *item = new StructTreeItem(data, imageIndex);
    m_widget->addTopLevelItem(item);
    return item;
}

StructTreeItem *StructureTree::addChild(StructTreeItem *parent, const TStructItemData &data, int imageIndex)
{
    if (!parent)
        return addTopLevel(data, imageIndex);
    auto *item = new StructTreeItem(data, imageIndex);
    parent->addChild(item);
    return item;
}

void StructureTree::adoptTopLevel(std::unique_ptr<StructTreeItem> item)
{
    // release() gives up the pointer as the widget becomes the owner; otherwise the item would be
    // freed twice.
    m_widget->addTopLevelItem(item.release());
}

void StructureTree::deleteItem(StructTreeItem *item)
{
    // Out of the tree first, whole: the view reacts to the removal (its current item
    // moves, the selection handlers run) and must meet no half-destroyed item.
    if (QTreeWidgetItem *parent = item->parent())
        parent->removeChild(item);
    else if (const int index = m_widget->indexOfTopLevelItem(item); index >= 0)
        m_widget->takeTopLevelItem(index);
    delete item;
}

void StructureTree::moveItem(StructTreeItem *item, int index)
{
    QTreeWidgetItem *parent = item->parent();
    // The view forgets the expanded state of an item that is taken out, so it is read here and set
    // again at the end.
    const bool expanded = item->isExpanded();
    if (parent) {
        const int from = parent->indexOfChild(item);
        if (from == index)
            return;
        // The index counts positions after the removal: in A, B, C, moving A to 2 leaves B, C and
        // then gives B, C, A.
        parent->takeChild(from);
        parent->insertChild(index, item);
    } else {
        const int from = m_widget->indexOfTopLevelItem(item);
        if (from == index)
            return;
        m_widget->takeTopLevelItem(from);
        m_widget->insertTopLevelItem(index, item);
    }
    item->setExpanded(expanded);
}

void StructureTree::clear()
{
    m_widget->clear();
}

void StructureTree::beginUpdate()
{
    // Calls may nest; only the outermost pair switches the repainting off and on.
    if (m_updateDepth++ == 0)
        m_widget->setUpdatesEnabled(false);
}

void StructureTree::endUpdate()
{
    // A surplus call finds the depth at 0 and is ignored, so the counter cannot become negative.
    if (m_updateDepth > 0 && --m_updateDepth == 0)
        m_widget->setUpdatesEnabled(true);
}

int StructureTree::topLevelCount() const
{
    return m_widget->topLevelItemCount();
}

StructTreeItem *StructureTree::topLevelItem(int index) const
{
    return static_cast<StructTreeItem *>(m_widget->topLevelItem(index));
}

StructTreeItem *StructureTree::itemAt(const QPoint &viewportPos) const
{
    return static_cast<StructTreeItem *>(m_widget->itemAt(viewportPos));
}

StructTreeItem *StructureTree::selected() const
{
    const QList<QTreeWidgetItem *> items = m_widget->selectedItems();
    return items.isEmpty() ? nullptr : static_cast<StructTreeItem *>(items.first());
}

void StructureTree::setSelected(StructTreeItem *item)
{
    // Qt keeps the current item and the selection apart, so both are set, and null clears both.
    m_widget->setCurrentItem(item);
    if (item)
        item->setSelected(true);
    else
        m_widget->clearSelection();
}

void StructureTree::expandRoot()
{
    if (StructTreeItem *top = root())
        top->setExpanded(true);
}

void StructureTree::revealAndSelect(StructTreeItem *item)
{
    if (!item)
        return;
    // The walk starts at the parent, so the item itself is not opened.
    for (QTreeWidgetItem *up = item->parent(); up; up = up->parent())
        up->setExpanded(true);
    setSelected(item);
}

StructTreeItem *StructureTree::firstShown() const
{
    // The row at the top left corner of the viewport, which changes with scrolling; null when no
    // item is there.
    return static_cast<StructTreeItem *>(m_widget->itemAt(QPoint(1, 1)));
}

void ForEachInSubtree(StructTreeItem *item, const std::function<void(StructTreeItem *)> &visit)
{
    // Iterative walk: documents from files may nest deeply.
    QList<StructTreeItem *> stack{item};
    while (!stack.isEmpty()) {
        StructTreeItem *current = stack.takeLast();
        visit(current);
        // Children are pushed last to first so that the first is popped next: a root with A and B
        // is visited as root, A, everything below A, then B. They are read after the visit, so the
        // visitor must not delete the item it is given.
        for (int i = current->childCount() - 1; i >= 0; --i)
            stack.append(current->childItem(i));
    }
}

void StructureTree::forEachItem(const std::function<void(StructTreeItem *)> &visit) const
{
    for (int i = 0; i < topLevelCount(); ++i)
        ForEachInSubtree(topLevelItem(i), visit);
}

QList<StructTreeItem *> StructureTree::itemsInTreeOrder() const
{
    QList<StructTreeItem *> items;
    forEachItem([&items](StructTreeItem *item) { items.append(item); });
    return items;
}

int StructureTree::count() const
{
    int n = 0;
    forEachItem([&n](StructTreeItem *) { ++n; });
    return n;
}

void StructureTree::setItemIndent(int indent)
{
    m_widget->setIndentation(indent);
}
