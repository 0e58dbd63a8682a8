/*
 * Rebuilds the attachment submenu each time the edit menu is about to open. The constructor adds
 * the submenu hidden and connects prepare, which works from the selected tree item: it sets
 * whether delete is enabled, then shows and fills the submenu if the item carries the attachment
 * image.
 */
#include "document/AttachmentMenu.h"

#include "common/LangText.h"
#include "document/AttachmentFolder.h"
#include "document/AttachmentOpening.h"
#include "document/ChildForm.h"
#include "document/StructTreeItem.h"

#include <QAction>
#include <QMenu>

AttachmentMenu::AttachmentMenu(TfrmChildForm &window)
    : QObject(&window)
    , m_window(window)
    , m_attachments(new QMenu(LangText(QStringLiteral("pmAttachments_15")), window.pmEdit))
{
    m_attachments->setObjectName(QStringLiteral("pmAttachments"));
    window.pmEdit->addMenu(m_attachments);
    m_attachments->menuAction()->setVisible(false);
    connect(window.pmEdit, &QMenu::aboutToShow, this, &AttachmentMenu::prepare);
}

void AttachmentMenu::prepare()
{
    StructureDocument &document = m_window.document();
    StructTreeItem *item = document.tlTreeList.selected();
    if (!item)
        return;
    m_window.pmDelete->setEnabled(item != document.tlTreeList.root());
    m_attachments->clear();
    const bool hasFiles = item->secondImageIndex() == StructTreeItem::AttachmentImage;
    m_attachments->menuAction()->setVisible(hasFiles);
    if (!hasFiles)
        return;
    const QString folder = Attachments::folderFor(document.FileName);
    for (const QString &file : Attachments::itemFiles(item->itemData().ID, folder, &document)) {
        // Qt takes a single "&" in an action text as the mark of a shortcut letter, so "R&D.pdf"
        // is passed as "R&&D.pdf" to be shown unchanged. Only the label is altered; the handler
        // keeps the real file name.
        QAction *entry = m_attachments->addAction(QString(file).replace(QLatin1Char('&'), QLatin1String("&&")));
        // The file is looked up again when chosen: it may have gone since the menu was filled.
        connect(entry, &QAction::triggered, this, [this, file] {
            AttachmentOpening::open(Attachments::folderFor(m_window.document().FileName), file);
        });
    }
}
