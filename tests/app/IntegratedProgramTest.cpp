/*
 * Drives the whole program through its main window and checks what the user would meet: opened
 * documents, the results grid, messages, the clipboard, previews, a download and the exit. A test
 * writes its settings and file copies first, then calls start() or startOnPort(), and after that
 * works on the document windows, menu actions and commands of the returned main window. Most
 * checks select a tree item and read the results view that ResultServices finds for that document.
 * Runners set on the dialog classes are static, so a test that sets one takes it away again before
 * it ends.
 */
#include "ShellTestSupport.h"

#include "app/StartupSequence.h"
#include "app/SubsystemWiring.h"
#include "common/ClipboardBuffer.h"
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/StructTreeItem.h"
#include "link/SimulatorProcess.h"
#include "link/TfrmCOM_Port.h"
#include "platform/AppPaths.h"
#include "reports/Header.h"
#include "reports/engine/ReportPreviewDialog.h"
#include "results/ResultServices.h"
#include "results/table/ResultsView.h"
#include "support/QtPrinters.h"
#include "support/RealMessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTableView>
#include <QTreeWidget>

using namespace ShellTest;

namespace {

// The main window with every subsystem wired in, started as the program starts it.
class IntegratedProgramTest : public WholeProgramFixture
{
protected:
    // Walks the tree in its order and returns the first item whose first FP_String line begins
    // with the prefix, or null when there is none. Prefixes should end with the separator: "F;2;"
    // cannot match a line that begins "F;21;", while "F;2" would.
    static StructTreeItem *itemWithFirstLine(TfrmChildForm &window, const QString &prefix)
    {
        for (StructTreeItem *item : window.document().tlTreeList.itemsInTreeOrder()) {
            const QStringList &lines = item->itemData().FP_String;
            // Items without result lines are normal, and first() must not be called on an empty
            // list, so the emptiness check has to stay in front.
            if (!lines.isEmpty() && lines.first().startsWith(prefix))
                return item;
        }
        return nullptr;
    }

    // Pending events are handled before returning, so that work queued by the change of selection
    // is done when the test reads the grid or the actions.
    static void select(TfrmChildForm &window, StructTreeItem *item)
    {
        window.document().tlTreeList.setSelected(item);
        QApplication::processEvents();
    }

    // Gives -1 when the document has no results view, which keeps that case apart from a grid with
    // 0 rows. A check for more than 0 rows fails for both.
    static int gridRows(TfrmChildForm &window)
    {
        const ResultsView *view = ResultServices::viewOf(window.document());
        return view ? view->grid()->model()->rowCount() : -1;
    }
};

}

TEST_F(IntegratedProgramTest, CommandLineDocumentShowsTheResultsOfTheSelectedItem)
{
    // Created before start(), because the document is opened during the start and a message raised
    // then has to be recorded too.
    UserMessages::Recorder messages(UserMessages::Answer::No);
    auto main = start({fixtureCopy("document/v3_basic.TVX")});

    ASSERT_EQ(main->DocumentWindows().size(), 1);
    TfrmChildForm &window = *main->DocumentWindows().first();
    StructTreeItem *object = itemNamed(window.document(), "Object1");
    ASSERT_NE(object, nullptr);
    select(window, object);
    EXPECT_GT(gridRows(window), 0);

    StructTreeItem *measurement = itemNamed(window.document(), "ISO 1");
    ASSERT_NE(measurement, nullptr);
    select(window, measurement);
    EXPECT_GT(gridRows(window), 0);
    EXPECT_EQ(window.document().ResultsData.Code, QString("2")); // decoded at reading
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();

    // The picture holds the results grid with its rows.
    const QImage picture = writeScreenshot(*main, "integrated_main_window.png");
    const ResultsView *view = ResultServices::viewOf(window.document());
    ASSERT_NE(view, nullptr);
    // The viewport is the cell area alone, without the headers and scroll bars around it. Using
    // the grid's own rectangle would let a drawn header pass as visible rows.
    const QRect gridInPicture = areaInPicture(*main, *view->grid()->viewport(), picture);
    EXPECT_TRUE(showsSomething(picture, gridInPicture));
    main->hide();
}

TEST_F(IntegratedProgramTest, UnknownFunctionCodesAreReportedOnceAfterOpening)
{
    // One extra item, 7 below item 2, carries two lines with different codes, 998 and 999. A
    // message for each code would give two texts; the check at the end accepts exactly one.
    const QByteArray unknown = "ID: 7\nPID: 2\nBID: -1\nName: Odd\nType: 23\n"
                               "FP_String: F;998;1;1;\nFP_String: F;999;1;1;\n----------7\n";
    UserMessages::Recorder messages(UserMessages::Answer::No);
    auto main = start();
    main->commands().document->openFile(fixtureCopy("document/v3_basic.TVX", unknown));

    ASSERT_EQ(main->DocumentWindows().size(), 1);
    EXPECT_EQ(messages.texts(), QStringList{LangText("msgNewFunct_35")});
}

TEST_F(IntegratedProgramTest, ACutDocumentOpensWithItsMessageAndAFileOfNoDocumentDoesNot)
{
    UserMessages::Recorder messages(UserMessages::Answer::No);
    auto main = start();
    const QString binary = fixtureCopy("document/v3_basic.TVX");
    {
        // The block ends the life of the QFile, which flushes and closes it before the program
        // opens the same path.
        QFile file(binary);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The length 16 is given because the bytes contain zeros: without it QByteArray would stop
        // at the first one, after 8 bytes. The content starts like a PNG image, so it has no line
        // of a document in it.
        file.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    }
    main->commands().document->openFile(binary);
    EXPECT_TRUE(main->DocumentWindows().isEmpty());
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(LangText("msgNotADocument_35"))) << messages.texts().first().toStdString();

    messages.clear();
    const QString cut = fixtureCopy("document/truncated.TVX");
    // The bytes are read before the program touches the file and compared again at the end of the
    // test, which shows that neither opening nor closing wrote to it.
    const QByteArray before = [&cut] { QFile file(cut); file.open(QIODevice::ReadOnly); return file.readAll(); }();
    main->commands().document->openFile(cut);
    ASSERT_EQ(main->DocumentWindows().size(), 1);
    ASSERT_EQ(messages.texts().size(), 1);
    // The message ends with the number and the text of the line at which reading met the problem.
    // Unlike the binary file before it, this one still gets a window.
    EXPECT_TRUE(messages.texts().first().endsWith("Line 29: ''ID: 2''")) << messages.texts().first().toStdString();

    // The window is not bound to the cut file: closing asks whether to save it; No closes.
    messages.clear();
    main->DocumentWindows().first()->parentWidget()->close();
    // An object given to deleteLater() lives until its DeferredDelete event is handled, and no
    // event loop runs here to do that. The null receiver means the events of all objects, so a
    // window waiting for deletion is gone before the list is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->DocumentWindows().isEmpty());
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(LangText("msgWantSaveFile_50")));
    QFile file(cut);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// Other writers and hand edits leave a line after the comment page's end line:
// the document opens without a message, its tree shows every item, and a save
// keeps them.
TEST_F(IntegratedProgramTest, ALineAfterTheCommentPagesEndLineLosesNoItem)
{
    auto main = start();
    const QString path = fixtureCopy("document/comment_end_then_blank.TVX");
    const QStringList names{"All items", "Object1", "Block1", "Fuse1", "Object2"};
    // Collects the names of the items that can really be seen, in tree order. Each item is
    // revealed first; visualItemRect() gives an empty rectangle for an item that is hidden or
    // below a collapsed parent, so an item that exists but is not shown is missing from the list
    // and the comparison fails.
    auto shownNames = [](TfrmChildForm &window) {
        QStringList shown;
        const QTreeWidget *tree = window.document().tlTreeList.widget();
        for (StructTreeItem *item : window.document().tlTreeList.itemsInTreeOrder()) {
            window.document().tlTreeList.revealAndSelect(item);
            QApplication::processEvents();
            if (tree->isVisible() && !tree->visualItemRect(item).isEmpty())
                shown.append(item->text(0));
        }
        return shown;
    };
    {
        // No button press is prepared because no box may appear; seen() is checked at the end of
        // the block, after the save and the second opening.
        RealMessageBoxes boxes(std::initializer_list<RealMessageBoxes::Press>{});
        main->commands().document->openFile(path);
        ASSERT_EQ(main->DocumentWindows().size(), 1);
        TfrmChildForm &window = *main->DocumentWindows().first();
        EXPECT_EQ(shownNames(window), names);
        EXPECT_EQ(window.document().ProtData.CommentPages[0], QStringList({"Checked by Jan"}));

        // The new comment line consists of dashes only and has to come back from the file as
        // comment text. After reopening, the page must hold both lines and the tree all five
        // names.
        window.document().ProtData.CommentPages[0].append(QStringLiteral("------"));
        // Changing the page list directly tells the document nothing, so the flag is set by hand
        // before the save.
        window.document().Modified = true;
        main->action(QStringLiteral("mmFileSave"))->trigger();
        // The old window is closed in this call. From here on only the returned pointer may be
        // used, not the reference "window".
        TfrmChildForm *reopened = closeAndReopen(*main, window, path);
        ASSERT_TRUE(reopened);
        EXPECT_EQ(shownNames(*reopened), names);
        EXPECT_EQ(reopened->document().ProtData.CommentPages[0], QStringList({"Checked by Jan", "------"}));
        EXPECT_TRUE(boxes.seen().empty());
    }
}

TEST_F(IntegratedProgramTest, EditCopyPutsTheSelectedRowsThroughTheClipboardBuffer)
{
    auto main = start({fixtureCopy("document/v3_basic.TVX")});
    ASSERT_EQ(main->DocumentWindows().size(), 1);
    TfrmChildForm &window = *main->DocumentWindows().first();
    select(window, itemNamed(window.document(), "ISO 1"));

    // trigger() does nothing on a disabled action. Enabling it by hand keeps this step independent
    // of when the menu state was last updated.
    main->action("mmEditSelAll")->setEnabled(true);
    main->action("mmEditSelAll")->trigger();
    const ResultsView *view = ResultServices::viewOf(window.document());
    ASSERT_NE(view, nullptr);
    // hasFocus() is true only in the active window, which a test run may not have. The window's
    // focusWidget() remembers the grid even then, so either answer is accepted.
    EXPECT_TRUE(view->grid()->hasFocus() || window.focusWidget() == view->grid());

    // With the focus on the results grid the Edit menu offers both commands.
    main->mmEditClick();
    EXPECT_TRUE(main->action("mmEditCopy")->isEnabled());
    EXPECT_TRUE(main->action("mmEditSelAll")->isEnabled());

    // Emptied first, so that the text read below can only come from this copy.
    main->clpClipBoard->ClearBuffer();
    main->action("mmEditCopy")->trigger();
    const QString copied = main->clpClipBoard->Buffer();
    EXPECT_FALSE(copied.endsWith("\r\n")) << copied.toStdString();  // no line end after the last line
    // Lines are separated, not ended, by "\r\n": "a\r\nb\r\nc" has two separators and three lines,
    // hence the + 1. The copy may hold more lines than the grid has rows, but not fewer.
    EXPECT_GE(copied.count("\r\n") + 1, gridRows(window));
}

// Answers numbered past a check list's texts (59 to 61 of one list, 81 to 100 of the next...)
// name no item: the grid shows the items that have a text and nothing for the rest.
class CheckListTexts : public IntegratedProgramTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(CheckListTexts, OnlyItemsWithATextAreShown)
{
    const struct
    {
        const char *item;
        const char *lastTextKey;  // of the last item with a text on the page
    } lists[] = {{"List 36", "Visual_DCR_58"}, {"List 37", "Visual_DPR_80"},
                 {"List 38", "Visual_ICR_70"}, {"List 39", "Visual_IPR_110"}};
    // Written before start(), so that the program comes up in the language of this parameter.
    writeSetting("Language", GetParam());
    auto main = start({fixtureCopy("results/checklists_past_their_texts.TVX")});
    ASSERT_EQ(main->DocumentWindows().size(), 1);
    TfrmChildForm &window = *main->DocumentWindows().first();
    ResultsView *view = ResultServices::viewOf(window.document());
    ASSERT_NE(view, nullptr);
    for (const auto &list : lists) {
        StructTreeItem *item = itemNamed(window.document(), QString::fromLatin1(list.item));
        ASSERT_NE(item, nullptr) << list.item;
        select(window, item);
        view->selectAll();
        // simplified() turns every run of white space, line breaks included, into one blank, so a
        // text wrapped inside a cell can still be found.
        const QString shown = view->copySelection().simplified();
        EXPECT_FALSE(shown.contains(QStringLiteral("**"))) << list.item;
        // The last text shown is the list's last one (its first words: the rest may wrap).
        const QString last = LangText(QString::fromLatin1(list.lastTextKey)).section(QLatin1Char('~'), 1);
        EXPECT_TRUE(shown.contains(last.left(12))) << list.lastTextKey;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CheckListTexts, ::testing::Values("ENGLISH", "NEDERLANDS"));

TEST_F(IntegratedProgramTest, PvAnalyseFollowsTheKindOfTheSelectedPvRecord)
{
    auto main = start({fixtureCopy("results/tester_families.TVX")});
    ASSERT_EQ(main->DocumentWindows().size(), 1);
    TfrmChildForm &window = *main->DocumentWindows().first();

    // By that numbering "F;66;5;" is kind 4 and "F;66;1;" kind 0, the two that enable the command;
    // "F;66;4;" and "F;66;3;" are kinds 3 and 2, and "F;2;" is another function. The disabled
    // cases come after enabled ones, so the actions also have to switch off again.
    const struct
    {
        const char *firstLine;
        bool enabled;
    } cases[] = {// the line's sub-function "1" to "5" is the record's kind 0 (panel) to 4 (I-U curve)
                 {"F;66;5;", true}, {"F;66;1;", true}, {"F;66;4;", false}, {"F;66;3;", false}, {"F;2;", false}};
    for (const auto &c : cases) {
        StructTreeItem *item = itemWithFirstLine(window, c.firstLine);
        ASSERT_NE(item, nullptr) << c.firstLine;
        select(window, item);
        // The toolbar button and the menu entry are separate actions and must agree.
        EXPECT_EQ(main->action("tbnPVAnalyse")->isEnabled(), c.enabled) << c.firstLine;
        EXPECT_EQ(main->action("mmFilePVAnalyse")->isEnabled(), c.enabled) << c.firstLine;
        EXPECT_GT(gridRows(window), 0) << c.firstLine;
    }
}

TEST_F(IntegratedProgramTest, StartupCreatesTheLinkAndReportWindows)
{
    auto main = start();
    // value() gives null for a class that was not created, and qobject_cast gives null for null or
    // for an object of another type, so both faults end in the same failed check.
    EXPECT_NE(qobject_cast<TfrmCOM_Port *>(shellWindows.byClass.value("TfrmCOM_Port")), nullptr);
    EXPECT_NE(qobject_cast<TfrmHeader *>(shellWindows.byClass.value("TfrmHeader")), nullptr);
    EXPECT_EQ(shellWindows.byClass.value("TfrmHeader")->objectName(), QString("frmHeader"));
}

TEST_F(IntegratedProgramTest, ExitAfterALanguageChangeClearsTheItemTypeNames)
{
    const QStringList names = {"OBJECT", "BLOCK", "LIGHTNING_ROT", "MPE", "FUSE", "RCD", "ELECTRODE",
                               "CONNECTION_EL", "CONNECTION_MPE", "EARTHING", "FLOR", "ROOM", "TABLE",
                               "CONNECTION", "INVERTER", "PANEL", "STRING"};
    // Each item type keeps its name under its own settings key. The old names have to be stored
    // before start(), so that the exit has something to clear.
    for (const QString &name : names)
        writeSetting(name, "Old " + name);
    auto main = start();

    UserMessages::Recorder messages(UserMessages::Answer::Yes);
    // Setting the name directly takes the place of choosing a language in the program. The
    // difference from the language at the start is what the exit sequence reacts to.
    main->Language.ChosenLanguageName = "NEDERLANDS";
    ASSERT_TRUE(main->runExitSequence());
    for (const QString &name : names)
        EXPECT_EQ(readSetting(name), QString()) << name.toStdString();
}

TEST_F(IntegratedProgramTest, ExitWithoutALanguageChangeKeepsTheItemTypeNames)
{
    writeSetting("OBJECT", "Building");
    auto main = start();
    // The same answer as in the test with a language change, so the unchanged language is what
    // makes the stored name survive.
    UserMessages::Recorder messages(UserMessages::Answer::Yes);
    ASSERT_TRUE(main->runExitSequence());
    EXPECT_EQ(readSetting("OBJECT"), QString("Building"));
}

TEST_F(IntegratedProgramTest, DownloadOverTheStoredPortOpensADocumentWithTheInstrumentsResults)
{
    // Declared before the main window and therefore destroyed after it: the simulated instrument's
    // port exists as long as the program may use it.
    SimulatorProcess simulator("download-gen3.profile");
    ASSERT_TRUE(simulator.started());
    UserMessages::Recorder messages(UserMessages::Answer::No);
    auto main = startOnPort(simulator.device());

    main->action("tbnDownLoad")->trigger();

    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
    ASSERT_EQ(main->DocumentWindows().size(), 1);
    EXPECT_EQ(main->DownloadCounter, 1);
    TfrmChildForm &window = *main->DocumentWindows().first();
    EXPECT_EQ(window.document().InstrumentData.Model, QString("VQ 2735"));
    EXPECT_GT(gridRows(window), 0);
    EXPECT_TRUE(main->action("tbnDownLoad")->isEnabled()); // the port is closed again
}

TEST_F(IntegratedProgramTest, LightReportPreviewShowsTheActiveDocumentsRows)
{
    auto main = start({fixtureCopy("document/v3_basic.TVX")});
    ASSERT_EQ(main->DocumentWindows().size(), 1);
    int pages = 0;
    // The runner is called while trigger() runs, so the page count is known when the action
    // returns. If no preview is opened, pages stays 0 and the check fails.
    ReportPreviewDialog::setRunnerForTests([&](ReportPreviewDialog &preview) {
        preview.generate();
        pages = preview.pageCount();
    });
    main->action("mmFilePreview")->setEnabled(true);
    main->action("mmFilePreview")->trigger();
    // The runner holds references to local variables of this test. Left in place, it would be
    // called by a later preview after they are gone.
    ReportPreviewDialog::setRunnerForTests({});
    EXPECT_GE(pages, 1);
}

TEST_F(IntegratedProgramTest, StructurePrintPreviewShowsTheActiveDocument)
{
    auto main = start({fixtureCopy("document/v3_basic.TVX")});
    ASSERT_EQ(main->DocumentWindows().size(), 1);
    QString title;
    int pages = 0;
    ReportPreviewDialog::setRunnerForTests([&](ReportPreviewDialog &preview) {
        preview.generate();
        // The title tells which preview was opened; the page count alone would also fit the light
        // report.
        title = preview.windowTitle();
        pages = preview.pageCount();
    });
    main->action("tbnViewStructure")->setEnabled(true);
    main->action("tbnViewStructure")->trigger();
    ReportPreviewDialog::setRunnerForTests({});
    EXPECT_EQ(title, QString("Structure Print Preview"));
    EXPECT_GE(pages, 1);
}

TEST_F(IntegratedProgramTest, PrintPreviewFrameLiesOnTheScreen)
{
    auto main = start({fixtureCopy("document/v3_basic.TVX")});
    QRect frame, client, available;
    ReportPreviewDialog::setRunnerForTests([&](ReportPreviewDialog &preview) {
        preview.show();
        // The window system adds the frame some time after show(). Read too early, frameGeometry()
        // would still equal geometry() and say nothing about the title bar.
        EXPECT_TRUE(waitUntilFramed(preview));
        frame = preview.frameGeometry();
        client = preview.geometry();
        // The area without task bars and docks, taken from the screen the preview is on.
        available = preview.screen()->availableGeometry();
        preview.hide();
    });
    main->action("tbnViewStructure")->setEnabled(true);
    main->action("tbnViewStructure")->trigger();
    ReportPreviewDialog::setRunnerForTests({});
    ASSERT_NE(frame, client) << "the platform draws no frame: nothing to check";
    EXPECT_TRUE(available.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width()
                                           << "x" << frame.height() << " on " << available.width() << "x"
                                           << available.height();
}

TEST_F(IntegratedProgramTest, HeaderSetupShowsTheHeaderDialogOfTheRun)
{
    auto main = start({fixtureCopy("document/v3_basic.TVX")});
    TfrmHeader *shown = nullptr;
    // Stands in for the modal run of the dialog and returns Rejected, as if the user had
    // cancelled. The address kept here shows that the menu uses the dialog created at startup
    // instead of making a second one.
    TfrmHeader::setModalRunnerForTests([&](TfrmHeader &dialog) {
        shown = &dialog;
        return int(QDialog::Rejected);
    });
    main->action("mmFileHeadSetUp")->trigger();
    TfrmHeader::setModalRunnerForTests({});
    EXPECT_EQ(shown, shellWindows.byClass.value("TfrmHeader"));
}

// The line a read problem quotes is shown as a person can read it: control characters as
// a placeholder, accented letters as they are, and no more than the start of the line.
TEST_F(IntegratedProgramTest, AQuotedLineShowsNoControlCharactersAndIsShort)
{
    writeSetting("Language", "NEDERLANDS");
    auto main = start();
    struct Case
    {
        const char *what;
        QByteArray bytes;      // the whole file, or the item lines added to a document
        bool addedToDocument;
        QString quoted;
    };
    // In the first case the 8 leading bytes become 8 characters: two placeholders, " caf", the
    // accented letter and a blank. With 51 of the 200 x and the ellipsis that makes a quote of 60
    // characters. In the second, 0x1B and 0x7F are control characters and become placeholders,
    // while 0xE9 between them stays a letter.
    const Case cases[] = {
        {"no document", QByteArray("\x00\x01 caf\xe9 ", 8) + QByteArray(200, 'x') + "\r\n", false,
         QStringLiteral("\uFFFD\uFFFD caf\u00E9 ") + QString(51, u'x') + QChar(0x2026)},
        {"a type that is no number", "ID: 9\r\nPID: -1\r\nBID: -1\r\nName: X\r\nType: \x1b\xe9\x7f\r\n----------9\r\n", true,
         QStringLiteral("Type: \uFFFD\u00E9\uFFFD")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = fixtureCopy("document/v3_basic.TVX", c.addedToDocument ? c.bytes : QByteArray());
        if (!c.addedToDocument)
            writeFileContent(path, c.bytes);

        RealMessageBoxes boxes{RealMessageBoxes::Press::Ok};
        main->commands().document->openFile(path);

        ASSERT_EQ(boxes.seen().size(), 1u);
        const QString text = boxes.seen()[0].text;
        const qsizetype from = text.indexOf(QLatin1String("''")) + 2;
        const QString quoted = text.mid(from, text.lastIndexOf(QLatin1String("''")) - from);
        EXPECT_TRUE(text.contains(LangText("msgReadErrorLine_35") + " ")) << text.toStdString();
        EXPECT_EQ(quoted, c.quoted);
    }
}
