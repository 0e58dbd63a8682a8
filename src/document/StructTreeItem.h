#pragma once

#include "common/StructItem.h"

#include <QIcon>
#include <QTreeWidgetItem>

#include <memory>

// One item of the structure tree. It owns its TItemsData record, so the record
// is freed together with the item (and with every item of a deleted subtree).
class StructTreeItem : public QTreeWidgetItem
{
public:
    static constexpr int ItemType = QTreeWidgetItem::UserType + 1;
    static constexpr int NoImage = -1;
    static constexpr int AttachmentImage = 76;     // second image: the item has attachment files
    static constexpr int NoAttachmentImage = 77;   // second image: it has none
    // The item's second picture, the attachment mark (none without a second image).
    static constexpr int SecondImageRole = Qt::UserRole + 76;
    // The tree shows at most this many characters of a name; the record keeps it whole.
    static constexpr qsizetype MaxShownNameLength = 200;

    explicit StructTreeItem(const TStructItemData &data = {}, int imageIndex = NoImage);
    explicit StructTreeItem(TStructItemData &&data, int imageIndex = NoImage);

    TStructItemData &itemData() { return m_record->Data; }
    const TStructItemData &itemData() const { return m_record->Data; }

    // Sets the item name in the record and (shortened when long) as the tree text.
    void setName(const QString &name);

    // The item picture of an image index ("icons/item_<type>.svg" beside the program).
    static QIcon imageOfIndex(int imageIndex);
    // The attachment mark of a second image index ("icons/mark_76.svg", "icons/mark_77.svg").
    static QIcon markOfIndex(int secondImageIndex);

    int imageIndex() const { return m_imageIndex; }
    void setImageIndex(int index);
    int secondImageIndex() const { return m_secondImageIndex; }
    void setSecondImageIndex(int index);

    // Level from the top of the tree: top-level items are level 0.
    int level() const;

    StructTreeItem *parentItem() const { return static_cast<StructTreeItem *>(parent()); }
    StructTreeItem *childItem(int index) const { return static_cast<StructTreeItem *>(child(index)); }

    // True when this item is `other` or lies below it.
    bool isSelfOrBelow(const StructTreeItem *other) const;

    // The tree shows the picture of the item's image index and, beside it, its mark.
    QVariant data(int column, int role) const override;

private:
    std::unique_ptr<TItemsData> m_record;
    int m_imageIndex = NoImage;
    int m_secondImageIndex = NoImage;
};
