#include "ShellTestSupport.h"

#include "app/StartupSequence.h"
#include "app/SubsystemWiring.h"

#include <QApplication>
#include <QPixmap>
#include <QToolBar>

using namespace ShellTest;

namespace {
using ScreenshotTest = ShellFixture;
}

TEST_F(ScreenshotTest, MainWindowAtStart)
{
    StartupSequence::Options options;
    options.programFolder = resourcesFolder();
    options.reportWindowPauseMs = 0;
    options.installCommands = InstallSubsystemCommands;
    const ShellWindows windows = StartupSequence::run(options);
    std::unique_ptr<TfrmMainForm> main(windows.main);
    ASSERT_FALSE(windows.terminateRequested);

    main->resize(1280, 800);
    main->show();
    QApplication::processEvents();
    main->applyToolBarLayout();
    QApplication::processEvents();
    EXPECT_TRUE(main->grab().save(TestEnvironment::outputFolder() + "/shell_main_window.png"));

    main->action("tbnNew")->trigger();
    main->action("tbnNew")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(main->grab().save(TestEnvironment::outputFolder() + "/shell_two_documents.png"));
    main->hide();
}

TEST_F(ScreenshotTest, StartupCreatesTheWholeRunWindowsInOrder)
{
    StartupSequence::Options options;
    options.programFolder = resourcesFolder();
    options.reportWindowPauseMs = 0;
    const ShellWindows windows = StartupSequence::run(options);
    std::unique_ptr<TfrmMainForm> main(windows.main);
    QStringList order;
    for (const QPointer<QWidget> &w : windows.inOrder)
        order << w->objectName();
    EXPECT_EQ(order, QStringList({"frmMainForm", "frmGraph_SOLAR", "frmCOM_Port", "frmLanguage", "frmTransfering",
                                  "frmReport", "frmHeader", "frmPrintStructure", "frmImages", "frmWait", "frmExport",
                                  "frmInstrData", "frmInstallation", "frmOptions", "frmAbout_Tessaroval",
                                  "frmTable_Graph", "frmPVModuls"}));
    EXPECT_NE(main->transferWindow(), nullptr);
}
