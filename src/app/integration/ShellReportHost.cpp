/*
 * Links the reports to the main window's state and to the settings panels of open document
 * windows.
 */
#include "app/integration/ShellReportHost.h"

#include "app/MainForm.h"
#include "document/ChildForm.h"
#include "document/ItemSettingsPanel.h"

int ShellReportHost::documentCount()
{
    return m_main.DocumentCount;
}

QString ShellReportHost::logoFileName() const
{
    return m_main.LogoFileName;
}

void ShellReportHost::setLogoFileName(const QString &path)
{
    m_main.LogoFileName = path;
}

void ShellReportHost::commitItemNameEdit(StructureDocument &document)
{
    for (TfrmChildForm *window : m_main.DocumentWindows()) {
        // The document is matched by address, and a window without a settings panel is skipped.
        if (&window->document() == &document && window->settingsPanel())
            window->settingsPanel()->cbItemNameExit();
    }
}
