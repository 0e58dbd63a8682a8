#pragma once

#include <QColor>
#include <QRect>
#include <QTreeWidget>

class StructureDocument;

// The tree widget of a structure tree. Items are dragged onto other items of this or
// another document's tree; the move rules decide (ItemMoving). While a drop would be
// accepted, its target shows a frame: green, blue while Shift is held.
class StructureTreeView : public QTreeWidget
{
    Q_OBJECT
public:
    explicit StructureTreeView(QWidget *parent = nullptr);
    ~StructureTreeView() override;

    // What a drag from this tree carries: the tree's own data and a mark naming this
    // tree, by which a drop finds the tree (and its document) the drag came from.
    QMimeData *dragData() const;

    // The document whose structure tree this is; none for other trees, from which
    // nothing is dropped anywhere.
    StructureDocument *document() const { return m_document; }
    void setDocument(StructureDocument *document) { m_document = document; }

    // The Move Up/Down toggle: drops reorder siblings instead of changing parents.
    bool siblingMoveMode() const { return m_siblingMoveMode; }
    void setSiblingMoveMode(bool on) { m_siblingMoveMode = on; }

    QColor dropFrameColour() const { return m_frameColour; }

protected:
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    StructureDocument *sourceDocument(const QDropEvent *event) const;
    void showFrame(const QRect &rect, bool shift);

    quint64 m_serial;
    StructureDocument *m_document = nullptr;
    bool m_siblingMoveMode = false;
    QRect m_frame;
    QColor m_frameColour = Qt::green;
};
