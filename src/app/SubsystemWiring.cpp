#include "app/SubsystemWiring.h"

#include "app/MainForm.h"
#include "app/commands/EmptyDocumentActions.h"

void InstallSubsystemCommands(TfrmMainForm &mainForm)
{
    mainForm.commands().document = std::make_unique<EmptyDocumentActions>(mainForm);
}
