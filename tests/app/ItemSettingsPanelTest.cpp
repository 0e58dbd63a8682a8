/*
 * Checks the item settings panel inside the running program: what it shows for a selected item,
 * and what a change in it does to the item, the document, the stored type names, the attachment
 * files and the report data. The fixture's open() starts the program with a document and sets
 * main, window and panel, so it has to come before the other helpers. Tests then select an item by
 * name, act on the panel's boxes and read the item data back. Where a change must survive, the
 * document is saved, main is reset and open() is called again; between these two calls window and
 * panel point to destroyed objects.
 */
#include "ShellTestSupport.h"

#include "app/EditionConstants.h"
#include "document/AttachmentFolder.h"
#include "document/DocumentCommands.h"
#include "document/DocumentHost.h"
#include "document/DocumentServices.h"
#include "document/ItemSettingsPanel.h"
#include "document/StructNamesDialog.h"
#include "document/StructTreeItem.h"
#include "document/StructureNames.h"
#include "platform/IniFile.h"

#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QScopeGuard>
#include <QToolButton>

using namespace ShellTest;

namespace {

void selectAllText(QLineEdit *edit)
{
    edit->selectAll();
}

// The real program with the basic document open.
class ItemSettingsPanelTest : public WholeProgramFixture
{
protected:
    void SetUp() override
    {
        WholeProgramFixture::SetUp();
        // The per-user folder is named after the program, as the main window names it.
        QApplication::setApplicationName(Edition::AppKey);
        // Names stored by an earlier test would turn up in the lists of this one. The path depends
        // on the application name, so the removal has to follow the line that sets it.
        QFile::remove(StructureNames::FilePath());
    }

    void TearDown() override
    {
        // The program goes first, while everything the base fixture has set up for it still
        // exists.
        main.reset();
        WholeProgramFixture::TearDown();
    }

    void open(const QString &path)
    {
        main = start({path});
        ASSERT_EQ(main->DocumentWindows().size(), 1);
        window = main->DocumentWindows().first();
        panel = window->settingsPanel();
        ASSERT_NE(panel, nullptr);
    }

    // Returns the first item with exactly this name, or null. forEachItem() is not stopped at a
    // match, so the test of found keeps a later item of the same name from replacing it. After a
    // rename the item is found only under its new name.
    StructTreeItem *itemNamed(const QString &name) const
    {
        StructTreeItem *found = nullptr;
        window->document().tlTreeList.forEachItem([&](StructTreeItem *item) {
            if (!found && item->itemData().Name == name)
                found = item;
        });
        return found;
    }

    void select(const QString &name)
    {
        StructTreeItem *item = itemNamed(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        window->document().tlTreeList.setSelected(item);
        QApplication::processEvents();
    }

    // The user replaces the name box text and leaves the box.
    void rename(const QString &typed)
    {
        QLineEdit *edit = panel->cbItemName->lineEdit();
        // With the whole text selected, the first typed character replaces the old name instead of
        // being added to it.
        selectAllText(edit);
        typeText(edit, typed);
        leaveNameBox();
    }

    // Sends the focus event straight to the box instead of moving the focus, so it works without
    // an active window. Typing already stores the name; leaving the box sets off the work that
    // waits for the finished name, such as the renewal of report data.
    void leaveNameBox()
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(panel->cbItemName, &out);
    }

    // Owns the program; the two pointers below belong to it and are valid only as long as it
    // lives.
    std::unique_ptr<TfrmMainForm> main;
    TfrmChildForm *window = nullptr;
    ItemSettingsPanel *panel = nullptr;
};

TEST_F(ItemSettingsPanelTest, SelectingItemsFillsThePanelWithoutMarkingTheDocumentModified)
{
    open(fixtureCopy("document/v3_basic.TVX"));
    StructureDocument &document = window->document();
    ASSERT_FALSE(document.Modified);
    QStringList shown;
    for (StructTreeItem *item : document.tlTreeList.itemsInTreeOrder()) {
        document.tlTreeList.setSelected(item);
        QApplication::processEvents();
        shown << panel->cbItemName->currentText();
    }
    EXPECT_EQ(shown, QStringList({"All items", "Object1", "Block1", "Fuse1", "ISO 1", "RCD1", "Object2"}));
    // Filling the name box changes its text just as typing does. It must not count as an edit, nor
    // write the name of one item into the next.
    EXPECT_FALSE(document.Modified);
    EXPECT_EQ(itemNamed("Fuse1")->itemData().Name, "Fuse1");
}

TEST_F(ItemSettingsPanelTest, NameBoxAndPropertyBoxesFollowTheSelectedType)
{
    open(fixtureCopy("document/v3_basic.TVX"));
    StructTreeItem *fuse = itemNamed("Fuse1");
    fuse->itemData().CircBreak = "B16";
    // A lightning rod under the object: no property boxes, but a name box.
    TStructItemData rod;
    rod.Name = "Rod";
    rod.Type = itLightRod;
    window->document().tlTreeList.addChild(itemNamed("Object1"), rod, -1);

    struct Case
    {
        const char *item;
        bool nameBox;
        bool propertyBoxes;
    };
    // The rod comes right after the fuse, so the property boxes have to be switched off again and
    // not merely stay off; Block1 at the end switches them back on.
    const Case cases[] = {{"All items", false, false}, {"Fuse1", true, true}, {"Rod", true, false},
                          {"ISO 1", false, false},    {"Block1", true, true}};
    for (const Case &c : cases) {
        select(c.item);
        SCOPED_TRACE(c.item);
        EXPECT_EQ(panel->cbItemName->isEnabled(), c.nameBox);
        for (const auto &box : ItemSettings::PropertyBoxes()) {
            EXPECT_EQ(panel->propertyBox(box.tag)->isEnabled(), c.propertyBoxes);
            EXPECT_EQ(panel->propertyLabel(box.tag)->isEnabled(), c.propertyBoxes);
        }
    }
    // Box 107 shows CircBreak. Going from the fuse to the rod empties the box, and the last check
    // makes sure that this emptying is not written back to the fuse.
    select("Fuse1");
    EXPECT_EQ(panel->propertyBox(107)->currentText(), "B16");
    select("Rod");
    EXPECT_EQ(panel->propertyBox(107)->currentText(), "");
    EXPECT_EQ(fuse->itemData().CircBreak, "B16");
}

TEST_F(ItemSettingsPanelTest, NameListHoldsTheTypeNamesThenTheTenNewestRecentNames)
{
    open(fixtureCopy("document/v3_basic.TVX"));
    // A reference to the document's own list, whose front is the newest name. Of the 12 names put
    // in, selecting an item offers the first 10 and also cuts the list itself to 10: "Recent 11"
    // and "Recent 12" are dropped.
    QStringList &history = window->document().NameHistory;
    for (int i = 1; i <= 12; ++i)
        history << QStringLiteral("Recent %1").arg(i);
    select("Fuse1");
    QStringList expected = {"FUSE"};
    for (int i = 1; i <= 10; ++i)
        expected << QStringLiteral("Recent %1").arg(i);
    QStringList offered;
    for (int i = 0; i < panel->cbItemName->count(); ++i)
        offered << panel->cbItemName->itemText(i);
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(history.size(), 10);
    EXPECT_EQ(panel->cbItemName->currentText(), "Fuse1");  // the list does not replace the name

    // A measurement item has no type names: the list of the item before stays, without
    // taking the recent names a second time.
    select("ISO 1");
    select("Fuse1");
    select("ISO 1");
    EXPECT_EQ(panel->cbItemName->itemText(0), "FUSE");
    // One type name and ten recent names make 11; taking the recent names again for the
    // measurement item would give more.
    EXPECT_EQ(panel->cbItemName->count(), 11);
}

TEST_F(ItemSettingsPanelTest, TypedNamesAreStoredCleanedAndRememberedAndSurviveSaveAndReopen)
{
    const QString path = fixtureCopy("document/v3_basic.TVX");
    open(path);
    StructureDocument &document = window->document();
    // 1991 letters and the 9 characters behind them make 2000. The ending holds a separator and
    // percent signs, which have to come through the file unchanged.
    const QString longName = QString(1991, QLatin1Char('x')) + QStringLiteral("; 50% $A%");
    select("Fuse1");
    rename(longName);
    EXPECT_TRUE(document.Modified);
    ASSERT_EQ(longName.size(), 2000);
    // The ID is still that of Fuse1, so the item was renamed and not replaced.
    EXPECT_EQ(itemNamed(longName)->itemData().ID, 3);
    EXPECT_EQ(document.NameHistory.value(0), longName);

    // Pasted line breaks and list separators would split a document line: they become blanks.
    select("RCD1");
    QLineEdit *edit = panel->cbItemName->lineEdit();
    edit->selectAll();
    // Each of the three characters CR, LF and 0x14 becomes one blank, which gives two blanks after
    // "Hall" and one between "A" and "B".
    QApplication::clipboard()->setText(QStringLiteral("Hall\r\nA") + QChar(0x14) + QStringLiteral("B"));
    edit->paste();
    leaveNameBox();
    const QString cleaned = QStringLiteral("Hall  A B");
    EXPECT_EQ(edit->text(), cleaned);
    ASSERT_NE(itemNamed(cleaned), nullptr);

    DocumentCommands::FileSaveExecute(window);
    EXPECT_FALSE(document.Modified);
    // The whole program is closed, so the names found after open() can only come from the saved
    // file.
    main.reset();
    open(path);
    EXPECT_NE(itemNamed(longName), nullptr);
    EXPECT_NE(itemNamed(cleaned), nullptr);
    EXPECT_EQ(window->document().tlTreeList.count(), 7);
}

TEST_F(ItemSettingsPanelTest, RenamingAnItemRenamesItsAttachmentFilesInsideTheFolder)
{
    const QString path = fixtureCopy("document/v3_basic.TVX");
    const QDir folder(Attachments::folderFor(path));
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    // An attachment name is made of the item's name, its ID and the rest, joined by "_":
    // "Fuse1_3_photo.jpg" belongs to item 3. The third file belongs to item 5 and must keep its
    // name when item 3 is renamed.
    for (const char *name : {"Fuse1_3_photo.jpg", "Fuse1_3_plan.pdf", "RCD1_5_note.txt"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    open(path);
    select("Fuse1");
    // The slash would lead out of the folder, so it becomes "-" in the file names; the item itself
    // keeps the name as typed. The ";" and "%" stay in both.
    rename("../Main;50%");
    // Hidden is needed because the new names begin with a dot, which makes them hidden files on
    // Unix; entryList() would leave them out otherwise.
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    EXPECT_EQ(files, QStringList({"..-Main;50%_3_photo.jpg", "..-Main;50%_3_plan.pdf", "RCD1_5_note.txt"}));
    EXPECT_TRUE(QDir(folder.filePath("..")).entryList({"*photo*"}, QDir::Files | QDir::Hidden).isEmpty());

    // The files keep their content and, after saving and reopening, their item.
    QFile photo(folder.filePath("..-Main;50%_3_photo.jpg"));
    ASSERT_TRUE(photo.open(QIODevice::ReadOnly));
    EXPECT_EQ(photo.readAll(), "Fuse1_3_photo.jpg");
    photo.close();
    DocumentCommands::FileSaveExecute(window);
    main.reset();
    open(path);
    StructTreeItem *renamed = itemNamed("../Main;50%");
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->secondImageIndex(), StructTreeItem::AttachmentImage);
    EXPECT_EQ(itemNamed("RCD1")->secondImageIndex(), StructTreeItem::AttachmentImage);

    // A "_" in the new name would take the ID out of its place: the files would lose their item.
    select("RCD1");
    // With the "_" kept, the file would be "RCD_bath_5_note.txt" and "bath" would stand where the
    // ID 5 belongs.
    rename("RCD_bath");
    EXPECT_TRUE(folder.exists("RCD-bath_5_note.txt"));
    EXPECT_EQ(Attachments::itemId("RCD-bath_5_note.txt"), 5);
}

TEST_F(ItemSettingsPanelTest, ChoosingOneOfTheTypeNamesMakesItTheTypesNameForNewItems)
{
    IniFile file(StructureNames::FilePath());
    // The names of a type are the keys of its section, so the values can stay empty. The file has
    // to be written before open(), as a window takes its lists from it when it is made.
    file.writeString("FUSE", "F", QString());
    file.writeString("FUSE", "Circuit", QString());
    ASSERT_TRUE(file.updateFile());
    open(fixtureCopy("document/v3_basic.TVX"));
    select("Fuse1");
    ASSERT_GE(panel->cbItemName->findText("Circuit"), 0);
    // Emits the signal the box sends when the user picks an entry. Only this path changes the name
    // kept for the type; typing the same text, as done for the RCD below, does not.
    panel->cbItemName->textActivated("Circuit");
    EXPECT_EQ(itemNamed("Circuit")->itemData().Type, itFuse);
    EXPECT_EQ(readSetting("FUSE"), "Circuit");
    EXPECT_EQ(Host().itemTypeName(itFuse), "Circuit");

    // A name that is not in the list changes only the item.
    select("RCD1");
    rename("Circuit");
    EXPECT_EQ(readSetting("RCD"), "RCD");
}

TEST_F(ItemSettingsPanelTest, NewWindowsTakeThePropertyListsFromTheFileAndHiddenSettingsFollowTheItem)
{
    open(fixtureCopy("document/v3_basic.TVX"));
    QComboBox *rcdType = panel->propertyBox(109);
    QStringList offered;
    for (int i = 0; i < rcdType->count(); ++i)
        offered << rcdType->itemText(i);
    EXPECT_EQ(offered, StructureNames::SectionNames("RCD_TYPE"));
    EXPECT_FALSE(offered.isEmpty());

    StructTreeItem *fuse = itemNamed("Fuse1");
    // "x7" is no number, so the number box shows 1. Showing it must leave the document unmodified.
    fuse->itemData().Number = "x7";
    // The first byte holds the fuse's eight entries, one bit each: 0x21 is bit 0 and bit 5, so
    // entries 0 and 5 are ticked. The 0xFF in the second byte belongs to entries of other types,
    // which must appear clear and disabled.
    fuse->itemData().Measures = {0x21, 0xFF, 0, 0, 0};
    select("Fuse1");
    EXPECT_EQ(panel->seNumber->value(), 1);
    for (int i = 0; i < ItemSettings::MeasureEntryCount; ++i) {
        const bool ticked = i == 0 || i == 5;  // entries of other types stay clear
        EXPECT_EQ(panel->clbMeasure->item(i)->checkState() == Qt::Checked, ticked) << i;
        EXPECT_EQ(bool(panel->clbMeasure->item(i)->flags() & Qt::ItemIsEnabled), i < 8) << i;
    }
    EXPECT_FALSE(window->document().Modified);

    // Ticking and clearing an entry changes only its own bit.
    panel->clbMeasure->item(2)->setCheckState(Qt::Checked);
    // Entry 2 is bit 0x04: 0x21 becomes 0x25. Clearing entry 5 takes away 0x20 and leaves 0x05,
    // with the second byte untouched.
    EXPECT_EQ(fuse->itemData().Measures[0], 0x25);
    panel->clbMeasure->item(5)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(fuse->itemData().Measures[0], 0x05);
    EXPECT_EQ(fuse->itemData().Measures[1], 0xFF);
    EXPECT_TRUE(window->document().Modified);
}

TEST_F(ItemSettingsPanelTest, AnAddedItemTakesTheHiddenSettingsOfTheItemShownBefore)
{
    open(fixtureCopy("document/v3_basic.TVX"));
    StructTreeItem *block = itemNamed("Block1");
    block->itemData().Phase = "L2";
    block->itemData().CircBreak = "C10";
    // Emptied on purpose: an empty setting must be taken over as well, not filled with a default.
    block->itemData().DiffCurr.clear();
    select("Block1");
    // The count before the action is also the index of the new child, which is read from there
    // below.
    const int children = block->childCount();
    main->action("tbnFuse")->trigger();
    ASSERT_EQ(block->childCount(), children + 1);
    const TStructItemData &added = block->childItem(children)->itemData();
    EXPECT_EQ(added.Type, itFuse);
    EXPECT_EQ(added.Phase, "L2");
    EXPECT_EQ(added.CircBreak, "C10");
    EXPECT_EQ(added.DiffCurr, "");

    // The property box shows the same text once it is asked for.
    select("Block1");
    EXPECT_EQ(panel->propertyBox(107)->currentText(), "C10");
}

// Records the report upkeep that renames ask for.
class RecordingReports : public ReportUpkeep
{
public:
    // Each call is written down as one string in the order it arrives, and no report work is done.
    void storeReportName(StructureDocument &, StructTreeItem *item) override
    {
        calls << "store " + item->itemData().Name;
    }
    void refreshProtocolDataBelow(StructureDocument &, StructTreeItem *owner) override
    {
        calls << "refresh " + owner->itemData().Name;
    }
    void refreshNationalDataBelow(StructureDocument &, StructTreeItem *owner, const QString &block) override
    {
        calls << block + " " + owner->itemData().Name;
    }
    QStringList calls;
};

TEST_F(ItemSettingsPanelTest, LeavingTheNameBoxAfterARenameRenewsTheObjectsReportDataOnce)
{
    open(fixtureCopy("document/v3_basic.TVX"));
    const DocumentServices shell = Services();
    RecordingReports reports;
    // Only the report service is exchanged; the others are passed on as they were, since the
    // program still needs them.
    SetDocumentServices(shell.decoding, shell.presentation, shell.graphs, &reports);
    // Declared after the recorder and so run before it is destroyed, also when a failed ASSERT
    // leaves the test early. The program outlives this function and must not keep a pointer to the
    // local recorder.
    const auto restore = qScopeGuard([&] { SetDocumentServices(shell.decoding, shell.presentation, shell.graphs, shell.reports); });
    StructTreeItem *object = itemNamed("Object1");
    // Created marks the report data that exist. The object has the general and the DE data and the
    // block the RS data, so the renewal has to find each owner above the renamed fuse.
    object->itemData().ProtocolData->Created = 1;
    object->itemData().ProtocolData_DE.Created = 1;
    itemNamed("Block1")->itemData().ProtocolData_RS.Created = 1;

    select("Fuse1");
    rename("F2");
    leaveNameBox();  // a second exit finds nothing pending
    // A lightning rod's name shows in no report row: no renewal.
    TStructItemData rod;
    rod.Name = "Rod";
    rod.Type = itLightRod;
    window->document().tlTreeList.addChild(object, rod, -1);
    select("Rod");
    rename("R");

    // Typing "F2" stores the name after each key, "F" and then "F2". Leaving the box adds the
    // three renewals once; the second exit adds nothing, and the rod adds only its stored name.
    EXPECT_EQ(reports.calls, QStringList({"store F", "store F2", "refresh Object1", "DE Object1", "RS Block1",
                                          "store R"}));
    EXPECT_EQ(window->document().tlTreeList.selected(), itemNamed("R"));
}

}
