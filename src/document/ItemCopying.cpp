#include "document/ItemCopying.h"

#include "common/LangText.h"
#include "common/StructItem.h"
#include "document/AttachmentFolder.h"
#include "document/ItemTypes.h"
#include "document/StructureDocument.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <utility>

namespace {

// One copy run: the copies are built as a detached subtree and put into the
// target tree at once, which keeps large copies cheap.
class SubtreeCopier
{
public:
    SubtreeCopier(StructureDocument &source, StructureDocument &target, StructureTree &targetTree)
        : m_source(source)
        , m_target(target)
        , m_targetTree(targetTree)
        , m_treesDiffer(&source.tlTreeList != &targetTree)
        , m_movesFiles(&source != &target && source.HasAttachments)
    {
        if (!m_movesFiles)
            return;
        m_sourceFolder = Attachments::folderFor(source.FileName);
        m_targetFolder = Attachments::folderFor(target.FileName);
        for (const QString &name : Attachments::listFiles(m_sourceFolder))
            m_sourceFiles[Attachments::itemId(name)].append(name);
    }

    // A copy of `item` (none when skipped) with copies of its children; `parent`
    // receives the copies of the children of a skipped item.
    StructTreeItem *copy(StructTreeItem *item, bool copyAll, StructTreeItem *detachedParent,
                         QList<StructTreeItem *> &tops)
    {
        if (m_treesDiffer)
            ++m_target.NextItemID;
        StructTreeItem *copy = nullptr;
        if (copyAll || !IsMeasurementType(item->itemData().Type)) {
            copy = makeCopy(item, m_treesDiffer ? m_target.NextItemID : item->itemData().ID);
            if (detachedParent)
                detachedParent->addChild(copy);
            else
                tops.append(copy);
            moveFiles(item, copy);
        }
        for (int i = 0; i < item->childCount(); ++i)
            this->copy(item->childItem(i), copyAll, copy ? copy : detachedParent, tops);
        return copy;
    }

    // Puts the detached copies into the target tree and gives them their expanded state.
    void attach(StructTreeItem *parent, const QList<StructTreeItem *> &tops)
    {
        for (StructTreeItem *top : tops) {
            if (parent)
                parent->addChild(top);
            else
                m_targetTree.adoptTopLevel(std::unique_ptr<StructTreeItem>(top));
        }
        for (StructTreeItem *item : std::as_const(m_expanded))
            item->setExpanded(true);
        if (!m_folderMade)
            return;
        m_targetTree.forEachItem([](StructTreeItem *each) {
            if (each->secondImageIndex() != StructTreeItem::AttachmentImage)
                each->setSecondImageIndex(StructTreeItem::NoAttachmentImage);
        });
    }

    // A detached copy with a record of its own; in a target with attachments it
    // carries the item's attachment mark.
    StructTreeItem *makeCopy(StructTreeItem *item, int id)
    {
        auto *copy = new StructTreeItem(item->itemData(), item->imageIndex());
        copy->itemData().ID = id;
        if (m_target.HasAttachments) {
            const int second = item->secondImageIndex();
            copy->setSecondImageIndex(second == StructTreeItem::NoImage ? StructTreeItem::NoAttachmentImage : second);
        }
        if (item->isExpanded())
            m_expanded.append(copy);
        return copy;
    }

private:
    void moveFiles(StructTreeItem *item, StructTreeItem *copy)
    {
        if (!m_movesFiles)
            return;
        const QStringList files = m_sourceFiles.value(item->itemData().ID);
        if (files.isEmpty() || !targetFolderReady())
            return;
        const TStructItemData &data = copy->itemData();
        for (const QString &name : files) {
            const QString newName = data.ID == item->itemData().ID ? name : Attachments::nameWithId(name, data.Name, data.ID);
            const QString from = Attachments::pathInFolder(m_sourceFolder, name);
            const QString to = Attachments::pathInFolder(m_targetFolder, newName);
            if (!from.isEmpty() && !to.isEmpty())
                QFile::rename(from, to);  // a file that cannot move stays where it is
        }
        if (m_folderMade)
            copy->setSecondImageIndex(StructTreeItem::AttachmentImage);
    }

    bool targetFolderReady()
    {
        if (QDir(m_targetFolder).exists())
            return true;
        const QString path = m_target.FileName;
        const bool hasFolder = path.contains(QLatin1Char('/'));
        if (!hasFolder && path.contains(LangText(QStringLiteral("NewStructure_25"))))
            return false;
        if (!QDir().mkpath(m_targetFolder))
            return false;
        m_target.HasAttachments = true;
        m_folderMade = true;
        return true;
    }

    StructureDocument &m_source;
    StructureDocument &m_target;
    StructureTree &m_targetTree;
    const bool m_treesDiffer;
    const bool m_movesFiles;
    QString m_sourceFolder;
    QString m_targetFolder;
    QHash<int, QStringList> m_sourceFiles;
    bool m_folderMade = false;
    QList<StructTreeItem *> m_expanded;
};

void CopyPagePart(StructTreeItem *item, bool firstLevel, bool measurements, StructureDocument &document,
                  bool treesDiffer, StructTreeItem *detachedParent, QList<StructTreeItem *> &tops,
                  SubtreeCopier &copier)
{
    if (treesDiffer)
        ++document.NextItemID;
    const int type = item->itemData().Type;
    const bool copied = IsMeasurementType(type) ? measurements : (firstLevel || type != itBlock);
    StructTreeItem *copy = nullptr;
    if (copied) {
        copy = copier.makeCopy(item, item->itemData().ID);
        if (detachedParent)
            detachedParent->addChild(copy);
        else
            tops.append(copy);
    }
    if (!firstLevel && (type == itBlock || type == itLightRod || type == itMPE))
        return;
    for (int i = 0; i < item->childCount(); ++i)
        CopyPagePart(item->childItem(i), false, measurements, document, treesDiffer, copy ? copy : detachedParent,
                     tops, copier);
}

}

StructTreeItem *CopyItemToTree(StructTreeItem *item, StructTreeItem *parent, StructureDocument &source,
                               bool copyAll, StructureDocument &target, StructureTree &targetTree)
{
    if (!item)
        return nullptr;
    SubtreeCopier copier(source, target, targetTree);
    QList<StructTreeItem *> tops;
    StructTreeItem *copy = copier.copy(item, copyAll, nullptr, tops);
    copier.attach(parent, tops);
    return copy;
}

void CopySubtree(StructTreeItem *item, StructTreeItem *parent, StructureDocument &document, bool firstLevel,
                 bool measurements, StructureTree &targetTree)
{
    if (!item)
        return;
    SubtreeCopier copier(document, document, targetTree);
    QList<StructTreeItem *> tops;
    CopyPagePart(item, firstLevel, measurements, document, &document.tlTreeList != &targetTree, nullptr, tops, copier);
    copier.attach(parent, tops);
}
