#include "platform/PrinterList.h"

#include <QPrinterInfo>

namespace PrinterList {

namespace {

struct Source
{
    std::function<QStringList()> provider;
    bool includePdf = true;
};

Source &source()
{
    static Source s;
    return s;
}

}

QStringList printerNames()
{
    QStringList names = source().provider ? source().provider()
                                          : QPrinterInfo::availablePrinterNames();
    if (source().includePdf)
        names << QString::fromLatin1(PdfPrinterName);
    return names;
}

bool anyPrinterInstalled()
{
    return !printerNames().isEmpty();
}

void setSystemPrintersForTests(std::function<QStringList()> provider, bool includePdf)
{
    // Decided before the move below, which may leave provider empty.
    source().includePdf = provider ? includePdf : true;
    source().provider = std::move(provider);
}

}
