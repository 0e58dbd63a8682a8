/*
 * Connects the report window's preview action to the print forms and supplies the callback that
 * fills their page headers. The action composes the report from the window's current document and
 * shows it in a dialog.
 */
#include "reports/printforms/ProReportPreview.h"

#include "common/LangText.h"
#include "reports/Header.h"
#include "reports/engine/ReportLabel.h"
#include "reports/engine/ReportPreviewDialog.h"
#include "reports/printforms/ProReportPrint.h"
#include "reports/protocols/Protocols.h"

#include <QAction>
#include <QLineEdit>

void ShowProReportPreview(TfrmProtocols &window, ProReportPrint &print)
{
    // Without a document there is nothing to compose, so the action does nothing.
    if (!window.Document)
        return;
    const ReportComposite report = print.compose(*window.Document);
    window.setEnabled(false);
    {
        // The inner block destroys the dialog before the window is enabled again.
        ReportPreviewDialog preview(report, LangText("PRORepPrintPrevHint_30"), &window);
        preview.run();
    }
    window.setEnabled(true);
}

std::unique_ptr<ProReportPrint> InstallProReportPrinting(TfrmProtocols &window, std::function<TfrmHeader *()> header)
{
    auto print = std::make_unique<ProReportPrint>(window);
    ProPrintContext &context = print->Context;
    // The reference to the context stays good when the unique_ptr is handed on, since the object
    // itself does not move. The header dialog is asked for at each run, so its current fonts are
    // used.
    context.FillHeader = [header, &context](ReportLayout &layout, ReportRun &run) {
        TfrmHeader *dialog = header ? header() : nullptr;
        if (!dialog)
            return;
        const QList<QPair<const char *, QLineEdit *>> fonts = {
            {"qrlOperator1", dialog->edtOperator1}, {"qrlOperator2", dialog->edtOperator2},
            {"qrlOperator3", dialog->edtOperator3}, {"qrlTestSite1", dialog->edtTestSite1},
            {"qrlTestSite2", dialog->edtTestSite2}, {"qrlTestSite3", dialog->edtTestSite3},
        };
        for (const auto &[name, edit] : fonts)
            if (auto *label = layout.element<ReportLabel>(QLatin1String(name)); label && edit)
                label->setFont(edit->font());
        dialog->FillReportHeader(QStringLiteral("PRO"), context.Document, &layout, &run);
    };
    ProReportPrint *forms = print.get();
    TfrmProtocols *target = &window;
    // The connection holds a plain pointer to the forms, so the caller must keep the returned
    // object for as long as the action can be triggered.
    QObject::connect(window.action(QStringLiteral("pmReportPrev")), &QAction::triggered, &window,
                     [target, forms] { ShowProReportPreview(*target, *forms); });
    return print;
}
