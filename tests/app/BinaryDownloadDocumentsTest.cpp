// Documents of the first-generation binary instruments, downloaded through the
// real main window: every function code of both groups, and verdict words that
// are neither pass nor fail words, open with no message.

#include "ShellTestSupport.h"

#include "app/StartupSequence.h"
#include "app/SubsystemWiring.h"
#include "common/UserMessages.h"
#include "document/StructTreeItem.h"
#include "link/SimulatorProcess.h"
#include "platform/AppPaths.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>

using namespace ShellTest;

namespace {

// One download: the simulator's profile and block file, the model the program is started with and
// the number of result items expected in the document.
struct BinaryDocument
{
    const char *name;
    const char *profile;
    const char *blocks;
    const char *model;
    int results;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the bytes of the
// structure.
void PrintTo(const BinaryDocument &c, std::ostream *os)
{
    *os << c.name;
}

class BinaryDownloadDocuments : public WholeProgramFixture, public ::testing::WithParamInterface<BinaryDocument>
{
};

TEST_P(BinaryDownloadDocuments, OpenWithEveryResultAndNoMessage)
{
    const BinaryDocument &c = GetParam();
    // The simulator has to run first, since the main window is started on the device it provides.
    SimulatorProcess simulator(QString::fromLatin1(c.profile), {QStringLiteral("blocks=") + QLatin1String(c.blocks)});
    ASSERT_TRUE(simulator.started());
    // Installed before the program starts, so that a message during startup fails the test too;
    // questions are answered No.
    UserMessages::Recorder messages(UserMessages::Answer::No);
    auto main = startOnPort(simulator.device(), c.model);

    main->action("tbnDownLoad")->trigger();

    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
    ASSERT_EQ(main->DocumentWindows().size(), 1);
    // Comparing with the MDI area as well catches a child window that is not counted as a
    // document.
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 1);
    int results = 0;
    // Other item types in the tree are passed over. Each result must also have text, so a record
    // that was stored but produced no rows is reported by name.
    main->DocumentWindows().first()->document().tlTreeList.forEachItem([&](StructTreeItem *item) {
        if (item->itemData().Type == itResult) {
            ++results;
            EXPECT_FALSE(item->itemData().ResText.isEmpty()) << item->itemData().Name.toStdString();
        }
    });
    EXPECT_EQ(results, c.results);
}

// The name becomes part of the test name, so a new case needs a unique one made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Groups, BinaryDownloadDocuments,
    ::testing::Values(BinaryDocument{"LoopRcd", "download-binary.profile", "every-loop-code.blocks", "VQ2712", 62},
                      BinaryDocument{"HighVoltage", "download-hv.profile", "every-hv-code.blocks", "VQ2810", 7},
                      BinaryDocument{"UnknownVerdictWords", "download-binary.profile", "unknown-verdict.blocks",
                                     "VQ2712", 2}),
    [](const ::testing::TestParamInfo<BinaryDocument> &info) { return std::string(info.param.name); });

}
