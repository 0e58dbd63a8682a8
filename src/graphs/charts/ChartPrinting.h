#pragma once

#include <QString>

#include <functional>

class QChart;
class QPainter;
class QPrinter;
class QRect;
class QWidget;

// Printing a chart or table window: a landscape page, the print dialog, and the
// picture drawn to fill the printable area. Returns whether a page was printed.
namespace ChartPrinting {

using PagePainter = std::function<void(QPainter &, const QRect &page)>;

bool printLandscape(QWidget *parent, const QString &documentName, const PagePainter &paint);

// Draws the chart laid out anew for the page's shape, filling the page; the chart
// keeps its size on screen.
void paintChart(QChart &chart, QPainter &painter, const QRect &page);

// Tests answer the print dialog: the chooser sets up the printer and returns whether
// printing goes ahead. An empty function restores the dialog.
void setPrinterChooserForTests(std::function<bool(QPrinter &)> chooser);

}
