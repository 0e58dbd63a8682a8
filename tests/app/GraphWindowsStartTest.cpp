// The graph windows of the whole program: created at start, and a document with
// recordings opened through the main window.

#include "ShellTestSupport.h"

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/ItemTypes.h"
#include "document/StructTreeItem.h"
#include "graphs/charts/TfrmGraph_SOLAR.h"
#include "graphs/charts/TfrmGraph_URt.h"
#include "graphs/charts/TfrmTable_Graph.h"

#include <QAction>
#include <QtCharts/QLineSeries>

using namespace ShellTest;

namespace {

class GraphWindowsStartTest : public WholeProgramFixture {};

TEST_F(GraphWindowsStartTest, RecordingsOfAnOpenedDocumentDrawIntoTheStartupWindows)
{
    UserMessages::Recorder messages(UserMessages::Answer::No);
    auto main = start({fixtureCopy("graphs/recordings.TVX")});

    auto *graph = qobject_cast<TfrmGraph_URt *>(shellWindows.byClass.value("TfrmGraph_URt"));
    auto *table = qobject_cast<TfrmTable_Graph *>(shellWindows.byClass.value("TfrmTable_Graph"));
    auto *solar = qobject_cast<TfrmGraph_SOLAR *>(shellWindows.byClass.value("TfrmGraph_SOLAR"));
    ASSERT_NE(graph, nullptr);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(solar, nullptr);
    EXPECT_EQ(shellWindows.inOrder.last(), graph);   // the R(t) graph window comes last

    ASSERT_EQ(main->DocumentWindows().size(), 1);
    TfrmChildForm &window = *main->DocumentWindows().first();
    StructTreeItem *recording = itemNamed(window.document(), "Step voltage");
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->itemData().GraphData.Points.size(), 40);
    EXPECT_EQ(recording->imageIndex(), ItemTypeImageIndex(itGraphResult));

    // The table's fill leaves its resistance unit in the graph window.
    graph->ScalePrefix.clear();
    table->FillGraphTable(recording->itemData());
    EXPECT_EQ(graph->ScalePrefix, "G");
    graph->DrawInsulationGraph(recording->itemData(), false);
    EXPECT_EQ(graph->resistanceSeries()->count(), 40);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();

    // This edition hides Draw Graph and Show Table.
    for (const char *name : {"mmFileDrawGraph", "mmFileShowTable"}) {
        QAction *action = main->findChild<QAction *>(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_FALSE(action->isVisible()) << name;
    }
    main->hide();
}

}
