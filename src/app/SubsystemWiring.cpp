#include "app/SubsystemWiring.h"

#include "app/MainForm.h"
#include "app/commands/EmptyDocumentCommands.h"

void InstallSubsystemCommands(TfrmMainForm &mainForm)
{
    mainForm.commands().document = std::make_unique<EmptyDocumentCommands>(mainForm);
}
