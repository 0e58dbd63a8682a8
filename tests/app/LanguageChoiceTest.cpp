/*
 * Checks how the language dialog builds its list from a program folder, how a confirmed choice is
 * stored and when it takes effect. Some tests give TfrmLanguage a LanguageState and a folder
 * directly, others call LanguageChoice or go through the main form and read the settings back. The
 * settings outlive a form within a test, so a form made later starts from what an earlier step
 * stored. A message recorder has to exist before the step whose message is checked.
 */
#include "ShellTestSupport.h"

#include "app/Language.h"
#include "app/LanguageChoice.h"
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QTimer>

using namespace ShellTest;

namespace {

using LanguageChoiceTest = ShellFixture;

// The name is given twice, so the first two fields of the state agree; the last one stays empty.
LanguageState languageState(const QString &name, const QString &file)
{
    return {name, name, file, QString()};
}

}

TEST_F(LanguageChoiceTest, DialogOffersTheLanguagesWhoseFilesExist)
{
    makeMainForm(); // first run: NEDERLANDS, index 1
    TfrmLanguage dialog(languageState("NEDERLANDS", "Nederlands_HB.ini"), resourcesFolder());
    EXPECT_EQ(dialog.LanguageList, QStringList({"ENGLISH", "NEDERLANDS"}));
    EXPECT_EQ(dialog.itemCount(), 2);
    EXPECT_EQ(dialog.selectedIndex(), 1);
    EXPECT_FALSE(dialog.terminateRequested());
}

TEST_F(LanguageChoiceTest, ChoosingEnglishStoresItAndAppliesAtTheNextStart)
{
    auto main = makeMainForm();
    UserMessages::Recorder messages;
    // The first run left index 1 in the settings, so index 0 is a change and a value comes back.
    // The second call finds 0 stored and returns nothing.
    const auto stored = LanguageChoice::storeConfirmedChoice(0, {"ENGLISH", "NEDERLANDS"});
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->languageName, QString("ENGLISH"));
    EXPECT_EQ(readSetting("Language"), QString("ENGLISH"));
    EXPECT_EQ(readSetting("LangIndex"), QString("0"));

    // The same choice again changes nothing.
    EXPECT_FALSE(LanguageChoice::storeConfirmedChoice(0, {"ENGLISH", "NEDERLANDS"}).has_value());

    // A second form reads the settings as the next start would.
    auto next = makeMainForm();
    EXPECT_EQ(next->Language.LanguageFileName, QString("English.ini"));
}

TEST_F(LanguageChoiceTest, ConfirmingTheDialogTellsTheChangeAppliesNextStart)
{
    auto main = makeMainForm();
    auto *dialog = new TfrmLanguage(main->Language, resourcesFolder(), main.get());
    main->setShellWindows(dialog, nullptr, nullptr, nullptr);
    const QString fileMenuBefore = main->menu("mmFile")->title();

    UserMessages::Recorder messages;
    // The menu command below blocks in the modal dialog, so the choice is queued first and runs
    // inside the dialog's event loop.
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->selectIndex(0);
        dialog->accept();
    });
    main->mmConfigLanguageClick();

    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.texts().front(), LangText("msgChangeLanguage_70"));
    // The choice is recorded at once while the running language keeps its name; the two differ
    // until the next start.
    EXPECT_EQ(main->Language.ChosenLanguageName, QString("ENGLISH"));
    EXPECT_EQ(main->Language.LanguageName, QString("NEDERLANDS"));
    EXPECT_EQ(main->menu("mmFile")->title(), fileMenuBefore);
    // Qt's own texts and the locale stay with the running language too, so one
    // box never mixes two languages.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Ja"));
    EXPECT_EQ(QLocale().language(), QLocale::Dutch);
}

TEST_F(LanguageChoiceTest, MissingOrUnreadableStoredIndexCountsAsDifferent)
{
    for (const char *stored : {"", "abc"}) {
        // Without this, Language would still be NEDERLANDS from the round before, and the check
        // below could pass on a leftover.
        clearSettings();
        if (*stored)
            writeSetting("LangIndex", stored);
        const auto choice = LanguageChoice::storeConfirmedChoice(1, {"ENGLISH", "NEDERLANDS"});
        ASSERT_TRUE(choice.has_value()) << stored;
        EXPECT_EQ(readSetting("Language"), QString("NEDERLANDS"));
        EXPECT_EQ(readSetting("LangIndex"), QString("1"));
    }
}

TEST(LanguageSelection, StoredIndexBeyondTheListSelectsTheLast)
{
    // With two items the highest index is 1, so a stored 5 is cut to 1. No stored index gives 0,
    // and an empty list gives -1 for no selection.
    EXPECT_EQ(LanguageChoice::initialSelection(5, 2), 1);
    EXPECT_EQ(LanguageChoice::initialSelection(std::nullopt, 2), 0);
    EXPECT_EQ(LanguageChoice::initialSelection(0, 0), -1);
}

TEST_F(LanguageChoiceTest, WithoutASectionForTheLanguageOnlyEnglishIsOffered)
{
    UserMessages::Recorder messages;
    TfrmLanguage dialog(languageState("KLINGON", "English.ini"), resourcesFolder());
    EXPECT_EQ(dialog.LanguageList, QStringList{"ENGLISH"});
    EXPECT_EQ(dialog.selectedIndex(), 0);
    EXPECT_TRUE(messages.texts().contains(LangText("msgLangError_30")));
}

TEST_F(LanguageChoiceTest, NoExistingLanguageFileShrinksTheDialogToNoItem)
{
    ProgramFolderCopy folder;
    // Built before the folder changes, to give the height the empty dialog is compared with.
    TfrmLanguage withTwo(languageState("ENGLISH", "English.ini"), folder.path());
    QFile::remove(folder.file("Nederlands_HB.ini"));
    IniFile mainIni(folder.file("Tessaroval_Main.ini"));
    // Dutch is dropped by deleting its file, English by pointing its entry at a file that does not
    // exist. English.ini itself stays, because the next dialog is still created with it.
    mainIni.writeString("ENGLISH", "file", "Missing.ini");
    ASSERT_TRUE(mainIni.updateFile());

    TfrmLanguage empty(languageState("ENGLISH", "English.ini"), folder.path());
    EXPECT_EQ(empty.itemCount(), 0);
    EXPECT_EQ(withTwo.height() - empty.height(), 40);
}

TEST_F(LanguageChoiceTest, MissingLanguageFileEndsTheProgram)
{
    UserMessages::Recorder messages;
    TfrmLanguage dialog(languageState("NEDERLANDS", "Gone.ini"), resourcesFolder());
    // The dialog only raises a flag and shows a message; it does not end the process itself, or
    // this check could not run.
    EXPECT_TRUE(dialog.terminateRequested());
    EXPECT_TRUE(messages.texts().contains("Language Error !"));
}
