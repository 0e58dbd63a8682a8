#pragma once

#include <QStyledItemDelegate>

// Draws a structure tree item's two pictures side by side: the type picture, then the
// attachment mark (StructTreeItem::SecondImageRole) in a square of the same size.
class StructTreeMarkDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
