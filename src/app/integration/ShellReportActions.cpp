/*
 * Carries out the report commands with report objects that are created on first need and then
 * reused. Each is held by a QPointer, which turns null when the object is destroyed, so the create
 * methods can be called at any time and in any number. The header dialog is built on the light
 * report, and the PRO print forms on the PRO report window, which fixes the order of creation in
 * both cases.
 */
#include "app/integration/ShellReportActions.h"

#include "app/MainForm.h"
#include "reports/Header.h"
#include "reports/Options.h"
#include "reports/Report.h"
#include "reports/ReportHost.h"
#include "reports/prodata/ProReportCommands.h"
#include "reports/structure/PrintStructure.h"
#include "reports/printforms/ProReportPreview.h"
#include "reports/printforms/ProReportPrint.h"
#include "reports/protocols/Protocols.h"

TfrmReport *ShellReportActions::createLightReport()
{
    if (!m_lightReport)
        m_lightReport = new TfrmReport(&m_main);
    return m_lightReport;
}

TfrmHeader *ShellReportActions::createHeaderDialog(QWidget *parent)
{
    if (!m_header) {
        // Asking for the report through its create method makes it first if need be, so the dialog
        // gets a report even when it is the first of the two to be requested.
        m_header = new TfrmHeader(createLightReport(), parent);
        m_header->setObjectName(QStringLiteral("frmHeader"));
    }
    return m_header;
}

void ShellReportActions::headerSetup()
{
    createHeaderDialog(&m_main)->mmFileHeadSetUpClick();
}

void ShellReportActions::lightReportPreview()
{
    createHeaderDialog(&m_main); // the report takes its comment lines and date from it
    createLightReport()->mmFilePreviewClick();
}

void ShellReportActions::createProReport()
{
    ProReportCommands::createReport(ReportHostInstance().activeDocument());
}

void ShellReportActions::previewProReport()
{
    ProReportCommands::previewReport(ReportHostInstance().activeDocument());
}

TfrmOptions *ShellReportActions::createOptionsDialog(QWidget *parent)
{
    if (!m_options)
        m_options = new TfrmOptions(parent);
    return m_options;
}

void ShellReportActions::options()
{
    createOptionsDialog(&m_main)->showOptions();
}

TfrmPrintStructure *ShellReportActions::createStructurePrintout()
{
    if (!m_structurePrintout)
        m_structurePrintout = new TfrmPrintStructure(&m_main);
    return m_structurePrintout;
}

void ShellReportActions::printStructure()
{
    createStructurePrintout()->PrintStructureExecute();
}

ShellReportActions::ShellReportActions(TfrmMainForm &mainForm) : m_main(mainForm) {}
// Defined here, where ProReportPrint.h is included: the unique_ptr member needs the complete type
// to delete the print forms, and the class header only declares it.
ShellReportActions::~ShellReportActions() = default;

void ShellReportActions::createReportWindows()
{
    // A repeated call must not make a second report window and install the printing again.
    if (m_protocols)
        return;
    m_protocols = new TfrmProtocols(&m_main);
    SetProReportWindow(m_protocols);
    // The lambda reads the header pointer at each call, so a header dialog created after this
    // point is found too, and null is returned while there is none. It captures this object, so it
    // must not be called after the object is gone.
    m_proPrint = InstallProReportPrinting(*m_protocols, [this] { return m_header.data(); });
}
