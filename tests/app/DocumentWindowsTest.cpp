#include "ShellTestSupport.h"

#include "app/SettingsGroups.h"
#include "app/WindowListRules.h"
#include "app/commands/EmptyDocumentActions.h"
#include "app/InstrumentModels.h"
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/ChildForm.h"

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
    void clearStructureNames() override { ++clearedNames; }
    int clearedNames = 0;
};

QStringList windowMenuCaptions(TfrmMainForm &main)
{
    main.mmWindowClick();
    QStringList captions;
    for (int k = 1; k <= 13; ++k)
        if (QAction *entry = main.action(QString("File_%1").arg(k)); entry->isVisible())
            captions << entry->text();
    return captions;
}

bool closeMainWindow(TfrmMainForm &main)
{
    QCloseEvent event;
    QApplication::sendEvent(&main, &event);
    return event.isAccepted();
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
    EXPECT_FALSE(main->action("File_1")->isVisible());
    EXPECT_TRUE(main->panMainPanel()->isHidden());
    EXPECT_TRUE(main->action("tbnSave")->isEnabled());
}

TEST_F(DocumentWindowsTest, WindowMenuShowsOnlyTheFileNameAndActivatesByTag)
{
    auto main = makeMainForm();
    main->CreateDocumentWindow("/data/first.TVX");
    TfrmChildForm *second = main->CreateDocumentWindow("/data/#Import1#", "#Import1#");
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
    EXPECT_EQ(third->parentWidget()->pos(), QPoint(2 * step, 2 * step));

    // Closing the first and opening another: one open document's step, the next tag.
    main->DocumentWindows().front()->parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main->DocumentCount, 2);
    TfrmChildForm *fourth = main->CreateDocumentWindow("d.TVX");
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
    EXPECT_FALSE(readSetting("InstrModel").has_value());
}

TEST_F(DocumentWindowsTest, ExitClosesWindowsOneByOneAndStoresModelAndRecentFiles)
{
    auto main = makeMainForm();
    main->CreateDocumentWindow("a.TVX");
    main->CreateDocumentWindow("b.TVX");
    main->RecentFileList.append("/data/a.TVX");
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
    TestDocument *keeps = windows->last;
    keeps->refuse = true;
    main->CreateDocumentWindow("closes.TVX"); // the active one, closed first

    UserMessages::Recorder messages(UserMessages::Answer::Yes);
    EXPECT_FALSE(main->runExitSequence());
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
    RecordingDocumentActions *recorder = commands.get();
    main->commands().document = std::move(commands);
    UserMessages::Recorder messages(UserMessages::Answer::Yes);

    EXPECT_TRUE(main->runExitSequence());
    EXPECT_EQ(recorder->clearedNames, 0);

    main->Language.ChosenLanguageName = "ENGLISH";
    EXPECT_TRUE(main->runExitSequence());
    EXPECT_EQ(recorder->clearedNames, 1);
}
