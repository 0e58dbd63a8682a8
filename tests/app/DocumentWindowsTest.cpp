/*
 * Exercises the document windows of the main form: their entries in the Window menu, where they
 * open and how they are arranged, and how closing them drives the exit sequence. The first half
 * builds the form directly and answers questions through a UserMessages::Recorder, while the
 * second starts the whole program and presses buttons in real message boxes. In both halves the
 * answering object has to exist before the action that asks. The tests read results from the
 * form's document count, the MDI area's subwindow list and the stored settings.
 */
#include "ShellTestSupport.h"

#include "app/SettingsGroups.h"
#include "app/WindowListRules.h"
#include "app/commands/EmptyDocumentActions.h"
#include "app/InstrumentModels.h"
#include "common/LangText.h"
#include "common/Rounding.h"
#include "common/UserMessages.h"
#include "document/ChildForm.h"
#include "support/RealMessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace ShellTest;

namespace {

using DocumentWindowsTest = ShellFixture;

// Document commands that note what the exit sequence asks of them.
class RecordingDocumentActions : public EmptyDocumentActions
{
public:
    using EmptyDocumentActions::EmptyDocumentActions;
    // Counts the call instead of passing it to the base class, so a test can tell how often the
    // exit sequence asked for it.
    void clearStructureNames() override { ++clearedNames; }
    int clearedNames = 0;
};

QStringList windowMenuCaptions(TfrmMainForm &main)
{
    // Runs the menu's opening handler first, so the entries are read as a user opening the menu
    // would find them.
    main.mmWindowClick();
    QStringList captions;
    // All thirteen actions must exist, because the result of each lookup is used without a null
    // check. Hidden entries are skipped, and the captions come back in entry order.
    for (int k = 1; k <= 13; ++k)
        if (QAction *entry = main.action(QString("File_%1").arg(k)); entry->isVisible())
            captions << entry->text();
    return captions;
}

}

TEST_F(DocumentWindowsTest, NewDocumentsAreListedInTheWindowMenuAtMostTwelve)
{
    auto main = makeMainForm();
    main->commands().document = std::make_unique<EmptyDocumentActions>(*main);
    for (int i = 0; i < 13; ++i)
        main->action("tbnNew")->trigger();

    EXPECT_EQ(main->DocumentCount, 13);
    EXPECT_EQ(main->DocumentSerial, 13);
    const QStringList captions = windowMenuCaptions(*main);
    ASSERT_EQ(captions.size(), 12);
    EXPECT_EQ(captions.front(), QString("Structure1.TVX"));
    // With File_1 hidden, the twelve captions can only come from File_2 to File_13, so one of the
    // thirteen open windows has no entry.
    EXPECT_FALSE(main->action("File_1")->isVisible());
    EXPECT_TRUE(main->panMainPanel()->isHidden());
    EXPECT_TRUE(main->action("tbnSave")->isEnabled());
}

TEST_F(DocumentWindowsTest, WindowMenuShowsOnlyTheFileNameAndActivatesByTag)
{
    auto main = makeMainForm();
    main->CreateDocumentWindow("/data/first.TVX");
    TfrmChildForm *second = main->CreateDocumentWindow("/data/#Import1#", "#Import1#");
    // The second argument supplies the name shown in the title, and the menu below lists that name
    // alone, without the part in parentheses.
    EXPECT_EQ(second->windowTitle(), QString("#Import1#     (#Import1#)"));
    EXPECT_EQ(windowMenuCaptions(*main), QStringList({"first.TVX", "#Import1#"}));

    main->ActivateDocumentWindow(1);
    EXPECT_EQ(main->ActiveDocument(), main->DocumentWindows().front());
    main->ActivateDocumentWindow(99); // no such window: nothing happens
    EXPECT_EQ(main->ActiveDocument(), main->DocumentWindows().front());
}

TEST_F(DocumentWindowsTest, NewWindowsStepDownAndRightPerOpenDocument)
{
    auto main = makeMainForm();
    main->resize(1200, 800);
    const int step = WindowListRules::cascadeOffset(1, 17);
    EXPECT_EQ(step, 23);
    main->CreateDocumentWindow("a.TVX");
    main->CreateDocumentWindow("b.TVX");
    TfrmChildForm *third = main->CreateDocumentWindow("c.TVX");
    // Two documents were open when this one was created, so it sits two steps in: 2 * 23 = 46
    // pixels right and down.
    EXPECT_EQ(third->parentWidget()->pos(), QPoint(2 * step, 2 * step));

    // Closing the first and opening another: one open document's step, the next tag.
    main->DocumentWindows().front()->parentWidget()->close();
    // No event loop runs here, so the deferred deletion is delivered by hand before the count is
    // checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main->DocumentCount, 2);
    TfrmChildForm *fourth = main->CreateDocumentWindow("d.TVX");
    // Position follows the number of open documents, here b and c, so the window lands at 46, 46
    // again. The tag keeps counting up to 4 and does not reuse the closed window's 1.
    EXPECT_EQ(fourth->parentWidget()->pos(), QPoint(2 * step, 2 * step));
    EXPECT_EQ(main->documentTag(fourth), 4);
}

TEST_F(DocumentWindowsTest, CascadeAndTileArrangeTheWindows)
{
    auto main = makeMainForm();
    main->resize(1000, 700);
    main->show();
    main->CreateDocumentWindow("a.TVX");
    main->CreateDocumentWindow("b.TVX");
    const QRect area = main->mdiArea()->viewport()->rect();

    main->action("mmWinHoriz")->trigger();
    // Creation order keeps subs[0] as a.TVX and subs[1] as b.TVX, whichever window is active.
    const auto subs = main->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    EXPECT_EQ(subs[0]->geometry(), WindowListRules::tileRect(area, 2, 0, true));
    EXPECT_EQ(subs[1]->geometry().top(), area.height() / 2);
    EXPECT_EQ(subs[1]->width(), area.width());

    main->action("mmWinVertic")->trigger();
    EXPECT_EQ(subs[1]->geometry().left(), area.width() / 2);
    EXPECT_EQ(subs[1]->height(), area.height());

    main->action("mmWinCascade")->trigger();
    EXPECT_LT(subs[0]->pos().y(), subs[1]->pos().y());
    main->hide();
}

TEST_F(DocumentWindowsTest, AnsweringNoToTheExitQuestionChangesNothing)
{
    auto main = makeMainForm();
    main->CreateDocumentWindow("a.TVX");
    UserMessages::Recorder messages(UserMessages::Answer::No);
    EXPECT_FALSE(closeMainWindow(*main));
    EXPECT_EQ(main->DocumentCount, 1);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages().front().caption, LangText("mbcConfirmation_20"));
    // The model is stored only by an exit that runs through, so a missing value shows that the
    // sequence stopped early.
    EXPECT_FALSE(readSetting("InstrModel").has_value());
}

TEST_F(DocumentWindowsTest, ExitClosesWindowsOneByOneAndStoresModelAndRecentFiles)
{
    auto main = makeMainForm();
    main->CreateDocumentWindow("a.TVX");
    main->CreateDocumentWindow("b.TVX");
    main->RecentFileList.append("/data/a.TVX");
    // The model is chosen by index but stored under its menu name, which is what the setting is
    // compared with below.
    main->Model.choose(InstrumentModels::indexOfMenuName("ZB48110215"));

    UserMessages::Recorder messages(UserMessages::Answer::Yes);
    EXPECT_TRUE(main->runExitSequence());
    EXPECT_EQ(main->DocumentCount, 0);
    EXPECT_EQ(readSetting("InstrModel"), QString("ZB48110215"));
    EXPECT_EQ(readSetting("File_1"), QString("/data/a.TVX"));
}

TEST_F(DocumentWindowsTest, AWindowThatRefusesToCloseStopsTheExit)
{
    auto main = makeMainForm();
    main->CreateDocumentWindow("keeps.TVX");
    // Has to be fetched before the next window is created, since it refers to the latest document.
    TestDocument *keeps = windows->last;
    keeps->refuse = true;
    main->CreateDocumentWindow("closes.TVX"); // the active one, closed first

    UserMessages::Recorder messages(UserMessages::Answer::Yes);
    EXPECT_FALSE(main->runExitSequence());
    // The active window has closed and the refusing one remains, so the count drops from 2 to 1
    // and an aborted exit does not bring closed windows back.
    EXPECT_EQ(main->DocumentCount, 1);
    EXPECT_FALSE(readSetting("InstrModel").has_value());

    keeps->refuse = false;
    EXPECT_TRUE(main->runExitSequence());
    EXPECT_EQ(main->DocumentCount, 0);
}

TEST_F(DocumentWindowsTest, ExitClearsItemNamesOnlyWhenTheLanguageChanged)
{
    auto main = makeMainForm();
    auto commands = std::make_unique<RecordingDocumentActions>(*main);
    // The raw pointer is taken before ownership moves to the form, and is valid only while the
    // form keeps these commands.
    RecordingDocumentActions *recorder = commands.get();
    main->commands().document = std::move(commands);
    UserMessages::Recorder messages(UserMessages::Answer::Yes);

    EXPECT_TRUE(main->runExitSequence());
    EXPECT_EQ(recorder->clearedNames, 0);

    main->Language.ChosenLanguageName = "ENGLISH";
    EXPECT_TRUE(main->runExitSequence());
    // The counter is not reset between the two runs, so 1 means that only the run after the
    // language change cleared the names.
    EXPECT_EQ(recorder->clearedNames, 1);
}

// ---- the whole program, answered through its real message boxes

namespace {

using Press = RealMessageBoxes::Press;

class DocumentWindowsInTheProgram : public WholeProgramFixture
{
};

// Computes the expected size from the area inside the MDI frame, so an area of 1000 by 600 gives
// 950 by 510. Call it once the main window has its final size.
QSize expectedDocumentSize(const TfrmMainForm &main)
{
    const QSize area = main.mdiArea()->contentsRect().size();
    return QSize(int(RoundHalfEven(area.width() * 0.95)), int(RoundHalfEven(area.height() * 0.85)));
}

struct CloseCase
{
    const char *name;
    Press press;
    bool closes;
};

// GoogleTest finds this overload by argument type and prints the case name in failure messages
// instead of the raw bytes.
void PrintTo(const CloseCase &c, std::ostream *os)
{
    *os << c.name;
}

class FileCloseOnANewStructure : public WholeProgramFixture, public ::testing::WithParamInterface<CloseCase>
{
};

}

TEST_P(FileCloseOnANewStructure, ClosesTheWindowOnlyWhenAnsweredNo)
{
    auto main = start();
    main->action("tbnNew")->trigger();
    ASSERT_EQ(main->DocumentWindows().size(), 1);

    // The press is queued before Close is triggered, because a modal box would otherwise wait for
    // an answer.
    RealMessageBoxes boxes{GetParam().press};
    main->mmFileClick(); // the File menu opens: Close is offered
    main->action("mmFileClose")->trigger();
    // Delivers the pending deletion, so a closed window is really gone from the subwindow list
    // when it is counted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_TRUE(boxes.seen().front().text.startsWith(LangText("msgWantSaveFile_50")));
    const int left = GetParam().closes ? 0 : 1;
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), left);
    EXPECT_EQ(main->DocumentCount, left);
}

// Escape must act like Cancel and keep the window. The case names become part of the test names,
// so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(SaveQuestion, FileCloseOnANewStructure,
                         ::testing::Values(CloseCase{"No", Press::No, true}, CloseCase{"Cancel", Press::Cancel, false},
                                           CloseCase{"Escape", Press::Escape, false}),
                         [](const ::testing::TestParamInfo<CloseCase> &info) { return std::string(info.param.name); });

TEST_F(DocumentWindowsInTheProgram, ExitAnsweredNoToEverySaveQuestionClosesAllAndEnds)
{
    auto main = start();
    main->action("tbnNew")->trigger();
    main->action("tbnNew")->trigger();

    RealMessageBoxes boxes{Press::Yes, Press::No, Press::No}; // exit, then each document
    EXPECT_TRUE(closeMainWindow(*main));

    EXPECT_EQ(boxes.seen().size(), 3u);
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(main->DocumentCount, 0);
    EXPECT_EQ(readSetting("InstrModel"), QString("AutoFind")); // stored at the end of the exit
}

TEST_F(DocumentWindowsInTheProgram, NewDocumentWindowsTake95By85PercentOfTheClientArea)
{
    auto main = start();
    main->action("tbnNew")->trigger();
    main->action("tbnNew")->trigger();
    // Both windows must have the full size, so a document that is already open does not shrink the
    // next one.
    for (QMdiSubWindow *sub : main->mdiArea()->subWindowList())
        EXPECT_EQ(sub->size(), expectedDocumentSize(*main));
}

TEST_F(DocumentWindowsInTheProgram, CommandLineDocumentIsSizedFromTheShownMainWindow)
{
    auto main = start({fixtureCopy("document/v3_basic.TVX")}); // opened before the window is shown
    ASSERT_EQ(main->mdiArea()->subWindowList().size(), 1);
    const QMdiSubWindow *sub = main->mdiArea()->subWindowList().first();
    // The expected size is taken after start has returned, so a window sized from the area as it
    // was before showing would fail here if the layout changed it.
    EXPECT_EQ(sub->size(), expectedDocumentSize(*main));
    EXPECT_LT(sub->width(), main->width());
}
