/*
 * Shows a report in a print preview and prints it from there. run() generates the pages once, fits
 * them to the width, and then opens the dialog or hands it to an installed runner. The pages are
 * made in a callback: the preview widget emits paintRequested, paintPages fills m_lastTrace, and
 * generate shows the messages afterwards. Printing does not reuse the preview's pages but
 * generates the report again into a printer of its own.
 */
#include "reports/engine/ReportPreviewDialog.h"

#include "common/LangText.h"
#include "platform/FrameFit.h"
#include "reports/engine/ReportComposite.h"
#include "reports/engine/ReportOutput.h"

#include <QApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The chooser is empty until one is installed, and then serves every dialog until it is replaced;
// runner() works the same way.
std::function<bool(QPrinter &)> &printerChooser()
{
    static std::function<bool(QPrinter &)> chooser;
    return chooser;
}

std::function<void(ReportPreviewDialog &)> &runner()
{
    static std::function<void(ReportPreviewDialog &)> handler;
    return handler;
}

// Runs a generation with the hourglass; no exception leaves it.
template <typename Generate>
ReportTrace generateWithCursor(Generate generate)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ReportTrace trace;
    // During a preview this runs inside a slot, and Qt does not support exceptions thrown out of
    // slots. When generation throws, the assignment to trace never happens, so the result holds
    // only the error text.
    try {
        trace = generate();
    } catch (const std::exception &error) {
        trace.messages.append(QString::fromLocal8Bit(error.what()));
    }
    // Qt stacks override cursors, so each one set needs one restore; this line is also reached
    // after a caught error.
    QApplication::restoreOverrideCursor();
    return trace;
}

}

ReportPreviewDialog::ReportPreviewDialog(const ReportComposite &report, const QString &caption, QWidget *parent)
    : QDialog(parent), m_report(report), m_previewPrinter(new QPrinter(QPrinter::HighResolution))
{
    setWindowTitle(caption);
    setModal(true);
    m_preview = new QPrintPreviewWidget(m_previewPrinter, this);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &ReportPreviewDialog::paintPages);
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &ReportPreviewDialog::updatePageLabel);

    auto *tools = new QToolBar(this);
    // Print and Close lead, so a narrow window never hides them behind the overflow arrow.
    tools->addAction(LangText("PreviewPrint_15"), this, &ReportPreviewDialog::print);
    tools->addAction(LangText("PreviewClose_15"), this, &QDialog::accept);
    tools->addSeparator();
    tools->addAction(LangText("pmPageFirst_15"), this, &ReportPreviewDialog::firstPage);
    tools->addAction(LangText("pmPagePrev_15"), this, &ReportPreviewDialog::previousPage);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setMinimumWidth(80);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    tools->addWidget(m_pageLabel);
    tools->addAction(LangText("pmPageNext_15"), this, &ReportPreviewDialog::nextPage);
    tools->addAction(LangText("pmPageLast_15"), this, &ReportPreviewDialog::lastPage);
    tools->addSeparator();
    tools->addAction(LangText("PreviewZoomIn_15"), this, &ReportPreviewDialog::zoomIn);
    tools->addAction(LangText("PreviewZoomOut_15"), this, &ReportPreviewDialog::zoomOut);
    tools->addAction(LangText("PreviewFitWidth_15"), this, &ReportPreviewDialog::fitToWidth);
    tools->addAction(LangText("PreviewWholePage_15"), this, &ReportPreviewDialog::fitInView);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(m_preview, 1);
    // Wide enough for the whole tool bar, tall enough for a page, with its frame
    // within the screen.
    FrameFit::keepOnScreen(*this, QSize(std::max(900, tools->sizeHint().width()), 1000));
}

ReportPreviewDialog::~ReportPreviewDialog()
{
    // The widget works with the printer and must go first. Left to its parent, it would be deleted
    // only after this body, when the printer is already gone.
    delete m_preview;
    delete m_previewPrinter;
}

void ReportPreviewDialog::setPrinterChooserForTests(std::function<bool(QPrinter &)> chooser)
{
    printerChooser() = std::move(chooser);
}

void ReportPreviewDialog::setRunnerForTests(std::function<void(ReportPreviewDialog &)> handler)
{
    // An empty function brings back exec().
    runner() = std::move(handler);
}

void ReportPreviewDialog::paintPages(QPrinter *printer)
{
    // The widget asks again when it rebuilds its pages, and each pass replaces the trace of the
    // one before.
    m_lastTrace = generateWithCursor([&] { return ReportOutput::toPrinter(m_report, *printer); });
}

void ReportPreviewDialog::generate()
{
    // Later calls do nothing, so the messages are shown once per dialog.
    if (m_generated)
        return;
    m_generated = true;
    // Emits paintRequested and so runs paintPages before it returns; m_lastTrace is therefore
    // filled when its messages are shown below.
    m_preview->updatePreview();
    updatePageLabel();
    ReportOutput::showMessages(m_lastTrace);
}

void ReportPreviewDialog::run()
{
    generate();
    m_preview->fitToWidth();
    if (runner())
        runner()(*this);
    else
        exec();
}

int ReportPreviewDialog::currentPage() const
{
    return m_preview->currentPage();
}

int ReportPreviewDialog::pageCount() const
{
    return m_preview->pageCount();
}

void ReportPreviewDialog::updatePageLabel()
{
    m_pageLabel->setText(QStringLiteral("%1 / %2").arg(currentPage()).arg(pageCount()));
}

void ReportPreviewDialog::firstPage()
{
    m_preview->setCurrentPage(1);
    updatePageLabel();
}

void ReportPreviewDialog::previousPage()
{
    // Pages count from 1, so on the first page this stays at 1; nextPage likewise stops at the
    // page count.
    m_preview->setCurrentPage(std::max(1, currentPage() - 1));
    updatePageLabel();
}

void ReportPreviewDialog::nextPage()
{
    m_preview->setCurrentPage(std::min(pageCount(), currentPage() + 1));
    updatePageLabel();
}

void ReportPreviewDialog::lastPage()
{
    m_preview->setCurrentPage(pageCount());
    updatePageLabel();
}

void ReportPreviewDialog::zoomIn()
{
    m_preview->zoomIn();
}

void ReportPreviewDialog::zoomOut()
{
    m_preview->zoomOut();
}

void ReportPreviewDialog::fitToWidth()
{
    m_preview->fitToWidth();
}

void ReportPreviewDialog::fitInView()
{
    m_preview->fitInView();
}

void ReportPreviewDialog::print()
{
    // A separate printer keeps what the user picks in the print dialog away from the one the
    // preview paints on.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    bool accepted = false;
    // An installed chooser replaces the print dialog: it gets the same printer to configure, and
    // its result counts as accepted or cancelled.
    if (printerChooser()) {
        accepted = printerChooser()(printer);
    } else {
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(windowTitle());
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return;
    // Kept in a local trace, so m_lastTrace still describes the preview. The messages wait until
    // the normal cursor is back.
    const ReportTrace trace = generateWithCursor([&] { return ReportOutput::toPrinter(m_report, printer); });
    ReportOutput::showMessages(trace);
}
