#pragma once

#include <QStringList>
#include <functional>

// The printers the program can print on: the system's print queues plus the
// built-in PDF printer, which is always there, so a machine without a print
// queue still has a printer and every report can be saved as a PDF file.
namespace PrinterList {

inline constexpr const char *PdfPrinterName = "PDF";

// System queue names first, then PdfPrinterName.
QStringList printerNames();

// True when printerNames() is not empty.
bool anyPrinterInstalled();

// Tests replace the system's queue list (e.g. with an empty one, or with no
// entries at all including the PDF printer when includePdf is false).
// An empty function restores the real list.
void setSystemPrintersForTests(std::function<QStringList()> provider, bool includePdf = true);

}
