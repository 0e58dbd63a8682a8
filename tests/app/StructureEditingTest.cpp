#include "ShellTestSupport.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/ItemTypeMenu.h"
#include "document/StructureTreeView.h"
#include "support/RealMessageBoxes.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>

using namespace ShellTest;

namespace {

class StructureEditingInTheProgram : public WholeProgramFixture
{
protected:
    TfrmChildForm *newDocument(TfrmMainForm &main)
    {
        main.action("tbnNew")->trigger();
        return main.DocumentWindows().last();
    }
    // Selects the item as a click does and adds an item through the main window's action.
    StructTreeItem *addUnder(TfrmMainForm &main, TfrmChildForm *window, StructTreeItem *parent, const char *action)
    {
        main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window->parentWidget()));
        select(window, parent);
        const int before = parent->childCount();
        main.action(action)->trigger();
        return parent->childCount() > before ? parent->childItem(parent->childCount() - 1) : nullptr;
    }
    void select(TfrmChildForm *window, StructTreeItem *item)
    {
        window->document().tlTreeList.setSelected(item);
        QApplication::processEvents();
    }
    // The names of the enabled add-item commands of the main window.
    QSet<QString> enabledAddCommands(TfrmMainForm &main)
    {
        QSet<QString> names;
        for (QAction *action : main.addItemActions()) {
            if (action->isEnabled())
                names.insert(action->objectName());
        }
        return names;
    }
    StructureTreeView *view(TfrmChildForm *window)
    {
        return static_cast<StructureTreeView *>(window->document().tlTreeList.widget());
    }
    // Drags the source window's selected item onto `onto` in the target window: the
    // drag's data come from the source tree, the drag events reach the target tree's
    // viewport. Returns whether the target accepted the drag over the item.
    bool dragAndDrop(TfrmChildForm *source, TfrmChildForm *target, StructTreeItem *onto)
    {
        StructureTreeView *to = view(target);
        to->scrollToItem(onto);
        const QPoint at = to->visualItemRect(onto).center();
        const std::unique_ptr<QMimeData> data(view(source)->dragData());
        const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
        QDragEnterEvent enter(at, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(to->viewport(), &enter);
        QDragMoveEvent move(at, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(to->viewport(), &move);
        if (!move.isAccepted())
            return false;
        QDropEvent drop(at, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(to->viewport(), &drop);
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction) << "the drag itself must remove nothing";
        QApplication::processEvents();
        return true;
    }
};

TEST_F(StructureEditingInTheProgram, AddCommandsFollowTheSelectedItem)
{
    auto main = start();
    EXPECT_TRUE(enabledAddCommands(*main).isEmpty()) << "no document";
    TfrmChildForm *window = newDocument(*main);
    StructureDocument &document = window->document();
    StructTreeItem *root = document.tlTreeList.root();

    select(window, root);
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
    EXPECT_TRUE(enabledAddCommands(*main).isEmpty()) << "a measurement item";
}

TEST_F(StructureEditingInTheProgram, AddingBelowLevelTenIsRefusedWithTheMessage)
{
    auto main = start();
    TfrmChildForm *window = newDocument(*main);
    StructureDocument &document = window->document();
    StructTreeItem *deepest = document.tlTreeList.root()->childItem(0);
    for (int level = 2; level <= 10 && deepest; ++level)
        deepest = addUnder(*main, window, deepest, "tbnBlock");
    ASSERT_NE(deepest, nullptr);
    ASSERT_EQ(deepest->level(), 10);
    document.Modified = false;
    const int lastId = document.NextItemID;

    RealMessageBoxes boxes{RealMessageBoxes::Press::Ok};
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
    fuse->itemData().Type = itUndefined;
    main->action("mmStructRedefAll")->trigger();
    EXPECT_EQ(fuse->itemData().Type, itFuse);

    select(window, block);
    {
        RealMessageBoxes boxes{RealMessageBoxes::Press::No};
        main->action("tbnDeleteInst")->trigger();
        EXPECT_EQ(boxes.seen().at(0).text, LangText("msgDelItemConfirm_3") + "  " + block->text(0) + " ?");
    }
    EXPECT_EQ(object->childCount(), 1);
    RealMessageBoxes boxes{RealMessageBoxes::Press::Yes};
    window->pmDelete->trigger();
    EXPECT_EQ(object->childCount(), 0);
}

TEST_F(StructureEditingInTheProgram, TypeMenuOffersWhatTheItemMayBecome)
{
    auto main = start();
    TfrmChildForm *window = newDocument(*main);
    StructTreeItem *object = window->document().tlTreeList.root()->childItem(0);
    StructTreeItem *block = addUnder(*main, window, object, "tbnBlock");
    StructTreeItem *fuse = addUnder(*main, window, block, "tbnFuse");
    select(window, fuse);
    window->document().Modified = false;

    emit window->pmType->aboutToShow();
    QSet<QString> enabled;
    for (QAction *entry : window->pmType->actions()) {
        if (entry->isEnabled())
            enabled.insert(entry->objectName());
    }
    EXPECT_EQ(enabled, QSet<QString>({"pmBlock", "pmRCD"}));
    for (QAction *entry : window->pmType->actions()) {
        if (entry->objectName() == "pmRCD")
            entry->trigger();
    }
    EXPECT_EQ(fuse->itemData().Type, itRCD);
    EXPECT_TRUE(window->document().Modified);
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
    EXPECT_FALSE(dragAndDrop(first, second, second->document().tlTreeList.root())) << "a Block under the root";
    select(first, block);
    ASSERT_TRUE(dragAndDrop(first, second, targetObject));
    EXPECT_EQ(object->childCount(), 0);
    ASSERT_EQ(targetObject->childCount(), 1);
    StructTreeItem *moved = targetObject->childItem(0);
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
    EXPECT_EQ(root->childItem(0), last);
}

}
