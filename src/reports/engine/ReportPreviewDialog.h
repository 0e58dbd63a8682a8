#pragma once

#include "reports/engine/ReportTrace.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class ReportComposite;

// The modal preview of a report: pages on a QPrintPreviewWidget with page
// navigation, zoom and Print. Every generation (the preview's and each
// print's) produces the pages anew; messages raised while the pages are made
// are shown after the generation.
class ReportPreviewDialog : public QDialog
{
    Q_OBJECT
public:
    ReportPreviewDialog(const ReportComposite &report, const QString &caption, QWidget *parent = nullptr);
    ~ReportPreviewDialog() override;

    // Makes the preview pages (once) and shows their messages.
    void generate();
    // Shows the dialog modally (tests: the handler installed below instead).
    void run();

    QPrintPreviewWidget *previewWidget() const { return m_preview; }
    int currentPage() const;
    int pageCount() const;
    const ReportTrace &lastTrace() const { return m_lastTrace; }

    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void zoomIn();
    void zoomOut();
    void fitToWidth();
    void fitInView();
    // Asks for a printer (print dialog) and prints the report on it.
    void print();

    // Tests: replaces the print dialog (answer false to cancel) and the
    // modal run of the dialog.
    static void setPrinterChooserForTests(std::function<bool(QPrinter &)> chooser);
    static void setRunnerForTests(std::function<void(ReportPreviewDialog &)> runner);

private:
    void paintPages(QPrinter *printer);
    void updatePageLabel();

    const ReportComposite &m_report;
    QPrintPreviewWidget *m_preview;
    QPrinter *m_previewPrinter;
    QLabel *m_pageLabel;
    ReportTrace m_lastTrace;
    bool m_generated = false;
};
