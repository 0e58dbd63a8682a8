// The whole journey through the main window: a structure built in a document
// window is sent to the instrument, measurements are taken on its items, and
// Download brings back the same tree with the results.

#include "ShellTestSupport.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/ImportCommand.h"
#include "document/ChildForm.h"
#include "document/ItemSettingsPanel.h"
#include "document/StructureDocument.h"
#include "link/SimulatorProcess.h"
#include "support/RealMessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

using namespace ShellTest;

namespace {

// (level, type, name) of every item below the root, in tree order.
QStringList TreeShape(const StructureDocument &document)
{
    QStringList shape;
    const QList<StructTreeItem *> items = document.tlTreeList.itemsInTreeOrder();
    // Index 0 is the root, which is left out, so an object's line starts with level 1 and a fuse
    // on a board inside an object with level 3.
    for (qsizetype i = 1; i < items.size(); ++i) {
        const TStructItemData &data = items.at(i)->itemData();
        // The name goes in last, so a percent sign in it cannot be taken for a place marker.
        shape.append(QStringLiteral("%1 %2 %3").arg(items.at(i)->level()).arg(data.Type).arg(data.Name));
    }
    return shape;
}

// The identifiers the instrument gave the items, by name, from its structure memory file.
QHash<QString, QByteArray> StoredIds(const QString &path)
{
    QFile file(path);
    // EXPECT, because ASSERT cannot be used in a function that returns a value. If the file does
    // not open, the read gives no bytes and the hash stays empty, which the caller notices by its
    // size.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QHash<QString, QByteArray> ids;
    // Groups are cut at every single dash, so a run of dashes gives empty pieces and an item name
    // used here must not contain a dash.
    for (const QByteArray &group : file.readAll().split('-')) {
        const QList<QByteArray> lines = group.trimmed().split('\n');
        if (lines.size() >= 5)
            ids.insert(QString::fromLatin1(lines.at(3)), lines.at(0));
    }
    return ids;
}

// Shown in the tree: every item above it stands open.
bool InSight(const StructTreeItem *item)
{
    // The walk starts at the parent: whether the item itself stands open does not matter, but the
    // root does count.
    for (const StructTreeItem *up = item->parentItem(); up; up = up->parentItem())
        if (!up->isExpanded())
            return false;
    return true;
}

// Builds structures the way a user does: select an item, press an add command, type in the name
// box. The helpers work on the active document window, so one must be open before they are called.
class StructureJourneyTest : public WholeProgramFixture
{
protected:
    // Adds an item with the main window's add command for its type and names it in the name box.
    StructTreeItem *add(TfrmMainForm &main, StructTreeItem *parent, int type, const QString &name)
    {
        StructTreeItem *item = addItem(main, parent, type);
        // After a failed add the null goes on to the caller, which must check it before using the
        // item as a parent.
        if (item)
            rename(*main.ActiveDocument(), item, name);
        return item;
    }

    // Selects the parent and presses the main window's add command for the type.
    StructTreeItem *addItem(TfrmMainForm &main, StructTreeItem *parent, int type)
    {
        TfrmChildForm &window = *main.ActiveDocument();
        // The selection decides where the item goes. Events run before the commands are examined,
        // so that their enabled state can follow the new selection.
        window.document().tlTreeList.setSelected(parent);
        QApplication::processEvents();
        QAction *command = nullptr;
        // The loop does not stop at a match, so the last enabled action of the type is the one
        // pressed. An action without the property reads as type 0.
        for (QAction *action : main.addItemActions()) {
            if (action->isEnabled() && action->property("itemType").toInt() == type)
                command = action;
        }
        if (!command) {
            ADD_FAILURE() << "no enabled add command for type " << type;
            return nullptr;
        }
        // Counted before the command runs: the new item is expected as the last child, so the old
        // count is its index.
        const int children = parent->childCount();
        command->trigger();
        if (parent->childCount() != children + 1) {
            ADD_FAILURE() << "the add command added nothing";
            return nullptr;
        }
        QApplication::processEvents();
        return parent->childItem(children);
    }

    void rename(TfrmChildForm &window, StructTreeItem *item, const QString &name)
    {
        window.document().tlTreeList.setSelected(item);
        QApplication::processEvents();
        // The panel is asked for its box only after the selection has been handled, so that the
        // typing goes to this item.
        QComboBox *box = window.settingsPanel()->cbItemName;
        // With the old name selected, the first typed character replaces it; otherwise the new
        // name would be added to the old one.
        box->lineEdit()->selectAll();
        typeText(box->lineEdit(), name);
        // Leaving the box is imitated by an event sent straight to it, so the rename does not
        // depend on which widget has the desktop's focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }

    // The program as it starts in the language, its stored port being the device.
    std::unique_ptr<TfrmMainForm> startOn(const QString &device, const char *language = "ENGLISH",
                                          const QStringList &documents = {})
    {
        // Settings and extra port must be in place before start, because the program is created
        // there.
        writeSetting("Language", language);
        writeSetting("COMPort", device);
        writeSetting("BaudRate", "0");
        qputenv("KALIVANT_EXTRA_PORTS", device.toLocal8Bit());
        auto main = start(documents);
        // The variable belongs to the whole process, so it is taken away again before another test
        // starts a program.
        qunsetenv("KALIVANT_EXTRA_PORTS");
        return main;
    }

    // A path without blanks: the list of extra ports is split at them.
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/kalivant-journey-XXXXXX")};
};

TEST_F(StructureJourneyTest, SentStructureComesBackWithItsMeasurements)
{
    const QString device = folder.filePath(QStringLiteral("instrument"));
    const QString memory = folder.filePath(QStringLiteral("structure.txt"));
    // Held by pointer so that it can be stopped halfway through the test. The memory file it
    // writes is later the input of the second simulator.
    auto sender = std::make_unique<SimulatorProcess>(QStringLiteral("upload-dialogue.profile"),
                                                     QStringList{QStringLiteral("dump_structure=") + memory}, device);
    ASSERT_TRUE(sender->started());
    writeSetting("COMPort", device);
    writeSetting("BaudRate", "0");
    writeSetting("InstrModel", "VQ2711");
    qputenv("KALIVANT_EXTRA_PORTS", device.toLocal8Bit());
    UserMessages::Recorder messages(UserMessages::Answer::Yes);
    auto main = start();
    qunsetenv("KALIVANT_EXTRA_PORTS");

    // The structure: two objects, a distribution board with two circuits in the first.
    main->action("tbnNew")->trigger();
    ASSERT_EQ(main->DocumentWindows().size(), 1);
    StructureDocument &sent = main->DocumentWindows().first()->document();
    // A new document already holds one object, which is renamed here; only the second object has
    // to be added.
    StructTreeItem *office = sent.tlTreeList.root()->childItem(0);
    rename(*main->ActiveDocument(), office, QStringLiteral("Kantoor"));
    StructTreeItem *board = add(*main, office, itBlock, QStringLiteral("Verdeelkast"));
    // The board is the parent of the next two items, so the test cannot go on without it.
    ASSERT_TRUE(board);
    add(*main, board, itFuse, QStringLiteral("Groep 1"));
    add(*main, board, itFuse, QStringLiteral("Groep 2"));
    add(*main, sent.tlTreeList.root(), itObject, QStringLiteral("Hal"));
    ASSERT_EQ(office->text(0), QStringLiteral("Kantoor"));
    // Recorded before sending, as the measure for what Download brings back.
    const QStringList shape = TreeShape(sent);

    main->action("mmInstrSendStruct")->trigger();
    EXPECT_EQ(messages.texts(), QStringList{LangText(QStringLiteral("msgSuccesExec_35"))});

    // On site: measurements are stored on two of the items the instrument now keeps.
    const QHash<QString, QByteArray> ids = StoredIds(memory);
    // Five items: Kantoor, Verdeelkast, Groep 1, Groep 2 and Hal.
    ASSERT_EQ(ids.size(), 5);
    const QString results = folder.filePath(QStringLiteral("results.txt"));
    QFile resultFile(results);
    ASSERT_TRUE(resultFile.open(QIODevice::WriteOnly));
    // A block starts with R and the identifier of the item it belongs to, and dashes divide the
    // blocks. The text after X#PN comes back as the name of the result item.
    resultFile.write("R" + ids.value(QStringLiteral("Groep 1")) + "\nX#PNWcd keuken\nF;56;0;1;-.--;0.12;\n---\n"
                     "R" + ids.value(QStringLiteral("Verdeelkast")) + "\nX#PNVisuele inspectie\nF;24;1;0;37;x\n");
    resultFile.close();
    // Both simulators use the same device path, so the first must be gone before the second
    // starts.
    sender.reset();
    SimulatorProcess receiver(QStringLiteral("upload-dialogue.profile"),
                              {QStringLiteral("structure=") + memory, QStringLiteral("results=") + results}, device);
    ASSERT_TRUE(receiver.started());

    // Drops the message about sending, so a failure below shows only what Download reported.
    messages.clear();
    main->action("tbnDownLoad")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(main->DocumentWindows().size(), 2) << messages.texts().join(QLatin1Char('|')).toStdString();
    const StructureDocument &downloaded = main->DocumentWindows().last()->document();
    QStringList expected = shape;
    // The result is a child of Groep 1 and so follows it directly, one level deeper. Were the line
    // not found, index -1 + 1 would put the result at the top and the comparison would fail.
    expected.insert(shape.indexOf(QStringLiteral("3 %1 Groep 1").arg(itFuse)) + 1, QStringLiteral("4 %1 Wcd keuken").arg(itResult));
    // The board's own result comes after its two fuses, at their level 3. The search runs in the
    // list already extended: Groep 2 has moved from index 3 to 4, so this line lands at 5, just
    // before Hal.
    expected.insert(expected.indexOf(QStringLiteral("3 %1 Groep 2").arg(itFuse)) + 1, QStringLiteral("3 %1 Visuele inspectie").arg(itResult));
    EXPECT_EQ(TreeShape(downloaded), expected);
}

TEST_F(StructureJourneyTest, NewOpenedAndImportedDocumentsShowTheirObjectsAndAnAddedItemIsSelectedInSight)
{
    UserMessages::Recorder messages;
    auto main = start({fixtureCopy(QStringLiteral("document/v3_basic.TVX"))});
    ImportCommand::ImportAccept(fixtureCopy(QStringLiteral("import/site.QKV")), ImportCommand::Origin::ImportAction);
    main->action("tbnNew")->trigger();
    ASSERT_EQ(main->DocumentWindows().size(), 3);
    for (TfrmChildForm *window : main->DocumentWindows()) {
        const StructureTree &tree = window->document().tlTreeList;
        // ASSERT, because the next line takes the first child.
        ASSERT_GT(tree.root()->childCount(), 0);
        EXPECT_TRUE(InSight(tree.root()->childItem(0))) << window->windowTitle().toStdString();
    }

    // The new structure's "Object1" is in sight; what is added next too, and it is the one selected.
    const StructureTree &tree = main->ActiveDocument()->document().tlTreeList;
    StructTreeItem *object1 = tree.root()->childItem(0);
    // addItem is used without a rename, since renaming selects the item itself and would hide a
    // command that does not.
    StructTreeItem *object2 = addItem(*main, tree.root(), itObject);
    ASSERT_TRUE(object2);
    EXPECT_EQ(object2->itemData().Name, QStringLiteral("Object2"));
    EXPECT_EQ(tree.selected(), object2);
    EXPECT_TRUE(InSight(object2));
    // Two levels below an object, the fuse is in sight only if adding it leaves both the object
    // and the board open.
    StructTreeItem *board = addItem(*main, object1, itBlock);
    ASSERT_TRUE(board);
    StructTreeItem *group = addItem(*main, board, itFuse);
    ASSERT_TRUE(group);
    EXPECT_EQ(tree.selected(), group);
    EXPECT_TRUE(InSight(group));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
}

// Runs the journey once for each language; the parameter is the value stored in the Language
// setting.
class JourneyInLanguage : public StructureJourneyTest, public ::testing::WithParamInterface<const char *>
{
protected:
    // The language in the file name keeps the pictures of one run from overwriting those of the
    // other.
    QString shotName(const char *what) const
    {
        return QStringLiteral("%1_%2.png").arg(QLatin1String(what), QString::fromLatin1(GetParam()).toLower());
    }
};

TEST_P(JourneyInLanguage, AFinishedDownloadOpensInFrontOfTheOpenDocumentWithItsObjectsShown)
{
    SimulatorProcess simulator(QStringLiteral("download-gen3.profile"));
    ASSERT_TRUE(simulator.started());
    // The recorder answers No to a question, but the test expects that none is asked.
    UserMessages::Recorder messages(UserMessages::Answer::No);
    auto main = startOn(simulator.device(), GetParam(), {fixtureCopy(QStringLiteral("document/v3_basic.TVX"))});
    // A fixed size keeps the screenshots of both languages comparable.
    main->resize(1366, 768);
    QApplication::processEvents();

    main->action("tbnDownLoad")->trigger();
    QApplication::processEvents();

    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(main->DocumentWindows().size(), 2);
    TfrmChildForm *downloaded = main->DocumentWindows().last();
    EXPECT_EQ(main->ActiveDocument(), downloaded);
    // The stacking order runs from the bottom window to the top one, so the last lies in front.
    // This is checked apart from which window is active.
    const QList<QMdiSubWindow *> stacked = main->mdiArea()->subWindowList(QMdiArea::StackingOrder);
    EXPECT_EQ(stacked.last()->widget(), downloaded) << "the download lies behind";
    const StructureTree &tree = downloaded->document().tlTreeList;
    ASSERT_GT(tree.root()->childCount(), 0);
    EXPECT_TRUE(InSight(tree.root()->childItem(0)));
    writeScreenshot(*main, shotName("download_beside_open_document"));
}

// Covers names over 16 characters: what the final message lists, how many it lists before it only
// counts, and what the instrument receives.
TEST_P(JourneyInLanguage, UploadNamesTheNamesTheInstrumentTookShortenedInItsFinalMessage)
{
    const QString device = folder.filePath(QStringLiteral("instrument"));
    SimulatorProcess simulator(QStringLiteral("upload-dialogue.profile"), {}, device);
    ASSERT_TRUE(simulator.started());
    writeSetting("InstrModel", "VQ2711");
    auto main = startOn(device, GetParam());
    main->resize(1366, 768);
    main->action("tbnNew")->trigger();
    ASSERT_EQ(main->DocumentWindows().size(), 1);
    TfrmChildForm &window = *main->ActiveDocument();
    StructTreeItem *root = window.document().tlTreeList.root();
    // 18 characters, so the last two are cut off.
    rename(window, root->childItem(0), QStringLiteral("Groep 1 keuken B16"));
    add(*main, root, itObject, QStringLiteral("Keuken groep 16A"));  // 16 characters: sent whole
    // With the renamed object these make 12 names that are too long, two more than the message
    // lists.
    for (int n = 1; n <= 11; ++n)
        add(*main, root, itObject, QStringLiteral("Verdeelkast nummer %1").arg(n));
    ASSERT_EQ(root->childCount(), 13);

    QString finalText;
    {
        RealMessageBoxes boxes({RealMessageBoxes::Press::Ok});
        // The box can be read and pictured only while it is open. A later box would overwrite the
        // text, so the last one shown is what gets compared.
        boxes.onEachBox([&](QMessageBox &box) {
            finalText = box.text();
            writeScreenshot(box, shotName("upload_shortened_names"));
        });
        main->action("mmInstrSendStruct")->trigger();
    }

    QString expected = LangText(QStringLiteral("msgSuccesExec_35")) + QStringLiteral("\n\n")
        + LangText(QStringLiteral("msgNamesChanged_70"))
        + QStringLiteral("\n\"Groep 1 keuken B16\" \u2192 \"Groep 1 keuken B\"");
    // Ten names are written out: the renamed object and numbers 1 to 9. Cut at 16 characters they
    // all end alike, before the number.
    for (int n = 1; n <= 9; ++n)
        expected += QStringLiteral("\n\"Verdeelkast nummer %1\" \u2192 \"Verdeelkast numm\"").arg(n);
    // Numbers 10 and 11 are only counted, hence 2.
    expected += QLatin1Char('\n') + LangText(QStringLiteral("msgMoreNames_70")).arg(2);
    EXPECT_EQ(finalText, expected);
    // The instrument holds the 16-character forms.
    EXPECT_TRUE(simulator.received().contains("\rGroep 1 keuken B\r"));
}

INSTANTIATE_TEST_SUITE_P(Languages, JourneyInLanguage, ::testing::Values("ENGLISH", "NEDERLANDS"));

}
