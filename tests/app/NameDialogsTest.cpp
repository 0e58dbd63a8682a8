/*
 * Opens the two name dialogs from the real main window's menu and checks what reaches the names
 * file and the settings. The file holds the list of names for each structure type, the settings
 * hold the chosen one. Tests start the program, work on a modal dialog through runCommand and read
 * back the file, the settings or a newly shown dialog. Both stores outlive the main window, so
 * resetting it and calling start() again acts as a restart. A test that needs its own names file
 * must write it before start().
 */
#include "ShellTestSupport.h"

#include "app/EditionConstants.h"
#include "common/LangText.h"
#include "common/StructItem.h"
#include "document/InstallationDialog.h"
#include "document/StructNamesDialog.h"
#include "document/StructureNames.h"
#include "platform/IniFile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <functional>

using namespace ShellTest;

namespace {

// The name dialogs as the program creates them at start and shows them from its menu.
class NameDialogsTest : public WholeProgramFixture
{
protected:
    void SetUp() override
    {
        WholeProgramFixture::SetUp();
        // The per-user folder is named after the program, as the main window names it.
        QApplication::setApplicationName(Edition::AppKey);
        // The path depends on the application name, so the name is set first. Deleting the file
        // keeps names from an earlier test out and makes the start a first one.
        QFile::remove(StructureNames::FilePath());
    }

    void TearDown() override
    {
        // The window goes first, while what the fixture set up for it still exists.
        main.reset();
        WholeProgramFixture::TearDown();
    }

    // Runs the menu command; `work` acts on the modal dialog it shows.
    template<typename Dialog>
    void runCommand(const char *action, const std::function<void(Dialog &)> &work)
    {
        bool shown = false;
        // trigger() returns only when the modal dialog closes, so the work is queued beforehand
        // and runs in the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = true;
            work(*dialog);
            // A dialog that the work left open would keep trigger() from returning. Work that
            // pressed OK or Cancel has closed it already.
            if (dialog->isVisible())
                dialog->reject();
        });
        main->action(QString::fromLatin1(action))->trigger();
        // Without this check, a command that opened no dialog would pass, as none of the
        // expectations in the work would have run.
        EXPECT_TRUE(shown);
    }

    static QStringList listOf(const QComboBox *box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    }

    // Sends one key press per character instead of setting the text, so the box filters and reacts
    // as it does for a person. The first character replaces the selected old text; an empty text
    // leaves the box as it was.
    static void type(QComboBox *box, const QString &text)
    {
        box->lineEdit()->setFocus();
        box->lineEdit()->selectAll();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box->lineEdit(), &press);
        }
    }

    std::unique_ptr<TfrmMainForm> main;
};

TEST_F(NameDialogsTest, FirstStartWritesEveryTypeNameIntoTheFileAndTheSettings)
{
    main = start();
    IniFile file(StructureNames::FilePath());
    ASSERT_TRUE(file.load());
    QStringList sections;
    for (const auto &entry : StructureNames::Types()) {
        sections << entry.section;
        const QString name = LangText(QLatin1String(entry.labelKey));
        // The file holds the name in capitalised form, the settings hold it as the language file
        // gives it: FUSE in the file, Fuse in the settings.
        EXPECT_EQ(file.keyNames(entry.section), QStringList{StructureNames::Capitalised(name)}) << entry.section;
        EXPECT_EQ(readSetting(entry.section), name) << entry.section;
    }
    // The shipped settings lists come first, the type sections follow in table order.
    EXPECT_EQ(file.sectionNames().mid(9), sections);
    EXPECT_FALSE(file.keyNames("CIRCUIT_BREAKER").isEmpty());
    EXPECT_EQ(readSetting("LIGHTNING_ROT"), "Lightning rod");
}

TEST_F(NameDialogsTest, ANewDefaultNameGoesFirstAndOtherEntriesKeepTheirOrder)
{
    IniFile file(StructureNames::FilePath());
    // The names are the keys and the values stay empty, so the order of the keys is the order of
    // the list.
    file.writeString("FUSE", "Main", QString());
    file.writeString("FUSE", "Fuse", QString());  // other letter case: not the default name
    file.writeString("RCD", "RCD", QString());
    file.writeString("RCD", "Bath", QString());
    ASSERT_TRUE(file.updateFile());
    main = start();
    ASSERT_TRUE(file.load());
    // Main, Fuse becomes FUSE, Main: the entry in other letter case gives way to the default name,
    // which goes to the front. RCD already has its default, so its order stays.
    EXPECT_EQ(file.keyNames("FUSE"), QStringList({"FUSE", "Main"}));
    EXPECT_EQ(file.keyNames("RCD"), QStringList({"RCD", "Bath"}));
}

TEST_F(NameDialogsTest, AddNameAndOkStoreTheListAndTheChosenNames)
{
    main = start();
    runCommand<TfrmStructNames>("mmStructName", [&](TfrmStructNames &dialog) {
        QComboBox *fuse = dialog.boxOfType(itFuse);
        type(fuse, "Kitchen");
        EXPECT_TRUE(dialog.btnAddName->isEnabled());
        dialog.btnAddName->click();
        // The added name is now in the list, so there is nothing more to add until the text
        // changes again.
        EXPECT_FALSE(dialog.btnAddName->isEnabled());
        EXPECT_EQ(listOf(fuse), QStringList({"Kitchen", "FUSE"}));
        // A name the file could not hold as a key is refused.
        type(dialog.boxOfType(itRoom), "A=B");
        // The equals sign would end the key in an ini line, so it is dropped while typing and the
        // rest is kept.
        EXPECT_EQ(dialog.boxOfType(itRoom)->currentText(), "AB");
        type(dialog.boxOfType(itObject), "Site");
        // The room and object names were typed but never added with the button; OK stores them as
        // the chosen names all the same.
        dialog.btnOK->click();
    });
    IniFile file(StructureNames::FilePath());
    ASSERT_TRUE(file.load());
    EXPECT_EQ(file.keyNames("FUSE"), QStringList({"Kitchen", "FUSE"}));
    EXPECT_EQ(readSetting("FUSE"), "Kitchen");
    EXPECT_EQ(readSetting("ROOM"), "AB");

    // A new structure names its items after the chosen names.
    main->action("mmStructNew")->trigger();
    ASSERT_EQ(main->DocumentWindows().size(), 1);
    EXPECT_EQ(main->DocumentWindows().first()->document().tlTreeList.root()->childItem(0)->itemData().Name,
              "Site1");
}

TEST_F(NameDialogsTest, CancelDropsEditsAndDefaultNamesTakeEffectOnlyWithOk)
{
    main = start();
    runCommand<TfrmStructNames>("mmStructName", [&](TfrmStructNames &dialog) {
        // Two changes are pending when Cancel comes, a typed name and the default names. The
        // dialog shown next must carry neither.
        type(dialog.boxOfType(itBlock), "Hall");
        dialog.btnDefNames->click();
        dialog.btnCancel->click();
    });
    EXPECT_EQ(readSetting("BLOCK"), "Block");
    runCommand<TfrmStructNames>("mmStructName", [&](TfrmStructNames &dialog) {
        EXPECT_EQ(dialog.boxOfType(itBlock)->currentText(), "Block");
        EXPECT_FALSE(dialog.btnAddName->isEnabled());
        dialog.btnDefNames->click();
        dialog.btnOK->click();
    });
    // The default names come in the capitalised form, so OK turns the stored Block into BLOCK.
    EXPECT_EQ(readSetting("BLOCK"), "BLOCK");
    EXPECT_EQ(readSetting("CONNECTION_EL"), "ELECTRODE CON");
}

TEST_F(NameDialogsTest, InstallationNamesStartFromTheDefaultsAndOkStoresAllCells)
{
    main = start();
    runCommand<TfrmInstallation>("mmStructInstall", [&](TfrmInstallation &dialog) {
        // cellText takes the column first and then the row. Rows count from 0 but the language
        // keys from 1, so row 18 shows Location_19 and row 24 is numbered 25.
        EXPECT_EQ(dialog.cellText(1, 0), LangText("Connect_1"));
        EXPECT_EQ(dialog.cellText(2, 18), LangText("Location_19"));
        EXPECT_EQ(dialog.cellText(1, 19), "");
        EXPECT_EQ(dialog.cellText(0, 24), "25");
        // Rows 22 to 24 of the connections can be neither chosen nor edited.
        for (int row : {21, 22, 24}) {
            const Qt::ItemFlags flags = dialog.sgInstallation->item(row, 1)->flags();
            EXPECT_EQ(bool(flags & Qt::ItemIsSelectable), row < 22) << row;
            EXPECT_EQ(bool(flags & Qt::ItemIsEditable), row < 22) << row;
        }
        EXPECT_TRUE(dialog.sgInstallation->item(24, 2)->flags() & Qt::ItemIsEditable);
        dialog.btnCancel->click();
    });
    // Showing the defaults and cancelling must not store them, or they would count as the user's
    // own names.
    EXPECT_FALSE(readSetting("Connect_1").has_value());

    runCommand<TfrmInstallation>("mmStructInstall", [&](TfrmInstallation &dialog) {
        dialog.setCellText(1, 0, "Kitchen; 50%");
        dialog.setCellText(2, 24, "Cellar");
        dialog.btnOK->click();
    });
    // The setting keys count from 0 like the rows, unlike the language keys: row 0 is stored as
    // Connect_0 although its default text is Connect_1.
    EXPECT_EQ(readSetting("Connect_0"), "Kitchen; 50%");
    // An empty cell is stored as empty text, not left out. The connections end at row 21, so
    // Connect_22 is never written.
    EXPECT_EQ(readSetting("Connect_21"), "");
    EXPECT_EQ(readSetting("Location_24"), "Cellar");
    EXPECT_FALSE(readSetting("Connect_22").has_value());

    // The next start loads the stored lists instead of the defaults; Load Originals and
    // Cancel bring the stored lists back.
    main.reset();
    // Written while no main window exists, so only the new start can pick it up.
    writeSetting("Location_1", "Attic");
    main = start();
    runCommand<TfrmInstallation>("mmStructInstall", [&](TfrmInstallation &dialog) {
        EXPECT_EQ(dialog.cellText(1, 0), "Kitchen; 50%");
        EXPECT_EQ(dialog.cellText(2, 1), "Attic");
        dialog.btnLoadOrig->click();
        EXPECT_EQ(dialog.cellText(1, 0), LangText("Connect_1"));
        // Load Originals brings back the default in row 0 but leaves this row's own text alone.
        EXPECT_EQ(dialog.cellText(2, 24), "Cellar");
        dialog.btnCancel->click();
    });
    runCommand<TfrmInstallation>("mmStructInstall", [&](TfrmInstallation &dialog) {
        EXPECT_EQ(dialog.cellText(1, 0), "Kitchen; 50%");
    });
}

TEST_F(NameDialogsTest, ALanguageChangeClearsTheChosenNamesSoTheNextStartWritesThemAgain)
{
    main = start();
    // A name other than the default, so that Fuse after the restart proves the setting was written
    // again.
    writeSetting("FUSE", "Kitchen");
    main->commands().document->clearStructureNames();
    // The keys remain with empty text. The next start treats that as no choice and fills in the
    // name from the language file.
    for (const auto &entry : StructureNames::Types())
        EXPECT_EQ(readSetting(entry.section), "") << entry.section;
    main.reset();
    main = start();
    EXPECT_EQ(readSetting("FUSE"), "Fuse");
    EXPECT_EQ(readSetting("STRING"), "String");
}

}
