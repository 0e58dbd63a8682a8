#include "graphs/charts/ChartPrinting.h"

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

void setPrinterChooserForTests(std::function<bool(QPrinter &)> chooser_)
{
    chooser() = std::move(chooser_);
}

}
