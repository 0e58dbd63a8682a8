/*
 * Builds main windows with makeMainForm, without the full start sequence, and checks the state
 * each has right after construction. What a test wants to influence (stored settings, an edited
 * copy of the program folder, a printer list, a failing settings key) must be in place before that
 * call. The fixture empties the settings key around each test, so a test that writes no setting
 * sees a first run. Expected captions are mostly read from the language files themselves, so
 * rewording a file does not break the tests.
 */
#include "ShellTestSupport.h"

#include "app/EditionConstants.h"
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "platform/IniFile.h"
#include "platform/PrinterList.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QToolBar>

using namespace ShellTest;

namespace {
using StartupTest = ShellFixture;
}

// With an empty key the window picks the language itself and writes it back, so both settings can
// be read afterwards. The help file name comes from the edition constant here, not from the main
// INI as on a later run.
TEST_F(StartupTest, FirstRunStoresTheEditionLanguageAndCaptionsInDutch)
{
    auto main = makeMainForm();

    EXPECT_EQ(readSetting("Language"), QString("NEDERLANDS"));
    EXPECT_EQ(readSetting("LangIndex"), QString("1"));
    EXPECT_EQ(main->windowTitle(), QString("Tessaroval - PRO  "));
    EXPECT_EQ(main->Language.LanguageName, QString("NEDERLANDS"));
    EXPECT_EQ(main->Language.ChosenLanguageName, QString("NEDERLANDS"));
    EXPECT_EQ(main->Language.LanguageFileName, QString("Nederlands_HB.ini"));
    EXPECT_EQ(main->Language.HelpFileName, resourcesFolder() + "/" + Edition::HelpFileName);

    const IniFile dutch(resourcesFolder() + "/Nederlands_HB.ini");
    EXPECT_EQ(main->menu("mmFile")->title(), dutch.readString("Language", "mmFile_15"));
    EXPECT_EQ(main->action("mmFileOpen")->text(), dutch.readString("Language", "mmFileOpen_15"));
    EXPECT_EQ(main->action("tbnNew")->toolTip(), dutch.readString("Language", "NewStructHint_30"));
    EXPECT_EQ(main->action("AutoFind")->text(), dutch.readString("Language", "mmInstrModelAutoFind_15"));
}

// A stored language is enough to make this a later run: its name is also the section of the main
// INI that supplies the help file.
TEST_F(StartupTest, SecondRunTakesLanguageAndHelpFromTheMainIni)
{
    writeSetting("Language", "ENGLISH");
    auto main = makeMainForm();

    EXPECT_EQ(main->Language.LanguageFileName, QString("English.ini"));
    const IniFile mainIni(resourcesFolder() + "/Tessaroval_Main.ini");
    EXPECT_EQ(main->Language.HelpFileName, resourcesFolder() + "/" + mainIni.readString("ENGLISH", "helpfile"));
    const IniFile english(resourcesFolder() + "/English.ini");
    EXPECT_EQ(main->menu("mmFile")->title(), english.readString("Language", "mmFile_15"));
}

TEST_F(StartupTest, LanguageSectionWithoutHelpFileLeavesTheBareFolder)
{
    ProgramFolderCopy folder;
    // The edit goes to a copy, so the shipped INI stays as it is for the other tests. It has to be
    // written to disk by updateFile before the window reads the folder.
    IniFile mainIni(folder.file("Tessaroval_Main.ini"));
    mainIni.deleteKey("ENGLISH", "helpfile");
    ASSERT_TRUE(mainIni.updateFile());
    writeSetting("Language", "ENGLISH");

    auto main = makeMainForm(folder.path());
    // The name is folder, slash and value joined; with the key gone the value is empty and the
    // slash stays at the end.
    EXPECT_EQ(main->Language.HelpFileName, folder.path() + "/");
}

TEST_F(StartupTest, UnopenableSettingsKeyRunsInEnglishAndWritesNothing)
{
    SettingsKey::setOpenFailsForTests(true);
    auto main = makeMainForm();
    // Opening must work again before the check below: readSetting also returns nothing when the
    // key cannot be opened, so the check would pass even if the window had written a language.
    SettingsKey::setOpenFailsForTests(false);

    EXPECT_EQ(main->Language.LanguageName, QString("ENGLISH"));
    EXPECT_EQ(main->Language.LanguageFileName, QString("English.ini"));
    EXPECT_FALSE(readSetting("Language").has_value());
}

TEST_F(StartupTest, LogoPathComesFromTheSettings)
{
    writeSetting("Language", "NEDERLANDS");
    writeSetting("LogoImage", "/home/user/logo.bmp");
    EXPECT_EQ(makeMainForm()->LogoFileName, QString("/home/user/logo.bmp"));
}

TEST_F(StartupTest, MissingKeyShowsStarsInTheNumberedTexts)
{
    ProgramFolderCopy folder;
    IniFile dutch(folder.file("Nederlands_HB.ini"));
    dutch.writeString("Language", "text7", "Zeven");
    dutch.deleteKey("Language", "text8");
    ASSERT_TRUE(dutch.updateFile());

    auto main = makeMainForm(folder.path());
    EXPECT_EQ(main->NumberedText(7), QString("Zeven"));
    // Stars stand for a key the language file lacks, while the numbers 601 and -1 give an empty
    // text. LangText, asked by key name, answers a missing key with the same stars.
    EXPECT_EQ(main->NumberedText(8), QString("**"));
    EXPECT_EQ(main->NumberedText(601), QString());
    EXPECT_EQ(main->NumberedText(-1), QString());
    EXPECT_EQ(LangText("noSuchKey_99"), QString("**"));
}

TEST_F(StartupTest, NoPrinterAsksTheProgramToEndOnce)
{
    UserMessages::Recorder messages;
    PrinterList::setSystemPrintersForTests([] { return QStringList(); }, false);
    auto main = makeMainForm();
    // The replaced printer list is shared by the whole test program, so it is put back before the
    // checks.
    PrinterList::setSystemPrintersForTests({});

    EXPECT_TRUE(main->TerminateRequested);
    // Comparing the whole list also proves the "once": a second message would make it two entries
    // long.
    EXPECT_EQ(messages.texts(), QStringList{"No printer installed. Application will be terminated!"});
}

TEST_F(StartupTest, TheBuiltInPdfPrinterIsEnoughToStart)
{
    UserMessages::Recorder messages;
    // The list is empty as in the test before; only the second argument differs, and it alone
    // keeps the program running.
    PrinterList::setSystemPrintersForTests([] { return QStringList(); }, true);
    auto main = makeMainForm();
    PrinterList::setSystemPrintersForTests({});

    EXPECT_FALSE(main->TerminateRequested);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(StartupTest, EditionHidesWhatItDoesNotOffer)
{
    auto main = makeMainForm();
    // QAction::isVisible reports the action's own flag, so the main window need not be shown for
    // these checks.
    for (const char *hidden : {"mmFileDrawGraph", "mmFileShowTable", "tbnGraph", "tbnTableGr", "mmHelpIndex",
                               "mmStructInstall", "mmConfigToolbars", "mmStrAddObject_AN", "mmStrAddString_AN",
                               "VQ2718", "GT310B"})
        EXPECT_FALSE(main->action(hidden)->isVisible()) << hidden;
    for (const char *shown : {"mmFileOpen", "mmStrAddString", "tbnPVAnalyse", "mmHelpContents"})
        EXPECT_TRUE(main->action(shown)->isVisible()) << shown;
    EXPECT_TRUE(main->toolBar("tbToolBar_AN")->isHidden());
}

// By default a QMainWindow answers a right click on a tool bar with a menu for switching bars on
// and off, which would let the user bring back tbToolBar_AN.
TEST_F(StartupTest, RightClickOnTheToolBarsOpensNoMenu)
{
    auto main = makeMainForm();
    main->resize(1280, 800);
    main->show();
    QApplication::processEvents();
    QStringList menus;  // what a right click opened, closed again at once
    for (const char *name : {"tbToolBarBasic", "tbToolBarInstal", "tbToolBarGen", "tbToolBarRep"}) {
        QToolBar *bar = main->toolBar(QLatin1String(name));
        ASSERT_NE(bar, nullptr) << name;
        // A bar 200 wide and 30 high is clicked at (198, 15). The window was shown and its events
        // handled first, so the bars have their real sizes.
        const QPoint at(bar->width() - 2, bar->height() / 2);  // beside the buttons
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
        QApplication::sendEvent(bar, &click);
        QApplication::processEvents();
        if (QWidget *popup = QApplication::activePopupWidget()) {
            QStringList entries;
            for (const QAction *entry : popup->actions())
                entries << entry->text();
            // A popup without entries still adds an empty string here, so the list is no longer
            // empty and the test fails for it too.
            menus << entries.join(QLatin1Char(','));
            popup->close();
        }
    }
    EXPECT_TRUE(menus.isEmpty()) << menus.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(main->toolBar("tbToolBar_AN")->isHidden());
}

// Construction alone must leave the commands in this state, since no document is opened and no
// event is handled before the checks.
TEST_F(StartupTest, AfterStartNoDocumentCommandIsEnabledButDownload)
{
    auto main = makeMainForm();
    EXPECT_EQ(main->DocumentCount, 0);
    EXPECT_TRUE(main->action("tbnDownLoad")->isEnabled());
    for (const char *disabled : {"tbnSave", "tbnSend", "tbnViewLightRep", "tbnCreateRep", "tbnObjectInst",
                                 "tbnDeleteGen", "mmStrAddObject"})
        EXPECT_FALSE(main->action(disabled)->isEnabled()) << disabled;
}
