#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class TfrmMainForm;

// The windows that live for the whole run, created in their fixed order.
struct ShellWindows
{
    TfrmMainForm *main = nullptr;
    QList<QPointer<QWidget>> inOrder;     // order of creation, the main window first
    QHash<QString, QWidget *> byClass;    // "TfrmExport" -> the window
    bool terminateRequested = false;      // no printer or no language file
};

// ProgramMain's work between the application object and the message loop.
class StartupSequence
{
public:
    struct Options
    {
        QString programFolder;
        QStringList arguments;        // command-line arguments after the program name
        int reportWindowPauseMs = 3000; // pause behind the wait window
        // Plugs the subsystems' commands into the main window before the other windows exist.
        std::function<void(TfrmMainForm &)> installCommands;
    };

    // Factory of one whole-run window of another subsystem; the default, and a factory that
    // returns none (for this main window, or for an object that is no window), leave a
    // placeholder in the window's place.
    using WindowFactory = std::function<QWidget *(TfrmMainForm &)>;
    static void setWindowFactory(const QString &windowClass, WindowFactory factory);

    static ShellWindows run(const Options &options);

private:
    static void continueStartupOfInstrumentData(ShellWindows &windows, const Options &options);
};
