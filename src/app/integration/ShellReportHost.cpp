#include "app/integration/ShellReportHost.h"

#include "app/MainForm.h"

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
