#include "document/StructureTreeView.h"

#include "document/ItemMoving.h"
#include "document/StructTreeItem.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QPainter>

StructureTreeView::StructureTreeView(QWidget *parent)
    : QTreeWidget(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

StructureDocument *StructureTreeView::sourceDocument(const QDropEvent *event) const
{
    const auto *source = qobject_cast<const StructureTreeView *>(event->source());
    return source ? source->document() : nullptr;
}

void StructureTreeView::showFrame(const QRect &rect, bool shift)
{
    if (rect == m_frame && m_frameColour == (shift ? QColor(Qt::blue) : QColor(Qt::green)))
        return;
    m_frame = rect;
    m_frameColour = shift ? QColor(Qt::blue) : QColor(Qt::green);
    viewport()->update();
}

void StructureTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    event->setAccepted(sourceDocument(event) != nullptr);
}

void StructureTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    try {
        auto *target = static_cast<StructTreeItem *>(itemAt(event->position().toPoint()));
        const bool accepted = CanDropItem({sourceDocument(event), m_document, target, m_siblingMoveMode});
        event->setAccepted(accepted);
        if (accepted)
            event->setDropAction(Qt::MoveAction);
        showFrame(accepted ? visualItemRect(target) : QRect(), event->modifiers().testFlag(Qt::ShiftModifier));
    } catch (...) {
        event->ignore();
    }
}

void StructureTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    showFrame(QRect(), false);
    event->accept();
}

void StructureTreeView::dropEvent(QDropEvent *event)
{
    showFrame(QRect(), false);
    auto *target = static_cast<StructTreeItem *>(itemAt(event->position().toPoint()));
    try {
        DropItem({sourceDocument(event), m_document, target, m_siblingMoveMode});
    } catch (...) {
        // A move that fails halfway leaves what it changed; the program goes on.
    }
    // The drop already moved the items: the drag must not remove anything itself.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void StructureTreeView::paintEvent(QPaintEvent *event)
{
    QTreeWidget::paintEvent(event);
    if (m_frame.isNull())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(m_frameColour, 2));
    painter.drawRect(m_frame.adjusted(1, 1, -1, -1));
}
