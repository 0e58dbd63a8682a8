/*
 * Holds one tree entry together with its data record, the shown text being a shortened copy of the
 * record's name. Pictures are not stored in the item: data() makes them from the image indexes
 * when the view asks, so a changed index takes effect through emitDataChanged.
 */
#include "document/StructTreeItem.h"

#include "common/BoundedText.h"
#include "document/ItemTypes.h"
#include "platform/ProgramIcon.h"

QIcon StructTreeItem::imageOfIndex(int imageIndex)
{
    // Searches the types from 0 up; when several share an image index, the lowest type's file is
    // used, and no match gives an empty icon.
    for (int type = 0; type <= itEarthElectr_AN; ++type) {
        if (ItemTypeImageIndex(type) == imageIndex)
            return ProgramIcon(QStringLiteral("icons/item_%1.svg").arg(type));
    }
    return QIcon();
}

QIcon StructTreeItem::markOfIndex(int secondImageIndex)
{
    if (secondImageIndex != AttachmentImage && secondImageIndex != NoAttachmentImage)
        return QIcon();
    return ProgramIcon(QStringLiteral("icons/mark_%1.svg").arg(secondImageIndex));
}

StructTreeItem::StructTreeItem(const TStructItemData &data, int imageIndex)
    : StructTreeItem(TStructItemData(data), imageIndex)
{
}

StructTreeItem::StructTreeItem(TStructItemData &&data, int imageIndex)
    : QTreeWidgetItem(ItemType)
    , m_record(new TItemsData{std::move(data)})
    , m_imageIndex(imageIndex)
{
    // Reads the name from m_record, as data has been moved from.
    setText(0, BoundedText::excerpt(m_record->Data.Name, MaxShownNameLength));
}

void StructTreeItem::setName(const QString &name)
{
    m_record->Data.Name = name;
    setText(0, BoundedText::excerpt(name, MaxShownNameLength));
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

QVariant StructTreeItem::data(int column, int role) const
{
    if (column == 0 && role == Qt::DecorationRole && m_imageIndex >= 0)
        return imageOfIndex(m_imageIndex);
    if (column == 0 && role == SecondImageRole && m_secondImageIndex >= 0)
        return markOfIndex(m_secondImageIndex);
    return QTreeWidgetItem::data(column, role);
}

bool StructTreeItem::isSelfOrBelow(const StructTreeItem *other) const
{
    // Starts at this item, so an item passes the test against itself; a null other gives false.
    for (const QTreeWidgetItem *up = this; up; up = up->parent()) {
        if (up == other)
            return true;
    }
    return false;
}
