/*
 * Creates the main window, then the other long-lived windows in a fixed order, and returns them in
 * a ShellWindows. Windows without a dedicated branch come from registered factories or become
 * placeholders. Right after TfrmInstrData is created, the loop hands over to
 * continueStartupOfInstrumentData, so report windows and the command-line document are handled
 * before the remaining windows exist. Factories must therefore be registered before run is called.
 */
#include "app/StartupSequence.h"

#include "app/AboutTessaroval.h"
#include "app/Language.h"
#include "app/MainForm.h"
#include "app/Transfering.h"
#include "app/Wait.h"
#include "app/placeholders/PlaceholderWindow.h"
#include "platform/PrinterList.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

// The table is created on first use, so factories can be registered at any point before run.
QHash<QString, StartupSequence::WindowFactory> &factories()
{
    static QHash<QString, StartupSequence::WindowFactory> table;
    return table;
}

QWidget *createOtherWindow(const QString &windowClass, TfrmMainForm &main)
{
    // An unregistered class gives an empty function, which must be tested before it is called.
    const StartupSequence::WindowFactory factory = factories().value(windowClass);
    if (QWidget *window = factory ? factory(main) : nullptr)
        return window;
    return new PlaceholderWindow(windowClass, &main);
}

void pause(int ms)
{
    if (ms <= 0)
        return;
    // A local event loop keeps painting and timers going during the wait, while user input is held
    // back.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}

void StartupSequence::setWindowFactory(const QString &windowClass, WindowFactory factory)
{
    factories().insert(windowClass, std::move(factory));
}

ShellWindows StartupSequence::run(const Options &options)
{
    ShellWindows windows;
    auto *main = new TfrmMainForm(options.programFolder);
    windows.main = main;
    main->CommandLine = options.arguments;
    // Must happen before the windows are created, because the continuation inside the loop uses
    // main.commands().
    if (options.installCommands)
        options.installCommands(*main);
    auto add = [&](const QString &windowClass, QWidget *window) {
        // The QPointer here turns null if the window is deleted; the plain pointer in byClass does
        // not.
        windows.inOrder.append(window);
        windows.byClass.insert(windowClass, window);
        return window;
    };
    add(QStringLiteral("TfrmMainForm"), main);

    const QString pictures = options.programFolder + QStringLiteral("/icons");
    TfrmLanguage *language = nullptr;
    TfrmTransfering *transfer = nullptr;
    TfrmWait *wait = nullptr;
    TfrmAbout_Tessaroval *about = nullptr;
    const QStringList order = {
        QStringLiteral("TfrmGraph_SOLAR"), QStringLiteral("TfrmCOM_Port"), QStringLiteral("TfrmLanguage"),
        QStringLiteral("TfrmTransfering"), QStringLiteral("TfrmReport"), QStringLiteral("TfrmHeader"),
        QStringLiteral("TfrmPrintStructure"), QStringLiteral("TfrmImages"), QStringLiteral("TfrmWait"),
        QStringLiteral("TfrmExport"), QStringLiteral("TfrmInstrData"), QStringLiteral("TfrmInstallation"),
        QStringLiteral("TfrmOptions"), QStringLiteral("TfrmAbout_Tessaroval"), QStringLiteral("TfrmTable_Graph"),
        QStringLiteral("TfrmPVModuls"), QStringLiteral("TfrmGraph_URt")};
    for (const QString &windowClass : order) {
        if (windowClass == QLatin1String("TfrmLanguage")) {
            add(windowClass, language = new TfrmLanguage(main->Language, options.programFolder, main));
        } else if (windowClass == QLatin1String("TfrmTransfering")) {
            add(windowClass, transfer = new TfrmTransfering(main));
        } else if (windowClass == QLatin1String("TfrmWait")) {
            add(windowClass, wait = new TfrmWait(pictures, main));
        } else if (windowClass == QLatin1String("TfrmAbout_Tessaroval")) {
            add(windowClass, about = new TfrmAbout_Tessaroval(pictures, main));
        } else {
            add(windowClass, createOtherWindow(windowClass, *main));
        }
        // Repeated after every window, with null for those not yet created. It must precede the
        // continuation, which gets the wait window from main.
        main->setShellWindows(language, transfer, wait, about);
        if (windowClass == QLatin1String("TfrmInstrData"))
            continueStartupOfInstrumentData(windows, options);
    }
    windows.terminateRequested = main->TerminateRequested || (language && language->terminateRequested());
    return windows;
}

// The instrument-data dialog's creation continues start-up: the report windows behind the
// wait window, then the document named on the command line.
void StartupSequence::continueStartupOfInstrumentData(ShellWindows &windows, const Options &options)
{
    TfrmMainForm &main = *windows.main;
    // Without a printer, the report windows and the command-line document are both skipped, but
    // the loop in run still creates the remaining windows.
    if (!PrinterList::anyPrinterInstalled())
        return;
    if (TfrmWait *wait = main.waitWindow()) {
        wait->show();
        // Lets the wait window paint before the work below blocks the event loop.
        QApplication::processEvents();
    }
    try {
        main.commands().reports->createReportWindows();
        main.commands().document->createStartupWindows();
    } catch (...) {
        // A window that failed to build does not stop start-up.
    }
    pause(options.reportWindowPauseMs);
    if (TfrmWait *wait = main.waitWindow())
        wait->hide();

    // Gives an empty text when there are no arguments. A service word is not treated as a file
    // name.
    const QString document = options.arguments.value(0);
    if (document.isEmpty() || main.commands().link->isServiceWord(document))
        return;
    main.applyToolBarLayout();
    try {
        main.commands().document->openFile(document);
    } catch (...) {
        // Errors of the command-line open are ignored.
    }
}
