#pragma once

// Commands of the main window whose work belongs to the test reports; this base does nothing.
class ReportActions
{
public:
    virtual ~ReportActions() = default;

    virtual void headerSetup() {}
    virtual void lightReportPreview() {}
    virtual void createProReport() {}
    virtual void previewProReport() {}
    virtual void printStructure() {}
    virtual void options() {}
    // Creates the PRO report window and its page forms (only when a printer is installed).
    virtual void createReportWindows() {}
};
