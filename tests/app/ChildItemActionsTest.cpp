#include "ShellTestSupport.h"

#include "app/ChildItemActionRules.h"
#include "app/SubsystemWiring.h"
#include "common/UserMessages.h"

#include <QAction>

using namespace ShellTest;

TEST(ChildItemActionRules, SelectedItemTypeDecidesTheAddCommands)
{
    using ChildItemActionRules::forItemType;
    EXPECT_EQ(forItemType(0).buttonTags, QSet<int>({1}));
    EXPECT_EQ(forItemType(1).menuEntries,
              QSet<QString>({"mmStrAddBlock", "mmStrAddLightRod", "mmStrAddMPE", "mmStrAddFloor", "mmStrAddInverter"}));
    EXPECT_EQ(forItemType(13).buttonTags, QSet<int>({0}));
    EXPECT_TRUE(forItemType(17).buttonTags.contains(16));
    EXPECT_TRUE(forItemType(17).menuEntries.isEmpty());
    EXPECT_TRUE(forItemType(24).buttonTags.isEmpty());
    EXPECT_TRUE(forItemType(30).buttonTags.isEmpty());
}

namespace {
using ShellWiringTest = ShellFixture;
}

TEST_F(ShellWiringTest, NewStructureThroughTheDocumentEnablesItsCommands)
{
    auto main = std::make_unique<TfrmMainForm>(resourcesFolder());
    InstallSubsystemCommands(*main);
    main->action("mmStructNew")->trigger();

    ASSERT_EQ(main->DocumentCount, 1);
    main->UpdateActionStates();
    EXPECT_TRUE(main->action("tbnSave")->isEnabled());
    EXPECT_TRUE(main->action("tbnCreateRep")->isEnabled()); // the new structure holds an Object
    EXPECT_EQ(main->DocumentWindows().size(), 1);
    EXPECT_FALSE(main->action("tbnObject_AN")->isEnabled());

    // Closing without saving: the document asks, the answer No discards it.
    UserMessages::Recorder messages(UserMessages::Answer::No);
    messages.queueAnswer(UserMessages::Answer::Yes); // the exit question
    EXPECT_TRUE(main->runExitSequence());
    EXPECT_EQ(main->DocumentCount, 0);
}
