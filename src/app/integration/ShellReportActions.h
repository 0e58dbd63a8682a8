#pragma once

#include "app/commands/ReportActions.h"

#include <QPointer>

#include <memory>

class QWidget;
class TfrmHeader;
class TfrmMainForm;
class TfrmOptions;
class TfrmPrintStructure;
class TfrmProtocols;
class ProReportPrint;
class TfrmReport;

// The main window's report commands carried out by the report windows: the light report
// (File > Preview and its tool button) and the report header dialog (File > Header Setup).
// Both windows are created once at start-up in their place of the start-up order.
class ShellReportActions : public ReportActions
{
public:
    explicit ShellReportActions(TfrmMainForm &mainForm);
    ~ShellReportActions() override;

    void headerSetup() override;
    void lightReportPreview() override;
    // The PRO report commands on the active document.
    void createProReport() override;
    void previewProReport() override;
    void options() override;
    void printStructure() override;
    // The PRO report window, created once at start-up.
    void createReportWindows() override;

    // The light report is no window; it lives as long as the main window.
    TfrmReport *createLightReport();
    // The header dialog, tied to the light report (which reads its texts and fonts).
    TfrmHeader *createHeaderDialog(QWidget *parent);
    // The options dialog, created once in its place of the start-up order.
    TfrmOptions *createOptionsDialog(QWidget *parent);
    // The structure printout is no window either; created at start-up like the light report.
    TfrmPrintStructure *createStructurePrintout();

private:
    TfrmMainForm &m_main;
    QPointer<TfrmReport> m_lightReport;
    QPointer<TfrmHeader> m_header;
    QPointer<TfrmOptions> m_options;
    QPointer<TfrmPrintStructure> m_structurePrintout;
    QPointer<TfrmProtocols> m_protocols;
    std::unique_ptr<ProReportPrint> m_proPrint;   // the PRO print forms, made from the report window
};
