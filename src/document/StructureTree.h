#pragma once

#include "document/StructTreeItem.h"

#include <QList>
#include <QPointer>
#include <QTreeWidget>

#include <functional>
#include <memory>

// The structure tree of a document: a small tree over QTreeWidget with the
// operations the document uses. Every item is a StructTreeItem owning its record.
// The tree owns its widget; a window may place the widget in its layout.
class StructureTree
{
public:
    explicit StructureTree(QWidget *parent = nullptr);
    ~StructureTree();
    StructureTree(const StructureTree &) = delete;
    StructureTree &operator=(const StructureTree &) = delete;

    QTreeWidget *widget() const { return m_widget; }

    // Adds an item at the top level (after the last one) or as the last child of `parent`.
    StructTreeItem *addTopLevel(const TStructItemData &data, int imageIndex);
    StructTreeItem *addChild(StructTreeItem *parent, const TStructItemData &data, int imageIndex);
    // Takes ownership of a ready-made top-level item (with its subtree).
    void adoptTopLevel(std::unique_ptr<StructTreeItem> item);

    // Deletes the item with its subtree; their records go with them.
    void deleteItem(StructTreeItem *item);
    // Moves the item to `index` among its siblings.
    void moveItem(StructTreeItem *item, int index);
    void clear();

    void beginUpdate();
    void endUpdate();

    int topLevelCount() const;
    StructTreeItem *topLevelItem(int index) const;
    // The root item "all items": the first top-level item, or none.
    StructTreeItem *root() const { return topLevelItem(0); }

    StructTreeItem *itemAt(const QPoint &viewportPos) const;
    StructTreeItem *selected() const;
    void setSelected(StructTreeItem *item);
    // Opens the root so that its Objects show (a document just made or read).
    void expandRoot();
    // Opens every item above `item`, so that it shows, and selects it.
    void revealAndSelect(StructTreeItem *item);
    StructTreeItem *firstShown() const;

    // All items, parents before children, siblings in order.
    QList<StructTreeItem *> itemsInTreeOrder() const;
    int count() const;
    void forEachItem(const std::function<void(StructTreeItem *)> &visit) const;

    void setItemIndent(int indent);

private:
    QPointer<QTreeWidget> m_widget;
    int m_updateDepth = 0;
};

// Walks the subtree of `item` (item first), parents before children.
void ForEachInSubtree(StructTreeItem *item, const std::function<void(StructTreeItem *)> &visit);
