#include "graphs/charts/ChartPrinting.h"

#include <QtCharts/QChart>

#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

std::function<bool(QPrinter &)> &chooser()
{
    static std::function<bool(QPrinter &)> instance;
    return instance;
}

}

namespace ChartPrinting {

bool printLandscape(QWidget *parent, const QString &documentName, const PagePainter &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setPageOrientation(QPageLayout::Landscape);
    bool accepted = false;
    if (chooser()) {
        accepted = chooser()(printer);
    } else {
        QPrintDialog dialog(&printer, parent);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page(0, 0, printer.width(), printer.height());
    paint(painter, page);
    return painter.end();
}

void paintChart(QChart &chart, QPainter &painter, const QRect &page)
{
    // A landscape sheet about as wide as a large window: fonts and lines keep their
    // screen proportions.
    constexpr qreal LogicalWidth = 1100;
    const QSizeF logical(LogicalWidth, LogicalWidth * page.height() / qMax(1, page.width()));
    const QRectF onScreen = chart.geometry();
    chart.setGeometry(QRectF(onScreen.topLeft(), logical));
    if (chart.layout())
        chart.layout()->activate();
    if (QGraphicsScene *scene = chart.scene())
        scene->render(&painter, page, QRectF(onScreen.topLeft(), logical), Qt::IgnoreAspectRatio);
    chart.setGeometry(onScreen);
    if (chart.layout())
        chart.layout()->activate();
}

void setPrinterChooserForTests(std::function<bool(QPrinter &)> chooser_)
{
    chooser() = std::move(chooser_);
}

}
