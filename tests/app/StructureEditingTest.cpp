/*
 * Drives the whole program through its structure tree: items are added, deleted, retyped and
 * dragged, and the add commands, the settings panel and the attachment files must keep in step.
 * The tests start a main window, open documents in it and work through actions, menus and drag
 * events, then read the result from the tree items or the disk. Commands act on the active
 * document and its selected item, so selecting and activating come before triggering. Message
 * boxes are answered by a RealMessageBoxes object, which has to exist before the action that opens
 * them. The first tests use new documents, the last ones two documents written to a temporary
 * folder.
 */
#include "StructureEditingFixture.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/DocumentCommands.h"
#include "document/ItemSettingsPanel.h"
#include "document/ItemTypeMenu.h"
#include "support/RealMessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QToolButton>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace ShellTest;

namespace {

// Goes down the tree from no document to a measurement item and compares the full set of enabled
// commands at each stop, so a command left on from the previous selection fails as surely as a
// missing one.
TEST_F(StructureEditingInTheProgram, AddCommandsFollowTheSelectedItem)
{
    auto main = start();
    EXPECT_TRUE(enabledAddCommands(*main).isEmpty()) << "no document";
    TfrmChildForm *window = newDocument(*main);
    StructureDocument &document = window->document();
    StructTreeItem *root = document.tlTreeList.root();

    select(window, root);
    // Neither Delete button is in the set while the root is selected; they join it for the String
    // below.
    EXPECT_EQ(enabledAddCommands(*main), QSet<QString>({"tbnObjectInst", "tbnObjectGen", "mmStrAddObject"}));

    StructTreeItem *object = root->childItem(0);
    StructTreeItem *inverter = addUnder(*main, window, object, "tbnInverter");
    StructTreeItem *string = addUnder(*main, window, inverter, "mmStrAddString");
    ASSERT_NE(string, nullptr);
    EXPECT_EQ(string->itemData().Type, itString);
    select(window, string);
    EXPECT_EQ(enabledAddCommands(*main), QSet<QString>({"tbnPanel", "tbnDeleteInst", "tbnDeleteGen"}));

    StructTreeItem *panel = addUnder(*main, window, string, "tbnPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(document.tlTreeList.selected(), panel);  // what was added is selected
    panel->itemData().Type = itGraphResult;
    select(window, string);  // selected anew, the panel shows its new type
    select(window, panel);
    // The set must be empty, so here even the two Delete buttons are off, although the String
    // above the item has them.
    EXPECT_TRUE(enabledAddCommands(*main).isEmpty()) << "a measurement item";
}

TEST_F(StructureEditingInTheProgram, AddingBelowLevelTenIsRefusedWithTheMessage)
{
    auto main = start();
    TfrmChildForm *window = newDocument(*main);
    StructureDocument &document = window->document();
    StructTreeItem *deepest = document.tlTreeList.root()->childItem(0);
    // The Object is at level 1, so nine Blocks, for levels 2 to 10, reach the limit. The loop also
    // ends when addUnder returns null, which would otherwise be used as the next parent.
    for (int level = 2; level <= 10 && deepest; ++level)
        deepest = addUnder(*main, window, deepest, "tbnBlock");
    ASSERT_NE(deepest, nullptr);
    ASSERT_EQ(deepest->level(), 10);
    // The nine additions have changed the document. Clearing the flag here lets the last check
    // show that the refused addition does not set it.
    document.Modified = false;
    // In spite of its name the field holds the last ID given out: the drag tests below expect a
    // new item to get NextItemID + 1. A refused addition must not use up a number.
    const int lastId = document.NextItemID;

    RealMessageBoxes boxes{RealMessageBoxes::Press::Ok};
    // addUnder compares the child count before and after the trigger, so null means that no item
    // was created.
    EXPECT_EQ(addUnder(*main, window, deepest, "tbnBlock"), nullptr);
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text, LangText("msgMaxLevel_35"));
    EXPECT_EQ(document.NextItemID, lastId);
    EXPECT_FALSE(document.Modified);
}

TEST_F(StructureEditingInTheProgram, DeleteAsksAndRedefineAllRetypes)
{
    auto main = start();
    TfrmChildForm *window = newDocument(*main);
    StructureDocument &document = window->document();
    StructTreeItem *object = document.tlTreeList.root()->childItem(0);
    StructTreeItem *block = addUnder(*main, window, object, "tbnBlock");
    StructTreeItem *fuse = addUnder(*main, window, block, "tbnFuse");
    // The type is wiped directly in the item data, so the Fuse type found after the command can
    // only have come from the command.
    fuse->itemData().Type = itUndefined;
    main->action("mmStructRedefAll")->trigger();
    EXPECT_EQ(fuse->itemData().Type, itFuse);

    select(window, block);
    {
        // The inner scope removes this object before the one that answers Yes is made, so that the
        // two never compete for a box.
        RealMessageBoxes boxes{RealMessageBoxes::Press::No};
        main->action("tbnDeleteInst")->trigger();
        // at(0) throws when no box was seen and so fails the test, where an index would read past
        // the end of the list.
        EXPECT_EQ(boxes.seen().at(0).text, LangText("msgDelItemConfirm_3") + "  " + block->text(0) + " ?");
    }
    EXPECT_EQ(object->childCount(), 1);
    RealMessageBoxes boxes{RealMessageBoxes::Press::Yes};
    window->pmDelete->trigger();
    // The Block goes together with the Fuse below it; the Object is left without children.
    EXPECT_EQ(object->childCount(), 0);
}

TEST_F(StructureEditingInTheProgram, EveryTypeChangeRefreshesTheAddCommandsAndThePanel)
{
    auto main = start();
    TfrmChildForm *window = newDocument(*main);
    StructTreeItem *block = newBlock(*main, window);
    StructTreeItem *fuse = addUnder(*main, window, block, "tbnFuse");
    select(window, fuse);
    window->document().Modified = false;

    // The signal makes the menu prepare its entries for the selected item as on a real opening,
    // without a popup on the screen.
    emit window->pmType->aboutToShow();
    QSet<QString> enabled;
    for (QAction *entry : window->pmType->actions()) {
        if (entry->isEnabled())
            enabled.insert(entry->objectName());
    }
    // The item's present type is not on offer: a Fuse below a Block can become a Block or an RCD,
    // but pmFuse is off.
    EXPECT_EQ(enabled, QSet<QString>({"pmBlock", "pmRCD"}));

    // The add table for each new type; the check entries the panel enables for it.
    const QSet<QString> deletes{"tbnDeleteInst", "tbnDeleteGen"};
    // What must hold once the entry is chosen: the item's type, the full set of add commands, and
    // the row numbers of the checks that are enabled in the panel's list.
    struct Change
    {
        const char *entry;
        int type;
        QSet<QString> addCommands;
        QList<int> checkEntries;
    };
    // The order matters. The item starts as a Fuse, and each step picks a type other than the
    // current one, as the menu does not offer the current type; the last step brings the Fuse
    // back.
    const Change changes[] = {
        {"pmRCD", itRCD, deletes + QSet<QString>{"tbnBlock", "tbnFuse", "tbnRCD", "mmStrAddBlock", "mmStrAddFuse", "mmStrAddRCD"}, {8, 9}},
        {"pmBlock", itBlock, deletes + QSet<QString>{"tbnBlock", "tbnFuse", "tbnRCD", "tbnRoom", "tbnTable", "mmStrAddBlock",
                                                     "mmStrAddFuse", "mmStrAddRCD", "mmStrAddRoom", "mmStrAddTable"}, {}},
        {"pmFuse", itFuse, deletes + QSet<QString>{"tbnBlock", "tbnFuse", "tbnRCD", "tbnConnection", "mmStrAddBlock",
                                                   "mmStrAddFuse", "mmStrAddRCD", "mmStrAddConnection"}, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    auto *panel = window->findChild<ItemSettingsPanel *>();
    ASSERT_NE(panel, nullptr);
    for (const Change &change : changes) {
        SCOPED_TRACE(change.entry);
        chooseType(window, change.entry);
        EXPECT_EQ(fuse->itemData().Type, change.type);
        EXPECT_TRUE(window->document().Modified);
        EXPECT_EQ(enabledAddCommands(*main), change.addCommands);
        // Rows are collected from the top down, so the expected lists have to be in ascending
        // order.
        QList<int> checkEntries;
        for (int i = 0; i < panel->clbMeasure->count(); ++i) {
            if (panel->clbMeasure->item(i)->flags() & Qt::ItemIsEnabled)
                checkEntries.append(i);
        }
        EXPECT_EQ(checkEntries, change.checkEntries);
    }

    // No Connection goes under an RCD, however the type came.
    chooseType(window, "pmRCD");
    // The last round left a Fuse, for which both Connection actions are on. Had the change to RCD
    // not switched them off, these triggers would add a child; a disabled QAction ignores
    // trigger().
    main->action("tbnConnection")->trigger();
    main->action("mmStrAddConnection")->trigger();
    EXPECT_EQ(fuse->childCount(), 0);
}

TEST_F(StructureEditingInTheProgram, TheOpenedTypeMenuShowsTheTreePictureOfEachType)
{
    auto main = start();
    TfrmChildForm *window = newDocument(*main);
    StructTreeItem *block = newBlock(*main, window);
    StructTreeItem *fuse = addUnder(*main, window, block, "tbnFuse");
    emit window->pmType->aboutToShow();
    // QIcon has no comparison of its own, so both sides are rendered at 16 by 16 pixels and
    // compared as images.
    auto picture = [](const QIcon &icon) { return icon.pixmap(16, 16).toImage(); };
    auto entryPicture = [&](const char *name) {
        QAction *entry = window->pmType->findChild<QAction *>(QLatin1String(name));
        // An entry that cannot be found gives a null image, the same result as an entry without an
        // icon.
        return entry ? picture(entry->icon()) : QImage();
    };
    // These two checks give the comparisons below their meaning: two null images would be equal,
    // and one picture shared by both types would match either entry.
    EXPECT_FALSE(picture(block->icon(0)).isNull());
    EXPECT_NE(picture(block->icon(0)), picture(fuse->icon(0)));
    EXPECT_EQ(entryPicture("pmBlock"), picture(block->icon(0)));
    EXPECT_EQ(entryPicture("pmFuse"), picture(fuse->icon(0)));
    EXPECT_TRUE(entryPicture("pmSpare18").isNull());
}

TEST_F(StructureEditingInTheProgram, AfterDeleteThePanelIsEmptyAndTakesNoNameUntilAnItemIsSelected)
{
    auto main = start();
    TfrmChildForm *window = newDocument(*main);
    StructTreeItem *block = newBlock(*main, window);
    StructTreeItem *first = addUnder(*main, window, block, "tbnFuse");
    StructTreeItem *second = addUnder(*main, window, block, "tbnFuse");
    // Kept as a copy to compare with after the typing, which must not reach the remaining Fuse.
    const QString firstName = first->itemData().Name;
    select(window, second);
    {
        RealMessageBoxes boxes{RealMessageBoxes::Press::Yes};
        main->action("tbnDeleteInst")->trigger();
    }
    ASSERT_EQ(block->childCount(), 1);
    auto *panel = window->findChild<ItemSettingsPanel *>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->cbItemName->currentText(), QString());
    EXPECT_FALSE(panel->cbItemName->isEnabled());
    EXPECT_FALSE(panel->tbnType->isEnabled());
    // With nothing selected the typed text has no item to go to. Both the sibling and the parent
    // of the deleted Fuse are checked, as either could be taken for the current item.
    typeText(panel->cbItemName->lineEdit(), QStringLiteral("Typed"));
    EXPECT_EQ(first->itemData().Name, firstName);
    EXPECT_EQ(block->itemData().Name.contains(QStringLiteral("Typed")), false);

    // Selecting an item again has to bring back both the controls and the name.
    select(window, first);
    EXPECT_TRUE(panel->cbItemName->isEnabled());
    EXPECT_TRUE(panel->tbnType->isEnabled());
    EXPECT_EQ(panel->cbItemName->currentText(), firstName);
}

// However the selection goes, an addition then goes under the root, which takes only
// Objects: the add commands must say so, and no Fuse or Block may land under the root.
TEST_F(StructureEditingInTheProgram, WithNothingSelectedTheAddCommandsFollowTheRoot)
{
    auto main = start();
    const QSet<QString> rootCommands{"tbnObjectInst", "tbnObjectGen", "mmStrAddObject"};
    // A way receives a window whose Fuse is selected and must leave that same window active with
    // nothing selected. The loop below asserts both before it checks the commands.
    struct Way
    {
        const char *what;
        std::function<void(TfrmChildForm *window)> loseSelection;
    };
    const Way ways[] = {
        {"Delete button",
         [&](TfrmChildForm *) {
             RealMessageBoxes boxes{RealMessageBoxes::Press::Yes};
             main->action("tbnDeleteInst")->trigger();
         }},
        {"Delete of the tree's popup menu",
         [&](TfrmChildForm *window) {
             RealMessageBoxes boxes{RealMessageBoxes::Press::Yes};
             window->pmDelete->trigger();
         }},
        {"Delete with nothing selected: the whole structure",
         [&](TfrmChildForm *window) {
             // Two deletes ask two questions, so two answers are queued. The first removes the
             // Fuse and leaves nothing selected, and the second then applies to the root.
             RealMessageBoxes boxes{RealMessageBoxes::Press::Yes, RealMessageBoxes::Press::Yes};
             main->action("tbnDeleteInst")->trigger();
             window->pmDelete->trigger();  // the first item shown: the root
             // The one item left is the root: everything below it is deleted, but it stays.
             ASSERT_EQ(window->document().tlTreeList.count(), 1);
         }},
        {"back from a document with a Block selected",
         [&](TfrmChildForm *window) {
             {
                 // Here the selection is lost before the other document is opened, so the commands
                 // must be worked out anew on the return to this window.
                 RealMessageBoxes boxes{RealMessageBoxes::Press::Yes};
                 main->action("tbnDeleteInst")->trigger();
             }
             TfrmChildForm *other = newDocument(*main);
             newBlock(*main, other);  // added and selected: the Block's commands are on
             ASSERT_TRUE(enabledAddCommands(*main).contains("tbnFuse"));
             main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window->parentWidget()));
             QApplication::processEvents();
         }},
        {"the main window active again, a document behind with a Block selected",
         [&](TfrmChildForm *window) {
             TfrmChildForm *other = newDocument(*main);
             newBlock(*main, other);
             // Unlike in the case before, the delete comes after the return, while the document
             // behind still has its Block selected.
             main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window->parentWidget()));
             {
                 RealMessageBoxes boxes{RealMessageBoxes::Press::Yes};
                 main->action("tbnDeleteInst")->trigger();
             }
             // As the main window becomes active, each of its document windows hears it.
             for (TfrmChildForm *each : main->DocumentWindows()) {
                 // sendEvent delivers at once, also to the window behind. Its selected Block must
                 // not switch on commands that would then act on the active document.
                 QEvent activate(QEvent::WindowActivate);
                 QApplication::sendEvent(each, &activate);
             }
         }},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.what);
        // Each way gets a document of its own. Those of earlier rounds stay open behind it, and
        // addUnder makes the new window the active one.
        TfrmChildForm *window = newDocument(*main);
        StructureTree &tree = window->document().tlTreeList;
        StructTreeItem *block = newBlock(*main, window);
        StructTreeItem *fuse = addUnder(*main, window, block, "tbnFuse");
        ASSERT_TRUE(block && fuse);
        select(window, fuse);

        way.loseSelection(window);

        // Without these two conditions the set below would be compared for another document, or
        // for an item that is still selected.
        ASSERT_EQ(main->ActiveDocument(), window);
        ASSERT_EQ(tree.selected(), nullptr);
        EXPECT_EQ(enabledAddCommands(*main), rootCommands);
        // The result is checked as well as the enabled state: whatever these four actions do, only
        // Objects may be found under the root. After the whole structure was deleted the root may
        // have no children, and the loop then has nothing to check.
        for (const char *add : {"tbnFuse", "mmStrAddFuse", "tbnBlock", "mmStrAddBlock"})
            main->action(add)->trigger();
        StructTreeItem *root = tree.root();
        for (int i = 0; i < root->childCount(); ++i)
            EXPECT_EQ(root->childItem(i)->itemData().Type, itObject) << root->childItem(i)->itemData().Name.toStdString();
    }
}

TEST_F(StructureEditingInTheProgram, NewChildNamesStayUniqueBeyondTheLargestInteger)
{
    auto main = start();
    TfrmChildForm *window = newDocument(*main);
    StructTreeItem *block = newBlock(*main, window);
    StructTreeItem *fuse = addUnder(*main, window, block, "tbnFuse");
    // The first Fuse is numbered 1, so cutting off one character leaves the prefix that the
    // program puts before the number.
    ASSERT_TRUE(fuse->itemData().Name.endsWith(QLatin1Char('1')));
    const QString prefix = fuse->itemData().Name.chopped(1);
    select(window, fuse);
    auto *panel = window->findChild<ItemSettingsPanel *>();
    // With the old name selected the typed text replaces it instead of being added to it.
    panel->cbItemName->lineEdit()->selectAll();
    typeText(panel->cbItemName->lineEdit(), prefix + QStringLiteral("2147483647"));
    ASSERT_EQ(fuse->itemData().Name, prefix + QStringLiteral("2147483647"));

    StructTreeItem *next = addUnder(*main, window, block, "tbnFuse");
    StructTreeItem *after = addUnder(*main, window, block, "tbnFuse");
    ASSERT_TRUE(next && after);
    // 2147483647 is the largest 32-bit signed integer. Counting on in an int would overflow, so
    // the next two names, ending in 2147483648 and 2147483649, show that the numbering goes beyond
    // it.
    EXPECT_EQ(next->itemData().Name, prefix + QStringLiteral("2147483648"));
    EXPECT_EQ(after->itemData().Name, prefix + QStringLiteral("2147483649"));
}

TEST_F(StructureEditingInTheProgram, DragAndDropBetweenTwoDocumentWindows)
{
    auto main = start();
    TfrmChildForm *first = newDocument(*main);
    TfrmChildForm *second = newDocument(*main);
    ASSERT_EQ(main->mdiArea()->subWindowList().size(), 2);
    StructTreeItem *object = first->document().tlTreeList.root()->childItem(0);
    StructTreeItem *block = addUnder(*main, first, object, "tbnBlock");
    addUnder(*main, first, block, "tbnFuse");
    StructTreeItem *targetObject = second->document().tlTreeList.root()->childItem(0);
    const int secondLastId = second->document().NextItemID;

    select(first, block);
    // The target already refuses the drag as it moves over the root, so dragAndDrop returns false
    // and sends no drop.
    EXPECT_FALSE(dragAndDrop(first, second, second->document().tlTreeList.root())) << "a Block under the root";
    select(first, block);
    ASSERT_TRUE(dragAndDrop(first, second, targetObject));
    // The drop action is Copy, yet the Block has left the source tree: the program removes the
    // moved item itself and does not leave that to the drag.
    EXPECT_EQ(object->childCount(), 0);
    ASSERT_EQ(targetObject->childCount(), 1);
    StructTreeItem *moved = targetObject->childItem(0);
    // The items get new IDs in the target, parent first: if its last ID were 1, the Block would
    // get 2 and the Fuse 3.
    EXPECT_EQ(moved->itemData().ID, secondLastId + 1);
    EXPECT_EQ(moved->childItem(0)->itemData().ID, secondLastId + 2);
    EXPECT_TRUE(first->document().Modified);
    EXPECT_TRUE(second->document().Modified);

    // Move Up/Down: a drop reorders siblings, also in a window opened afterwards.
    main->action("tbnMoveUpDn")->trigger();
    TfrmChildForm *third = newDocument(*main);
    EXPECT_TRUE(view(third)->siblingMoveMode());
    StructTreeItem *root = third->document().tlTreeList.root();
    main->action("tbnObjectInst")->trigger();
    ASSERT_EQ(root->childCount(), 2);
    StructTreeItem *last = root->childItem(1);
    select(third, last);
    ASSERT_TRUE(dragAndDrop(third, third, root->childItem(0)));
    // The pointer is the same as before the drop, so the item was moved in front of its sibling
    // and not replaced by a copy.
    EXPECT_EQ(root->childItem(0), last);
}

}

TEST_F(AttachmentsInTheProgram, MovedItemWithALongNameTakesItsAttachmentsAlong)
{
    // 250 characters: with the new ID and "_photo.jpg" the file name would pass 255 bytes.
    const QByteArray longName = QByteArray("Distribution board of the east wing ").repeated(7).left(250);
    // Seven copies of the 36-character text make 252 characters, cut to 250. With an underscore, a
    // one-digit ID and "_photo.jpg" the file name would have 262.
    writeDocuments(longName);
    auto main = start();
    TfrmChildForm *from = DocumentCommands::FileOpenAccept(source());
    TfrmChildForm *to = DocumentCommands::FileOpenAccept(target());
    ASSERT_TRUE(from && to);
    StructTreeItem *block = object(from)->childItem(0);
    ASSERT_EQ(block->itemData().Name, QString::fromLatin1(longName));
    const int newId = to->document().NextItemID + 1;
    ASSERT_NE(newId, 9) << "the copy takes another ID, so its file takes another name";

    select(from, block);
    ASSERT_TRUE(dragAndDrop(from, to, object(to)));

    EXPECT_EQ(object(from)->childCount(), 0);
    ASSERT_EQ(object(to)->childCount(), 1);
    StructTreeItem *moved = object(to)->childItem(0);
    EXPECT_EQ(moved->itemData().ID, newId);
    EXPECT_EQ(moved->secondImageIndex(), StructTreeItem::AttachmentImage);
    // The file is moved, not copied, and that happens at the drop, before either document is
    // saved.
    EXPECT_TRUE(filesIn(sourceFiles()).isEmpty());
    const QStringList files = filesIn(targetFiles());
    ASSERT_EQ(files.size(), 1);
    const QString file = files.first();
    // The limit applies to the encoded name in bytes, not to its characters, hence encodeName.
    EXPECT_LE(QFile::encodeName(file).size(), 255);
    EXPECT_EQ(Attachments::itemId(file), newId);
    // Only the item's name may be shortened, and only at its end: its beginning, the new ID and
    // the original file name must survive, since the ID ties the file to its item.
    EXPECT_TRUE(file.startsWith(QStringLiteral("Distribution board of the east wing"))) << file.toStdString();
    EXPECT_TRUE(file.endsWith(QStringLiteral("_%1_photo.jpg").arg(newId)));
    EXPECT_EQ(fileContent(targetFiles() + QLatin1Char('/') + file), QByteArray("jpeg bytes"));
}

TEST_F(AttachmentsInTheProgram, MoveWhoseAttachmentsCannotFollowIsRefusedWithAMessage)
{
    writeDocuments("Block 7");
    auto main = start();
    TfrmChildForm *from = DocumentCommands::FileOpenAccept(source());
    TfrmChildForm *to = DocumentCommands::FileOpenAccept(target());
    ASSERT_TRUE(from && to);
    // The name the file would take in the target is taken by a file of its own.
    const QString taken = QStringLiteral("Block 7_%1_photo.jpg").arg(to->document().NextItemID + 1);
    QDir().mkpath(targetFiles());
    // The content differs from that of the source's photo, so an overwritten file would be noticed
    // at the end.
    writeFileContent(targetFiles() + QLatin1Char('/') + taken, "someone else's photo");
    StructTreeItem *block = object(from)->childItem(0);
    const int lastId = to->document().NextItemID;

    select(from, block);
    {
        RealMessageBoxes boxes{RealMessageBoxes::Press::Ok};
        // The drag is still accepted, because the Object may take a Block. The refusal comes only
        // with the drop, as a message that names the file.
        ASSERT_TRUE(dragAndDrop(from, to, object(to)));
        ASSERT_EQ(boxes.seen().size(), 1u);
        EXPECT_EQ(boxes.seen()[0].text, LangText("msgAttachMoveRefused_50") + "\nBlock 7_9_photo.jpg");
    }

    // Nothing of the move may remain: the same item is in its old place, no ID is used up, neither
    // document counts as changed, and both files are as they were.
    EXPECT_EQ(object(from)->childItem(0), block);
    EXPECT_EQ(object(to)->childCount(), 0);
    EXPECT_EQ(to->document().NextItemID, lastId);
    EXPECT_FALSE(from->document().Modified);
    EXPECT_FALSE(to->document().Modified);
    EXPECT_EQ(filesIn(sourceFiles()), QStringList{"Block 7_9_photo.jpg"});
    EXPECT_EQ(fileContent(targetFiles() + QLatin1Char('/') + taken), QByteArray("someone else's photo"));
}

TEST_F(AttachmentsInTheProgram, AttachmentMarksAreDrawnBesideTheTypePicture)
{
    writeDocuments("Block 7");
    auto main = start();
    TfrmChildForm *window = DocumentCommands::FileOpenAccept(source());
    ASSERT_NE(window, nullptr);
    StructTreeItem *site = object(window);
    StructTreeItem *block = site->childItem(0);
    ASSERT_EQ(block->secondImageIndex(), StructTreeItem::AttachmentImage);
    ASSERT_EQ(site->secondImageIndex(), StructTreeItem::NoAttachmentImage);
    // Items below a collapsed parent have no rectangle in the view, so both levels are opened
    // before the picture is taken.
    window->document().tlTreeList.root()->setExpanded(true);
    site->setExpanded(true);
    // Selecting the root keeps the selection colour off the two rows that are examined.
    select(window, window->document().tlTreeList.root());
    const QImage picture = writeScreenshot(*view(window)->viewport(), QStringLiteral("attachment_marks.png"));

    // The paper clip (mark 76) is drawn in purple, a colour of no type picture, in the
    // Block's row only; the Object's row shows the mark 77, a grey dot.
    const auto rowHas = [&](StructTreeItem *item, const std::function<bool(QColor)> &wanted) {
        const QRect row = view(window)->visualItemRect(item);
        // A row can be wider than the visible part of the tree, so x stops at the last column of
        // the picture.
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= std::min(row.right(), picture.width() - 1); ++x)
                if (wanted(picture.pixelColor(x, y)))
                    return true;
        return false;
    };
    const auto clipPurple = [](QColor c) { return c.red() > 80 && c.blue() > 110 && c.green() < 80; };
    // Each channel may differ by up to 11 from 176, 190 and 197, so red may lie between 165 and
    // 187. The dot's green of 190 is far above the limit of 80 for the clip, so the two tests
    // cannot match the same pixel.
    const auto dotGrey = [](QColor c) { return std::abs(c.red() - 0xB0) < 12 && std::abs(c.green() - 0xBE) < 12 && std::abs(c.blue() - 0xC5) < 12; };
    EXPECT_TRUE(rowHas(block, clipPurple));
    EXPECT_FALSE(rowHas(site, clipPurple));
    EXPECT_TRUE(rowHas(site, dotGrey));
}
