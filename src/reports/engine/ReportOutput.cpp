/*
 * Sends the same report generation to a PDF file, a printer or a list of images by choosing the
 * sink, and hands back the trace of what was produced.
 */
#include "reports/engine/ReportOutput.h"

#include "common/UserMessages.h"
#include "reports/engine/ImagePageSink.h"
#include "reports/engine/PagedDeviceSink.h"
#include "reports/engine/ReportComposite.h"

#include <QPdfWriter>
#include <QPrinter>

namespace ReportOutput {

ReportTrace toPdf(const ReportComposite &report, const QString &path, int dpi)
{
    QPdfWriter writer(path);
    // Set before any painting, because the sink reports the device's resolution as its own.
    writer.setResolution(dpi);
    writer.setCreator(QStringLiteral("Kalivant"));
    // Declared after the writer, so it is destroyed first and its painter ends while the device
    // still exists.
    PagedDeviceSink sink(writer);
    return report.generate(sink);
}

ReportTrace toPrinter(const ReportComposite &report, QPrinter &printer)
{
    PagedDeviceSink sink(printer);
    return report.generate(sink);
}

QList<QImage> toImages(const ReportComposite &report, int dpi, ReportTrace *trace)
{
    ImagePageSink sink(dpi);
    const ReportTrace produced = report.generate(sink);
    if (trace)
        *trace = produced;
    return sink.pages();
}

void showMessages(const ReportTrace &trace)
{
    for (const QString &message : trace.messages)
        UserMessages::information(message);
}

}
