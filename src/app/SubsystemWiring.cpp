/*
 * Connects the subsystems to the main window in two ways: process-wide registrations (result
 * services, window factories, document and report hosts) and the command adapters owned by the
 * form's ShellCommands. The window factories do not hold an adapter; each one looks it up in the
 * form it is given when it runs. They can therefore be registered before the adapters exist, but a
 * window is created only if its adapter is in place by the time start-up reaches it.
 */
#include "app/SubsystemWiring.h"

#include "app/MainForm.h"
#include "app/StartupSequence.h"
#include "app/integration/ChildFormBridge.h"
#include "app/integration/GraphWindowFactories.h"
#include "app/integration/ResultsGridActions.h"
#include "app/integration/ShellDocumentHost.h"
#include "app/integration/ShellLinkActions.h"
#include "app/integration/ShellReportActions.h"
#include "app/integration/ShellReportHost.h"
#include "app/integration/ShellResultServices.h"
#include "app/integration/StructureDocumentActions.h"
#include "graphs/export/TfrmExport.h"
#include "link/TfrmCOM_Port.h"
#include "link/instrdata/TfrmInstrData.h"
#include "link/pv/TfrmPVModuls.h"
#include "reports/Header.h"
#include "reports/Options.h"
#include "reports/prodata/ProReportUpkeep.h"

#include <memory>

namespace {

// The adapter of one kind that the main window uses, or none when a test put another there.
template<typename Adapter, typename Base>
Adapter *installed(const std::unique_ptr<Base> &commands)
{
    // The cast gives null for an empty slot as well as for another adapter type, so callers have
    // to test the result before use.
    return dynamic_cast<Adapter *>(commands.get());
}

// The whole-run windows of the subsystems, created in their place of the start-up order.
void registerWindowFactories()
{
    // The lambda captures nothing and asks main for its commands on each call, so it follows
    // whatever adapter is installed then. With a different adapter it returns null instead of a
    // window.
    StartupSequence::setWindowFactory(QStringLiteral("TfrmOptions"), [](TfrmMainForm &main) -> QWidget * {
        auto *reports = installed<ShellReportActions>(main.commands().reports);
        return reports ? reports->createOptionsDialog(&main) : nullptr;
    });
    StartupSequence::setWindowFactory(QStringLiteral("TfrmCOM_Port"), [](TfrmMainForm &main) -> QWidget * {
        auto *link = installed<ShellLinkActions>(main.commands().link);
        return link ? link->createComPortDialog(&main) : nullptr;
    });
    StartupSequence::setWindowFactory(QStringLiteral("TfrmInstrData"), [](TfrmMainForm &main) -> QWidget * {
        auto *link = installed<ShellLinkActions>(main.commands().link);
        return link ? static_cast<QWidget *>(link->createInstrumentDataDialog(&main)) : nullptr;
    });
    StartupSequence::setWindowFactory(QStringLiteral("TfrmPVModuls"), [](TfrmMainForm &main) -> QWidget * {
        auto *link = installed<ShellLinkActions>(main.commands().link);
        return link ? static_cast<QWidget *>(link->createPvModulesDialog(&main)) : nullptr;
    });
    // The light report is no window: it is created here and its place keeps the placeholder.
    StartupSequence::setWindowFactory(QStringLiteral("TfrmReport"), [](TfrmMainForm &main) -> QWidget * {
        if (auto *reports = installed<ShellReportActions>(main.commands().reports))
            reports->createLightReport();
        // The null result is returned whether or not the report was created, so it cannot be read
        // as a failure.
        return nullptr;
    });
    StartupSequence::setWindowFactory(QStringLiteral("TfrmPrintStructure"), [](TfrmMainForm &main) -> QWidget * {
        if (auto *reports = installed<ShellReportActions>(main.commands().reports))
            reports->createStructurePrintout();
        // As with the light report, the printout is created for its side effect and null is
        // returned in both cases.
        return nullptr;
    });
    StartupSequence::setWindowFactory(QStringLiteral("TfrmHeader"), [](TfrmMainForm &main) -> QWidget * {
        auto *reports = installed<ShellReportActions>(main.commands().reports);
        return reports ? reports->createHeaderDialog(&main) : nullptr;
    });
    StartupSequence::setWindowFactory(QStringLiteral("TfrmInstallation"), [](TfrmMainForm &main) -> QWidget * {
        auto *document = installed<StructureDocumentActions>(main.commands().document);
        return document ? document->createInstallationDialog(&main) : nullptr;
    });
    StartupSequence::setWindowFactory(QStringLiteral("TfrmExport"), [](TfrmMainForm &main) -> QWidget * {
        auto *graphs = installed<ResultsGridActions>(main.commands().graphs);
        return graphs ? graphs->createExportDialog(&main) : nullptr;
    });
}

// Decoding and presentation of the stored results, the same for every window.
void installResultServices()
{
    // Function-local statics are built on the first call and live until the program ends. The
    // addresses passed on below therefore stay valid for longer than any window, and a second call
    // passes the same objects again.
    static ShellResultServices services;
    static ProReportUpkeep reportUpkeep;
    SetDocumentServices(&services, &services, nullptr, &reportUpkeep);
}

}

void InstallSubsystemCommands(TfrmMainForm &mainForm)
{
    installResultServices();
    registerWindowFactories();
    InstallGraphWindows();

    // The setters receive plain pointers, so something else must keep the hosts alive. The lambda
    // below holds shared copies, which lets them outlive this function and last as long as the
    // connection.
    auto documentHost = std::make_shared<ShellDocumentHost>(mainForm);
    auto reportHost = std::make_shared<ShellReportHost>(mainForm);
    SetDocumentHost(documentHost.get());
    SetReportHost(reportHost.get());
    // The destroyed signal comes from the QObject destructor, when the TfrmMainForm part is
    // already gone, so the lambda must not use the form. It only clears the two global pointers
    // before the connection, and with it the hosts, is released.
    QObject::connect(&mainForm, &QObject::destroyed, [documentHost, reportHost] {
        SetDocumentHost(nullptr);
        SetReportHost(nullptr);
    });

    // Each assignment below deletes the command object it replaces, so a raw pointer taken from
    // these slots earlier would dangle.
    ShellCommands &commands = mainForm.commands();
    commands.document = std::make_unique<StructureDocumentActions>(mainForm);
    commands.windows = std::make_unique<ChildFormBridge>();
    commands.graphs = std::make_unique<ResultsGridActions>(mainForm);
    commands.link = std::make_unique<ShellLinkActions>(mainForm);
    commands.reports = std::make_unique<ShellReportActions>(mainForm);
}
