/*
 * Runs the instrument commands over a single link object that the transfers and the dialogs share.
 * A dialog is made by its create method on the first call and reused afterwards, so a command
 * works whether or not start-up has made it already. Download and Send Structure share one flag,
 * which keeps either from starting while the other is running.
 */
#include "app/integration/ShellLinkActions.h"

#include "app/MainForm.h"
#include "document/ChildForm.h"
#include "document/DocumentHost.h"
#include "link/TfrmCOM_Port.h"
#include "link/download/DownloadCommand.h"
#include "link/download/DownloadHost.h"
#include "link/instrdata/TfrmInstrData.h"
#include "link/pv/TfrmPVModuls.h"
#include "link/upload/StructureUpload.h"

#include <QScopeGuard>

// Members are built in the order of their declaration, so the clock, declared before the link, is
// ready when the link receives it and is destroyed after the link.
ShellLinkActions::ShellLinkActions(TfrmMainForm &mainForm)
    : m_main(mainForm), m_link(mainForm.scRS232(), m_clock, mainForm.linkHost()), m_service(ServiceSettings::load())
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
    // The guard clears the flag on every way out, an exception included; a flag left set would
    // block both transfers for the rest of the run.
    const auto done = qScopeGuard([this] { m_downloading = false; });
    DownloadCommand command(m_link, m_main.downloadHost());
    command.DownLoadNewINSTRExecute();
}

void ShellLinkActions::sendStructure()
{
    // Like Download, a second transfer must not start inside the first one's message processing.
    if (m_downloading)
        return;
    m_downloading = true;
    const auto done = qScopeGuard([this] { m_downloading = false; });
    TfrmChildForm *window = Host().activeDocumentWindow();
    // With no document window open, the upload is still started and receives a null document.
    StructureUpload(m_link, m_main.downloadHost()).SendStructureExecute(window ? &window->document() : nullptr);
}

TfrmInstrData *ShellLinkActions::createInstrumentDataDialog(QWidget *parent)
{
    if (!m_instrumentData)
        m_instrumentData = new TfrmInstrData(m_link, m_main.CommandLine, m_service, parent);
    // The dialog receives the same service settings that isServiceWord checks its argument
    // against; they are loaded once, in the constructor.
    return m_instrumentData;
}

TfrmPVModuls *ShellLinkActions::createPvModulesDialog(QWidget *parent)
{
    if (!m_pvModules)
        m_pvModules = new TfrmPVModuls(m_link, parent);
    return m_pvModules;
}

void ShellLinkActions::instrumentData()
{
    createInstrumentDataDialog(&m_main)->exec();
}

void ShellLinkActions::pvModules()
{
    createPvModulesDialog(&m_main)->exec();
}

bool ShellLinkActions::isServiceWord(const QString &argument) const
{
    return IsServiceWord(argument, m_service);
}

void ShellLinkActions::showInstrumentIdentity(const TInstrumentData *data)
{
    // An identity that arrives before the dialog exists is dropped, not stored for later.
    if (m_instrumentData)
        m_instrumentData->showIdentity(data);
}
