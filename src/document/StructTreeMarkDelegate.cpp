#include "document/StructTreeMarkDelegate.h"

#include "document/StructTreeItem.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int Gap = 2;

}

void StructTreeMarkDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QIcon mark = index.data(StructTreeItem::SecondImageRole).value<QIcon>();
    if (mark.isNull())
        return;
    // One picture of both: the type picture on the left (empty when the item has none),
    // the mark on the right; the decoration widens to hold them.
    // The view's picture size (a missing type picture would leave no size of its own).
    const auto *view = qobject_cast<const QAbstractItemView *>(option->widget);
    const QStyle *style = option->widget ? option->widget->style() : QApplication::style();
    const int side = view && view->iconSize().isValid() ? view->iconSize().height()
                                                        : style->pixelMetric(QStyle::PM_SmallIconSize, option, option->widget);
    const qreal ratio = option->widget ? option->widget->devicePixelRatioF() : 1.0;
    QPixmap both(QSize(2 * side + Gap, side) * ratio);
    both.setDevicePixelRatio(ratio);
    both.fill(Qt::transparent);
    QPainter painter(&both);
    if (!option->icon.isNull())
        option->icon.paint(&painter, QRect(0, 0, side, side));
    mark.paint(&painter, QRect(side + Gap, 0, side, side));
    painter.end();
    option->icon = QIcon(both);
    option->decorationSize = QSize(2 * side + Gap, side);
    option->features |= QStyleOptionViewItem::HasDecoration;
}
