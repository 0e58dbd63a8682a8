#include "document/ItemCopying.h"

#include "common/LangText.h"
#include "common/StructItem.h"
#include "document/AttachmentFolder.h"
#include "document/AttachmentReturns.h"
#include "document/ItemTypes.h"
#include "document/StructureDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <optional>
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
        , m_idsWithFiles(m_treesDiffer ? Attachments::idsWithFiles(target) : QSet<int>())
    {
        if (!m_movesFiles)
            return;
        m_sourceFolder = Attachments::folderFor(source.FileName);
        m_targetFolder = Attachments::folderFor(target.FileName);
        m_targetNameLimit = Attachments::nameLimit(m_targetFolder);
        for (const QString &name : Attachments::listFiles(m_sourceFolder))
            m_sourceFiles[Attachments::itemId(name)].append(name);
    }

    // A copy of `item` (none when skipped) with copies of its children; `parent`
    // receives the copies of the children of a skipped item.
    StructTreeItem *copy(StructTreeItem *item, bool copyAll, StructTreeItem *detachedParent,
                         QList<StructTreeItem *> &tops)
    {
        if (m_treesDiffer)
            m_target.NextItemID = Attachments::nextFreeId(m_target.NextItemID, m_idsWithFiles);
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
        if (!m_targetGainsAttachments)
            return;
        m_targetTree.forEachItem([](StructTreeItem *each) {
            if (each->secondImageIndex() != StructTreeItem::AttachmentImage)
                each->setSecondImageIndex(StructTreeItem::NoAttachmentImage);
        });
    }

    // The first attachment file of the subtree that could not follow its copy, as the
    // copy run would move it; empty when every file can. Nothing changes.
    QString fileThatCannotFollow(StructTreeItem *item)
    {
        if (!m_movesFiles)
            return QString();
        const bool folderExists = QDir(m_targetFolder).exists();
        const bool targetWritable = folderExists ? QFileInfo(m_targetFolder).isWritable() : canMakeTargetFolder();
        const bool sourceWritable = QFileInfo(m_sourceFolder).isWritable();
        QSet<QString> taken;
        int copyId = m_target.NextItemID;
        QString blocked;
        ForEachInSubtree(item, [&](StructTreeItem *each) {
            if (m_treesDiffer)
                copyId = Attachments::nextFreeId(copyId, m_idsWithFiles);
            const int id = m_treesDiffer ? copyId : each->itemData().ID;
            for (const QString &name : m_sourceFiles.value(each->itemData().ID)) {
                const QString newName = targetName(name, each, each->itemData().Name, id);
                const QString to = Attachments::pathInFolder(m_targetFolder, newName);
                const bool fits = !to.isEmpty() && !Attachments::pathInFolder(m_sourceFolder, name).isEmpty()
                    && QFile::encodeName(newName).size() <= m_targetNameLimit && !taken.contains(newName)
                    && !(folderExists && QFileInfo::exists(to));
                if (blocked.isEmpty() && !(fits && targetWritable && sourceWritable))
                    blocked = name;
                taken.insert(newName);
            }
        });
        return blocked;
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
            const QString newName = targetName(name, item, data.Name, data.ID);
            const QString from = Attachments::pathInFolder(m_sourceFolder, name);
            const QString to = Attachments::pathInFolder(m_targetFolder, newName);
            // A file that cannot move stays where it is.
            if (!from.isEmpty() && !to.isEmpty() && QFile::rename(from, to))
                followMovedFile(name, newName);
        }
        if (m_targetGainsAttachments)
            copy->setSecondImageIndex(StructTreeItem::AttachmentImage);
    }

    // The target follows the file, so that closing it without saving sends the file back to
    // where it was before it first moved.
    void followMovedFile(const QString &name, const QString &newName)
    {
        std::optional<MovedInFile> file = m_source.FileChanges.takeMovedIn(name);
        if (!file) {
            if (!m_sourceStamp)
                m_sourceStamp = AttachmentReturns::documentStamp(m_source.FileName);
            file = MovedInFile{QString(), m_source.FileName, name, *m_sourceStamp};
        }
        file->name = newName;
        m_target.FileChanges.addMovedIn(*file);
    }

    // A file keeps its name when its copy keeps the item's ID; otherwise the name carries
    // the copy's name and ID, shortened to what the target folder takes.
    QString targetName(const QString &name, const StructTreeItem *item, const QString &copyName, int copyId) const
    {
        return copyId == item->itemData().ID ? name : Attachments::nameWithId(name, copyName, copyId, m_targetNameLimit);
    }

    bool mayMakeTargetFolder() const
    {
        const QString path = m_target.FileName;
        return path.contains(QLatin1Char('/')) || !path.contains(LangText(QStringLiteral("NewStructure_25")));
    }

    // Whether the folder could be made: allowed, and the nearest existing folder above it is writable.
    bool canMakeTargetFolder() const
    {
        if (!mayMakeTargetFolder())
            return false;
        const QFileInfo place = Attachments::nearestExisting(QFileInfo(m_targetFolder).absolutePath());
        return place.isDir() && place.isWritable();
    }

    bool targetFolderReady()
    {
        if (!QDir(m_targetFolder).exists() && !(mayMakeTargetFolder() && QDir().mkpath(m_targetFolder)))
            return false;
        // A folder that was there but empty gains files too: saving must carry them along.
        if (!m_target.HasAttachments) {
            m_target.HasAttachments = true;
            m_targetGainsAttachments = true;
        }
        return true;
    }

    StructureDocument &m_source;
    StructureDocument &m_target;
    StructureTree &m_targetTree;
    const bool m_treesDiffer;
    const bool m_movesFiles;
    QString m_sourceFolder;
    QString m_targetFolder;
    int m_targetNameLimit = 255;
    QHash<int, QStringList> m_sourceFiles;
    const QSet<int> m_idsWithFiles;                // of the target: no copy takes one of these
    std::optional<QByteArray> m_sourceStamp;
    bool m_targetGainsAttachments = false;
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

QString AttachmentThatCannotFollow(StructTreeItem *item, StructureDocument &source, StructureDocument &target)
{
    if (!item)
        return QString();
    return SubtreeCopier(source, target, target.tlTreeList).fileThatCannotFollow(item);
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
