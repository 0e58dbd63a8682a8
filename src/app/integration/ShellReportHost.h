#pragma once

#include "reports/ReportHost.h"

class TfrmMainForm;

// The main window's side of the report windows: the number of open documents and the
// logo path the main window read at start (TfrmMainForm.LogoFileName).
class ShellReportHost : public ReportHost
{
public:
    explicit ShellReportHost(TfrmMainForm &mainForm) : m_main(mainForm) {}

    int documentCount() override;
    QString logoFileName() const override;
    void setLogoFileName(const QString &path) override;
    // Runs the name box's exit handler of the document's window before a report is built.
    void commitItemNameEdit(StructureDocument &document) override;

private:
    TfrmMainForm &m_main;
};
