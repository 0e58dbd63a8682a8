/*
 * Triggers the commands that create and preview the PRO report and checks which object they report
 * on, which pages they list and when they ask first. A recording window is installed in place of
 * the real one, so a command comes back without waiting for a user and the tests read what it was
 * handed. The document starts with its report data cleared, so the first Create finds no report.
 * Answers to message boxes are listed before the command runs, and an empty list goes with a
 * command that should ask nothing.
 */
#include "ShellTestSupport.h"

#include "common/LangText.h"
#include "document/StructTreeItem.h"
#include "reports/prodata/ProReportWindow.h"
#include "support/RealMessageBoxes.h"

#include <QAction>
#include <QApplication>

using namespace ShellTest;

namespace {

// Stands in for the report window: records what the commands show.
class RecordingReportWindow : public ProReportWindow
{
public:
    void setDocument(StructureDocument *document) override { this->document = document; }
    // Stores a copy, so later changes to the document's page list do not alter the record.
    void showReportPage(const TPageData &page) override { shownPages.append(page); }
    // Returns at once instead of waiting for the window to close, so the triggered command can
    // finish.
    void showModal() override { ++modalShows; }

    StructureDocument *document = nullptr;
    QList<TPageData> shownPages;
    int modalShows = 0;
};

class ProReportCommandTest : public WholeProgramFixture
{
protected:
    void SetUp() override
    {
        WholeProgramFixture::SetUp();
        main = start({fixtureCopy("document/v3_basic.TVX")});
        // This has to follow start(), which would otherwise put its own window over this one.
        SetProReportWindow(&reportWindow);  // in place of the window installed at start-up
        ASSERT_EQ(main->DocumentWindows().size(), 1);
        window = main->DocumentWindows().first();
        // A structure whose report was never created.
        for (StructTreeItem *each : document().tlTreeList.itemsInTreeOrder())
            each->itemData().ProtocolData.reset();
    }
    void TearDown() override
    {
        main->hide();
        main.reset();
        // The recorder is a member of this fixture, so the program must let go of it before the
        // fixture is destroyed.
        SetProReportWindow(nullptr);
        WholeProgramFixture::TearDown();
    }

    StructureDocument &document() { return window->document(); }
    StructTreeItem *item(const QString &name)
    {
        return ShellTest::itemNamed(document(), name);
    }
    void run(const char *action)
    {
        main->action(QLatin1String(action))->trigger();
        // Lets events the command posted run before the test looks at the result.
        QApplication::processEvents();
    }
    QList<int> pageKinds()
    {
        QList<int> kinds;
        for (int i = 0; i < document().ProtData.PageCount; ++i)
            kinds.append(document().ProtData.Pages[i].Kind);
        return kinds;
    }

    RecordingReportWindow reportWindow;
    std::unique_ptr<TfrmMainForm> main;
    // Points to a window of the main form and is not owned here.
    TfrmChildForm *window = nullptr;
};

}

TEST_F(ProReportCommandTest, CreateReportsOnTheObjectOfTheFocusedItem)
{
    // The focus starts below the object, so the command has to climb from ISO 1 to Object1 and
    // select that.
    document().tlTreeList.setSelected(item("ISO 1"));
    document().Modified = false;
    {
        RealMessageBoxes boxes({});  // a first Create asks nothing
        run("tbnCreateRep");
    }
    StructTreeItem *object = item("Object1");
    EXPECT_EQ(document().tlTreeList.selected(), object);
    EXPECT_EQ(reportWindow.document, &document());
    EXPECT_EQ(pageKinds(), (QList<int>{pkObject, pkBlockMPE, pkFuseTable, pkFuseRCDTables, pkComment0}));
    ASSERT_EQ(reportWindow.shownPages.size(), 1);
    EXPECT_EQ(reportWindow.shownPages[0].Kind, pkObject);
    // A page finds its item through ShowIndex, not through a pointer or a name.
    EXPECT_EQ(reportWindow.shownPages[0].ItemIndex, object->itemData().ShowIndex);
    EXPECT_EQ(reportWindow.modalShows, 1);
    // CurrentPage counts from 1 while Pages is indexed from 0, so 1 means Pages[0], the object
    // page.
    EXPECT_EQ(document().ProtData.CurrentPage, 1);
    EXPECT_TRUE(document().Modified);

    const TProtocolData &report = *object->itemData().ProtocolData;
    EXPECT_EQ(report.Created, 1);
    EXPECT_EQ(report.ObjectData.O_Edits[2].Text, "Object1");
    const auto &rows = item("Block1")->itemData().ProtocolData->BlockData.ProArrVals;
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first().Cells[0], "Fuse1");
    // The table lists the block's items first and ends with a row for the block itself.
    EXPECT_EQ(rows.last().RowKind, rtBlock);
}

TEST_F(ProReportCommandTest, CreatingAgainAsksBeforeRebuilding)
{
    document().tlTreeList.setSelected(item("Object1"));
    run("tbnCreateRep");
    auto &typed = item("Object1")->itemData().ProtocolData->ObjectData.O_Edits[5].Text;
    // Text that only a rebuild would remove, so it shows whether the report was made again.
    typed = QStringLiteral("typed");

    {
        RealMessageBoxes boxes({RealMessageBoxes::Press::No});
        run("mmFileCreatPROrep");
        ASSERT_EQ(boxes.seen().size(), 1u);
        EXPECT_EQ(boxes.seen()[0].text, LangText("msgReportCreated_70"));
        EXPECT_EQ(boxes.seen()[0].title, LangText("mbcWarning_20"));
    }
    EXPECT_EQ(typed, "typed");
    // Still 1 from the first Create: answering No also keeps the window from being shown again.
    EXPECT_EQ(reportWindow.modalShows, 1);

    {
        RealMessageBoxes boxes({RealMessageBoxes::Press::Yes});
        run("tbnCreateRep");
    }
    EXPECT_EQ(typed, "");
    EXPECT_EQ(reportWindow.modalShows, 2);
}

TEST_F(ProReportCommandTest, PreviewFromTheRootShowsTheFirstObjectUntouched)
{
    // The root lies above the objects, so there is no object to climb to and the first one is
    // taken.
    document().tlTreeList.setSelected(document().tlTreeList.root());
    document().Modified = false;
    {
        RealMessageBoxes boxes({});
        run("tbnPreviewRep");
    }
    StructTreeItem *object = item("Object1");
    EXPECT_EQ(document().tlTreeList.selected(), object);
    EXPECT_EQ(reportWindow.modalShows, 1);
    EXPECT_EQ(pageKinds().first(), pkObject);
    // A preview fills in report data without marking the report as created, so the document counts
    // as unchanged and a later Create does not ask about rebuilding.
    EXPECT_EQ(object->itemData().ProtocolData->Created, 0);
    EXPECT_FALSE(document().Modified);
}

// With no item focused (a document just opened or downloaded) both commands start
// from the root as the focus rule does: the first Object's report.
TEST_F(ProReportCommandTest, WithNoFocusedItemBothCommandsReportOnTheFirstObject)
{
    for (const char *command : {"tbnPreviewRep", "mmFileCreatPROrep"}) {
        // The command before has selected Object1, so the focus must be cleared again for each
        // round.
        document().tlTreeList.setSelected(nullptr);
        const int shown = reportWindow.modalShows;
        {
            RealMessageBoxes boxes({});
            run(command);
        }
        EXPECT_EQ(document().tlTreeList.selected(), item("Object1")) << command;
        EXPECT_EQ(reportWindow.modalShows, shown + 1) << command;
        EXPECT_EQ(pageKinds().value(0), pkObject) << command;
    }
}

// The commands are offered for a structure whose objects are all of the second
// vocabulary, which the PRO report does not cover.
TEST_F(ProReportCommandTest, AStructureWithoutAReportObjectSaysSo)
{
    StructureTree &tree = document().tlTreeList;
    for (StructTreeItem *each : tree.itemsInTreeOrder())
        if (each->itemData().Type == itObject)
            each->itemData().Type = itObject_AN;
    // Brings the commands' state in line with the changed types; a disabled action would not react
    // to trigger().
    main->UpdateActionStates();
    for (const char *command : {"tbnCreateRep", "tbnPreviewRep"}) {
        // Tries both starting points that lead to a search for the first object. The cast gives
        // the null pointer the element type that the list needs.
        for (StructTreeItem *focused : {static_cast<StructTreeItem *>(nullptr), tree.root()}) {
            tree.setSelected(focused);
            RealMessageBoxes boxes({RealMessageBoxes::Press::Ok});
            run(command);
            ASSERT_EQ(boxes.seen().size(), 1u) << command;
            EXPECT_EQ(boxes.seen()[0].text, LangText("msgNoReportObject_70"));
        }
    }
    // None of the four attempts above may open the report window after its message.
    EXPECT_EQ(reportWindow.modalShows, 0);
}
