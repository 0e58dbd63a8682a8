// A download that stops before its document is shown leaves no window behind in
// the main window's document area: neither the document nor its frame.

#include "ShellTestSupport.h"

#include "app/StartupSequence.h"
#include "app/SubsystemWiring.h"
#include "app/Transfering.h"
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "link/SimulatorProcess.h"
#include "platform/AppPaths.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <cctype>
#include <functional>

using namespace ShellTest;

namespace {

// One row of the case table: how the simulator is set up, what happens while the download runs,
// and what the user must have been told by its end.
struct StoppedDownload
{
    // Shown in failure reports and also turned into the test's name, so two rows must still differ
    // once everything but letters and digits is dropped.
    const char *name;
    const char *profile;
    QStringList settings;
    // Runs while the download lets window messages through (the user's hand).
    std::function<void(TfrmMainForm &main, const SimulatorProcess &simulator)> meanwhile;
    // Language keys in the order the messages appear. The test compares the whole list, so an
    // empty one means that no message may come up.
    QStringList messageKeys;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const StoppedDownload &c, std::ostream *os)
{
    *os << c.name;
}

// Called again at later timer ticks while the caller's condition holds, so the flag is looked at
// first: once a cancel is requested, the button is not clicked again.
void PressCancel(TfrmMainForm &main)
{
    TfrmTransfering *transfer = main.transferWindow();
    if (!transfer->CancelRequested)
        transfer->btnCancel->click();
}

// The caption tells which phase the download is in. It is compared through the language table, so
// the cases hold whatever language is loaded.
bool TransferCaptionIs(TfrmMainForm &main, const char *key)
{
    return main.transferWindow()->lbDownLoading->text() == LangText(QString::fromLatin1(key));
}

const StoppedDownload Cases[] = {
    {"the instrument holds no records", "download-gen3.profile", {"records="}, {}, {"msgNoDataToDownL_35"}},
    {"Cancel during a silent record",
     "download-gen3.profile",
     {"numbered_faults=MR1:1:silent"},
     [](TfrmMainForm &main, const SimulatorProcess &simulator) {
         // Waiting until the simulator has received the request for this record puts the cancel
         // into the wait for an answer, not before it.
         if (TransferCaptionIs(main, "DLoadResults_35") && simulator.received().contains("MR1;1\r"))
             PressCancel(main);
     },
     {"msgDLoadNotCompl_50"}},
    {"Cancel while the structure is read",
     "download-structure.profile",
     {},
     [](TfrmMainForm &main, const SimulatorProcess &) {
         if (TransferCaptionIs(main, "DLoadStructure_35"))
             PressCancel(main);
     },
     {}},
    {"the document cannot be read back",
     "download-gen3.profile",
     {},
     [](TfrmMainForm &main, const SimulatorProcess &) {
         // Every record has come: the file goes away before it is read back.
         if (main.transferWindow()->Gauge->value() == 100) {
             // The removal may be tried at several ticks while the gauge stays at 100; later tries
             // simply find no file left.
             QDir results(AppPaths::resultsFolder());
             for (const QString &name : results.entryList({QStringLiteral("#DownLoad*")}, QDir::Files))
                 results.remove(name);
         }
     },
     {"msgDLoadReadError_70"}},
};

class StoppedDownloadTest : public WholeProgramFixture, public ::testing::WithParamInterface<StoppedDownload>
{
protected:
    // The program as it starts, its stored port being the simulator's.
    std::unique_ptr<TfrmMainForm> startOn(const SimulatorProcess &simulator)
    {
        // The variable is set only around start(), so that a later test in the same process does
        // not inherit the device of a simulator that has ended.
        qputenv("KALIVANT_EXTRA_PORTS", simulator.device().toLocal8Bit());
        writeSetting("COMPort", simulator.device());
        writeSetting("BaudRate", "0");
        std::unique_ptr<TfrmMainForm> main = start();
        qunsetenv("KALIVANT_EXTRA_PORTS");
        return main;
    }
};

TEST_P(StoppedDownloadTest, LeavesNoDocumentFrameInTheMainWindow)
{
    const StoppedDownload &c = GetParam();
    SimulatorProcess simulator(QString::fromLatin1(c.profile), c.settings);
    ASSERT_TRUE(simulator.started());
    UserMessages::Recorder messages(UserMessages::Answer::No);
    auto main = startOn(simulator);
    QMdiArea *area = main->mdiArea();

    // The download runs inside trigger(), so this timer can fire only when the download itself
    // processes events. That is how the case's hand reaches into it, every 20 ms.
    QTimer hand;
    if (c.meanwhile) {
        QObject::connect(&hand, &QTimer::timeout, [&] { c.meanwhile(*main, simulator); });
        hand.start(20);
    }
    main->action("tbnDownLoad")->trigger();
    hand.stop();

    QStringList expected;
    for (const QString &key : c.messageKeys)
        expected.append(LangText(key));
    EXPECT_EQ(messages.texts(), expected);
    // Shows that a download really began; an action that did nothing would also leave no windows
    // behind.
    EXPECT_EQ(main->DownloadCounter, 1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // closed windows are deleted later
    EXPECT_TRUE(area->subWindowList().isEmpty()) << area->subWindowList().size() << " frames stay open";
    EXPECT_TRUE(main->DocumentWindows().isEmpty());
    EXPECT_TRUE(main->action("tbnDownLoad")->isEnabled()); // the port is closed again
}

INSTANTIATE_TEST_SUITE_P(Endings, StoppedDownloadTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<StoppedDownload> &info) {
                             // "Cancel during a silent record" -> "CancelDuringASilentRecord"
                             std::string name;
                             bool wordStart = true;
                             for (const char *p = info.param.name; *p; ++p) {
                                 // std::isalnum and std::toupper are undefined for negative
                                 // values, which a plain char may hold, hence the cast.
                                 const auto c = static_cast<unsigned char>(*p);
                                 if (std::isalnum(c))
                                     name += wordStart ? char(std::toupper(c)) : char(c);
                                 wordStart = !std::isalnum(c);
                             }
                             return name;
                         });

}
