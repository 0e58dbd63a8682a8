#include "app/integration/ShellLinkActions.h"

#include "app/MainForm.h"
#include "link/TfrmCOM_Port.h"
#include "link/download/DownloadCommand.h"
#include "link/download/DownloadHost.h"

#include <QScopeGuard>

ShellLinkActions::ShellLinkActions(TfrmMainForm &mainForm)
    : m_main(mainForm), m_link(mainForm.scRS232(), m_clock, mainForm.linkHost())
{
}

TfrmCOM_Port *ShellLinkActions::createComPortDialog(QWidget *parent)
{
    if (!m_comPort)
        m_comPort = new TfrmCOM_Port(m_link, parent);
    return m_comPort;
}

bool ShellLinkActions::comPort()
{
    // OK stores the choice and applies it to the port.
    TfrmCOM_Port *dialog = createComPortDialog(&m_main);
    return dialog->exec() == QDialog::Accepted;
}

void ShellLinkActions::download()
{
    // The menu entry stays enabled during a transfer; a second download must not start
    // inside the first one's message processing.
    if (m_downloading)
        return;
    m_downloading = true;
    const auto done = qScopeGuard([this] { m_downloading = false; });
    DownloadCommand command(m_link, m_main.downloadHost());
    command.DownLoadNewINSTRExecute();
}
