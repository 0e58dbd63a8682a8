#include "document/StructTreeItem.h"

StructTreeItem::StructTreeItem(const TStructItemData &data, int imageIndex)
    : QTreeWidgetItem(ItemType)
    , m_record(std::make_unique<TItemsData>(TItemsData{data}))
    , m_imageIndex(imageIndex)
{
    setText(0, data.Name);
}

void StructTreeItem::setName(const QString &name)
{
    m_record->Data.Name = name;
    setText(0, name);
}

void StructTreeItem::setImageIndex(int index)
{
    m_imageIndex = index;
    emitDataChanged();
}

void StructTreeItem::setSecondImageIndex(int index)
{
    m_secondImageIndex = index;
    emitDataChanged();
}

int StructTreeItem::level() const
{
    int level = 0;
    for (const QTreeWidgetItem *up = parent(); up; up = up->parent())
        ++level;
    return level;
}

bool StructTreeItem::isSelfOrBelow(const StructTreeItem *other) const
{
    for (const QTreeWidgetItem *up = this; up; up = up->parent()) {
        if (up == other)
            return true;
    }
    return false;
}
