#pragma once

class TfrmMainForm;

// Plugs each subsystem's commands and window bridge into the main window. Subsystems
// that are not built yet keep the do-nothing commands.
void InstallSubsystemCommands(TfrmMainForm &mainForm);
