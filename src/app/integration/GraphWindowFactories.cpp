/*
 * Hands the start-up sequence one factory for each graph window class, keyed by the class name,
 * and installs the graph-string parsing; the main window passed to a factory becomes the
 * constructor argument of its window.
 */
#include "app/integration/GraphWindowFactories.h"

#include "app/MainForm.h"
#include "app/StartupSequence.h"
#include "graphs/charts/TfrmGraph_SOLAR.h"
#include "graphs/charts/TfrmGraph_URt.h"
#include "graphs/charts/TfrmTable_Graph.h"
#include "graphs/data/GraphStringParsing.h"

void InstallGraphWindows()
{
    InstallGraphStringParsing();
    StartupSequence::setWindowFactory(QStringLiteral("TfrmGraph_SOLAR"), [](TfrmMainForm &main) -> QWidget * {
        return new TfrmGraph_SOLAR(&main);
    });
    StartupSequence::setWindowFactory(QStringLiteral("TfrmTable_Graph"), [](TfrmMainForm &main) -> QWidget * {
        return new TfrmTable_Graph(&main);
    });
    // The table's fill keeps its resistance unit in the R(t) graph window, created after it.
    StartupSequence::setWindowFactory(QStringLiteral("TfrmGraph_URt"), [](TfrmMainForm &main) -> QWidget * {
        auto *graph = new TfrmGraph_URt(&main);
        // The link is made only if the table window already exists below the main window; in the
        // reverse creation order the search finds nothing and the table stays without its graph
        // window.
        if (auto *table = main.findChild<TfrmTable_Graph *>())
            table->setGraphWindow(graph);
        return graph;
    });
}
