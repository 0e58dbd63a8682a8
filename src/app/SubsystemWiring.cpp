#include "app/SubsystemWiring.h"

#include "app/MainForm.h"
#include "app/integration/ChildFormBridge.h"
#include "app/integration/ShellDocumentHost.h"
#include "app/integration/StructureDocumentActions.h"

#include <memory>

void InstallSubsystemCommands(TfrmMainForm &mainForm)
{
    auto documentHost = std::make_shared<ShellDocumentHost>(mainForm);
    SetDocumentHost(documentHost.get());
    QObject::connect(&mainForm, &QObject::destroyed, [documentHost] { SetDocumentHost(nullptr); });

    mainForm.commands().document = std::make_unique<StructureDocumentActions>(mainForm);
    mainForm.commands().windows = std::make_unique<ChildFormBridge>();
}
