#pragma once

#include "reports/engine/ReportTrace.h"

#include <QImage>
#include <QList>
#include <QString>

class QPrinter;
class ReportComposite;

// The ways a report leaves the program. Each one produces the pages anew.
namespace ReportOutput {

// A PDF file (A4 or the layouts' paper sizes) at `dpi`.
ReportTrace toPdf(const ReportComposite &report, const QString &path, int dpi = 1200);
// A printer as configured (a queue, or print to file).
ReportTrace toPrinter(const ReportComposite &report, QPrinter &printer);
// Page images at `dpi` (96: one pixel per layout unit).
QList<QImage> toImages(const ReportComposite &report, int dpi = 96, ReportTrace *trace = nullptr);

// Shows the messages collected while pages were made, one box each.
void showMessages(const ReportTrace &trace);

}
