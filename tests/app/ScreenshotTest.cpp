/*
 * Runs the program's start sequence with the report window pause set to zero and checks what it
 * leaves behind. One test grabs the main window before and after two documents are opened and
 * compares pixels and areas of the two pictures; the other compares the object names of the
 * created windows. Both take ownership of the main window, which the sequence returns as a plain
 * pointer.
 */
#include "ShellTestSupport.h"

#include "app/StartupSequence.h"
#include "app/SubsystemWiring.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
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
    // Events are handled after show and again after the tool bar layout, so that the picture and
    // the areas measured below share one settled geometry.
    QApplication::processEvents();
    QWidget &clientArea = *main->mdiArea()->viewport();
    const QColor background(0x6b, 0x7b, 0x8c);

    // At start the client area shows the background panel below the drawn tool bars.
    const QImage atStart = writeScreenshot(*main, "shell_main_window.png");
    const QRect areaAtStart = areaInPicture(*main, clientArea, atStart);
    EXPECT_EQ(atStart.pixelColor(areaAtStart.topLeft() + QPoint(5, 5)), background);
    EXPECT_TRUE(showsSomething(atStart, areaInPicture(*main, *main->toolBar("tbToolBarBasic"), atStart)));

    // Two new documents cover its top left corner with drawn windows.
    main->action("tbnNew")->trigger();
    main->action("tbnNew")->trigger();
    QApplication::processEvents();
    const QImage withDocuments = writeScreenshot(*main, "shell_two_documents.png");
    // This reads the same point as at start, 5 pixels in from the corner. The window keeps its
    // size in between, so another colour there means that a document covers it.
    EXPECT_NE(withDocuments.pixelColor(areaAtStart.topLeft() + QPoint(5, 5)), background);
    for (QMdiSubWindow *sub : main->mdiArea()->subWindowList())
        EXPECT_TRUE(showsSomething(withDocuments, areaInPicture(*main, *sub, withDocuments)));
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
    // The lists are compared whole: an added, missing or moved window fails the test.
    EXPECT_EQ(order, QStringList({"frmMainForm", "frmGraph_SOLAR", "frmCOM_Port", "frmLanguage", "frmTransfering",
                                  "frmReport", "frmHeader", "frmPrintStructure", "frmImages", "frmWait", "frmExport",
                                  "frmInstrData", "frmInstallation", "frmOptions", "frmAbout_Tessaroval",
                                  "frmTable_Graph", "frmPVModuls", "frmGraph_URt"}));
    EXPECT_NE(main->transferWindow(), nullptr);
}
