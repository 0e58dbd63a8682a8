/*
 * Checks the list of recently opened files: how a path is shortened for display, how the list
 * fills the File menu, and how it is stored and read back. In memory the list runs from oldest to
 * newest, while the menu entries and the stored File_1 to File_4 run from newest to oldest, so the
 * order turns round on saving and again on loading.
 */
#include "ShellTestSupport.h"

#include "app/RecentFiles.h"
#include "app/SettingsGroups.h"

#include <QAction>

using namespace ShellTest;

// The fifteen characters count from the end. In the first path the last separator gives a tail of
// 12, too short, so the cut moves back to the separator before it, with 22. In the fourth path the
// last separator already gives 23.
TEST(ShortenPathText, KeepsTheTailFromTheFirstSeparatorPastFifteenCharacters)
{
    const struct
    {
        const char *path;
        const char *shown;
    } cases[] = {
        {R"(C:\Daten\Messungen\Anlage1.tvx)", R"(...\Messungen\Anlage1.tvx)"},
        {R"(C:\a.tvx)", R"(C:\a.tvx)"},
        {"/home/el/Metingen/Anlage1.TVX", ".../Metingen/Anlage1.TVX"},
        {"/a/b/verylongfilename_x.TVX", ".../verylongfilename_x.TVX"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ShortenPathText(c.path), QString(c.shown)) << c.path;
}

namespace {
using RecentFilesTest = ShellFixture;
}

TEST_F(RecentFilesTest, FiveFilesShowAndStoreTheLastFourNewestFirst)
{
    {
        auto main = makeMainForm();
        for (int i = 1; i <= 5; ++i)
            main->RecentFileList.append(QString("/data/f%1.TVX").arg(i));
        // The recent entries are read only after this handler has run on the filled list.
        main->mmFileClick();
        EXPECT_EQ(main->action("mmFile_1")->text(), QString("1: /data/f5.TVX"));
        EXPECT_EQ(main->action("mmFile_4")->text(), QString("4: /data/f2.TVX"));
        EXPECT_TRUE(main->action("mmFile_4")->isVisible());
        SettingsGroups::SaveSetting(SettingsGroups::LastOpFiles, main->Model, main->RecentFileList);
    }
    EXPECT_EQ(readSetting("File_1"), QString("/data/f5.TVX"));
    EXPECT_EQ(readSetting("File_4"), QString("/data/f2.TVX"));
    // The first form is gone by now, so this one can only know the paths from the settings; f1 was
    // not among the four stored.
    auto restarted = makeMainForm();
    EXPECT_EQ(restarted->RecentFileList.paths(),
              QStringList({"/data/f2.TVX", "/data/f3.TVX", "/data/f4.TVX", "/data/f5.TVX"}));
}

TEST_F(RecentFilesTest, EmptyStoredEntriesAreSkippedAndFewFilesHideEntries)
{
    writeSetting("File_1", "/data/new.TVX");
    // The gap lies between two used entries, so loading has to go on past an empty one.
    writeSetting("File_2", "");
    writeSetting("File_3", "/data/old.TVX");
    auto main = makeMainForm();
    EXPECT_EQ(main->RecentFileList.paths(), QStringList({"/data/old.TVX", "/data/new.TVX"}));
    main->mmFileClick();
    EXPECT_TRUE(main->action("mmFileRecentSeparator")->isVisible());
    EXPECT_TRUE(main->action("mmFile_2")->isVisible());
    EXPECT_FALSE(main->action("mmFile_3")->isVisible());
}

TEST_F(RecentFilesTest, AnEmptyListLeavesTheStoredValues)
{
    writeSetting("File_1", "/data/keep.TVX");
    RecentFiles empty;
    ModelSelection model;
    SettingsGroups::SaveSetting(SettingsGroups::LastOpFiles, model, empty);
    EXPECT_EQ(readSetting("File_1"), QString("/data/keep.TVX"));

    // A list with one path does replace the stored values, and File_2 then reads as empty.
    RecentFiles one;
    one.append("/data/only.TVX");
    SettingsGroups::SaveSetting(SettingsGroups::LastOpFiles, model, one);
    EXPECT_EQ(readSetting("File_1"), QString("/data/only.TVX"));
    EXPECT_EQ(readSetting("File_2"), QString(""));
}
