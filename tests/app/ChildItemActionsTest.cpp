/*
 * Checks which add commands each item type offers, then how the main window reacts once its
 * commands are connected. The rule test passes type numbers straight to a function. The other two
 * build a real window, one by hand and one through the startup sequence, and follow a new document
 * until exit and the link host's effect on the transfer window and model menu.
 */
#include "ShellTestSupport.h"

#include "app/ChildItemActionRules.h"
#include "app/StartupSequence.h"
#include "app/SubsystemWiring.h"
#include "app/Transfering.h"
#include "link/LinkHost.h"

#include <QProgressBar>
#include "common/UserMessages.h"

#include <QAction>

using namespace ShellTest;

// Buttons and menu entries are separate sets: type 17 offers button 16 but an empty menu, and
// types 24 and 30 offer no buttons.
TEST(ChildItemActionRules, SelectedItemTypeDecidesTheAddCommands)
{
    using ChildItemActionRules::forItemType;
    EXPECT_EQ(forItemType(0).buttonTags, QSet<int>({1}));
    EXPECT_EQ(forItemType(1).menuTypes, QSet<int>({2, 3, 4, 11, 15}));
    EXPECT_EQ(forItemType(13).buttonTags, QSet<int>({0}));
    EXPECT_TRUE(forItemType(17).buttonTags.contains(16));
    EXPECT_TRUE(forItemType(17).menuTypes.isEmpty());
    EXPECT_TRUE(forItemType(24).buttonTags.isEmpty());
    EXPECT_TRUE(forItemType(30).buttonTags.isEmpty());
}

namespace {
using ShellWiringTest = ShellFixture;
}

TEST_F(ShellWiringTest, NewStructureThroughTheDocumentEnablesItsCommands)
{
    auto main = std::make_unique<TfrmMainForm>(resourcesFolder());
    // This window is built without the startup sequence, so the commands are installed by hand
    // before one is triggered.
    InstallSubsystemCommands(*main);
    main->action("mmStructNew")->trigger();

    ASSERT_EQ(main->DocumentCount, 1);
    // The test runs no event loop, so the states are refreshed explicitly before they are read.
    main->UpdateActionStates();
    EXPECT_TRUE(main->action("tbnSave")->isEnabled());
    EXPECT_TRUE(main->action("tbnCreateRep")->isEnabled()); // the new structure holds an Object
    EXPECT_EQ(main->DocumentWindows().size(), 1);
    EXPECT_FALSE(main->action("tbnObject_AN")->isEnabled());

    // Closing without saving: the document asks, the answer No discards it.
    UserMessages::Recorder messages(UserMessages::Answer::No);
    // The queued answer is used up by the first question, and the save question after it gets the
    // recorder's default No.
    messages.queueAnswer(UserMessages::Answer::Yes); // the exit question
    EXPECT_TRUE(main->runExitSequence());
    EXPECT_EQ(main->DocumentCount, 0);
}

TEST_F(ShellWiringTest, LinkHostDrivesTheTransferWindowAndTheModelMenu)
{
    StartupSequence::Options options;
    options.programFolder = resourcesFolder();
    options.reportWindowPauseMs = 0;
    options.arguments = {"debug"};
    const ShellWindows windows = StartupSequence::run(options);
    // Startup returns a plain pointer; the test takes ownership here, and the host reference below
    // is valid only while this window lives.
    std::unique_ptr<TfrmMainForm> main(windows.main);
    LinkHost &host = main->linkHost();

    EXPECT_TRUE(host.debugLineReads());
    host.setTransferCaption("Downloading");
    host.setGauge(40);
    EXPECT_EQ(main->transferWindow()->Gauge->value(), 40);
    main->transferWindow()->btnCancelClick();
    EXPECT_TRUE(host.cancelRequested());
    EXPECT_TRUE(main->transferWindow()->isHidden());
    // The cancel request is one state seen from both sides: the click on the window reached the
    // host, and clearing it through the host must reach the window.
    host.setCancelRequested(false);
    EXPECT_FALSE(main->transferWindow()->CancelRequested);

    host.checkModel("ZD481100934");
    host.setProtocolGeneration(3);
    EXPECT_TRUE(main->action("ZD481100934")->isChecked());
    EXPECT_EQ(host.checkedModelId(), QString("ZD481100934"));
    EXPECT_EQ(main->ProtocolGeneration(), 3);
    EXPECT_FALSE(readSetting("InstrModel").has_value()); // checking is not storing
}
