/*
 * Runs start-up inside a QApplication, then returns 1 if start-up asked to stop, or else shows the
 * main window and returns the event loop's result.
 */
#include "app/ProgramMain.h"

#include "app/EditionConstants.h"
#include "app/MainForm.h"
#include "app/StartupSequence.h"
#include "app/SubsystemWiring.h"
#include "platform/AppPaths.h"
#include "platform/SettingsKey.h"

#include <QApplication>
#include <QTimer>

int ProgramMain(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(Edition::AppKey);
    SettingsKey::setApplication(QString::fromLatin1(SettingsKey::DefaultOrganisation), Edition::AppKey);

    StartupSequence::Options options;
    options.programFolder = AppPaths::programFolder();
    // Drops the program name, so index 0 is the first real argument.
    options.arguments = app.arguments().mid(1);
    options.installCommands = InstallSubsystemCommands;
    const ShellWindows windows = StartupSequence::run(options);

    // Declared after app, so the window is destroyed before the application object.
    std::unique_ptr<TfrmMainForm> main(windows.main);
    if (windows.terminateRequested)
        return 1; // the reason was shown during start-up; no user input is handled
    main->showMaximized();
    return app.exec();
}
