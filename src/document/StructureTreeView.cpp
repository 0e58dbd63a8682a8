/*
 * Lets items be dragged between the document trees of one process. A drag carries the process ID
 * and the serial number of its tree, and sourceDocument finds the document again through Trees(),
 * where a view is entered on construction and removed on destruction. CanDropItem judges the moves
 * of the drag and DropItem carries out the drop, both with the same four inputs. The frame chosen
 * during the drag is kept as state and drawn by paintEvent.
 */
#include "document/StructureTreeView.h"

#include "document/ItemMoving.h"
#include "document/StructTreeItem.h"
#include "document/StructTreeMarkDelegate.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHash>
#include <QMimeData>
#include <QPainter>
#include <QPointer>

namespace {

const QString SourceFormat = QStringLiteral("application/x-kalivant-structure-tree");

// The trees of this process by serial number; a drop names its source by the number.
QHash<quint64, QPointer<StructureTreeView>> &Trees()
{
    static QHash<quint64, QPointer<StructureTreeView>> trees;
    return trees;
}

quint64 NextSerial()
{
    static quint64 serial = 0;
    // The first number is 1, and numbers are not reused, so the mark of a closed tree cannot name
    // a later one.
    return ++serial;
}

}

StructureTreeView::StructureTreeView(QWidget *parent)
    : QTreeWidget(parent)
    , m_serial(NextSerial())
{
    Trees().insert(m_serial, this);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setItemDelegate(new StructTreeMarkDelegate(this));
}

StructureTreeView::~StructureTreeView()
{
    Trees().remove(m_serial);
}

QMimeData *StructureTreeView::mimeData(const QList<QTreeWidgetItem *> &items) const
{
    QMimeData *data = QTreeWidget::mimeData(items);
    // Qt returns no data object for an empty item list; the mark then stands alone.
    if (!data)
        data = new QMimeData;
    QByteArray mark;
    // sourceDocument reads the two values back in this order and with these types.
    QDataStream(&mark, QIODevice::WriteOnly) << qint64(QCoreApplication::applicationPid()) << m_serial;
    data->setData(SourceFormat, mark);
    return data;
}

QMimeData *StructureTreeView::dragData() const
{
    return mimeData(selectedItems());
}

StructureDocument *StructureTreeView::sourceDocument(const QDropEvent *event) const
{
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasFormat(SourceFormat))
        return nullptr;
    QDataStream mark(data->data(SourceFormat));
    qint64 process = 0;
    quint64 serial = 0;
    mark >> process >> serial;
    // Another running copy also counts its trees from 1, so the serial number means something only
    // together with the process ID.
    if (mark.status() != QDataStream::Ok || process != QCoreApplication::applicationPid())
        return nullptr;
    const QPointer<StructureTreeView> source = Trees().value(serial);
    return source ? source->document() : nullptr;
}

void StructureTreeView::showFrame(const QRect &rect, bool shift)
{
    // Move events come in quick succession; as long as the frame stays the same, no repaint is
    // asked for.
    if (rect == m_frame && m_frameColour == (shift ? QColor(Qt::blue) : QColor(Qt::green)))
        return;
    m_frame = rect;
    m_frameColour = shift ? QColor(Qt::blue) : QColor(Qt::green);
    viewport()->update();
}

void StructureTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    // Only the source is checked here; the target item is judged on each move.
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
    // The frame goes first, since the drop may move the row it surrounds.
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
    // The pen is 2 wide and centred on the outline, so the rectangle is drawn 1 further in to keep
    // the line within the row.
    painter.setPen(QPen(m_frameColour, 2));
    painter.drawRect(m_frame.adjusted(1, 1, -1, -1));
}
