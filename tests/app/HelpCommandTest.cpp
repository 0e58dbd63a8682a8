/*
 * Triggers the help contents command with a replaced desktop opener, once succeeding and once
 * failing, and checks that the opener gets the help file's URL and that a message with the file's
 * path appears just for the failure.
 */
#include "ShellTestSupport.h"

#include "app/DesktopLinks.h"
#include "common/LangText.h"
#include "common/UserMessages.h"

#include <QAction>
#include <QUrl>

using namespace ShellTest;

namespace {
using HelpCommandTest = ShellFixture;
}

TEST_F(HelpCommandTest, HelpThatNoProgramOpensIsReportedWithTheFilesPlace)
{
    auto main = makeMainForm();
    const QString helpFile = main->Language.HelpFileName;
    ASSERT_TRUE(QFileInfo(helpFile).isFile()) << helpFile.toStdString();

    for (const bool browserOpens : {true, false}) {
        QList<QUrl> opened;
        DesktopLinks::setOpenerForTests([&](const QUrl &url) {
            opened << url;
            return browserOpens;
        });
        UserMessages::Recorder messages;
        main->action("mmHelpContents")->trigger();
        // The opener holds references to this pass's locals, so it is cleared before they go out
        // of scope and the next pass installs its own.
        DesktopLinks::setOpenerForTests({});

        EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(helpFile)});
        const QStringList expected = browserOpens ? QStringList()
                                                  : QStringList{LangText("msgHelpNotOpened_70") + "\n"
                                                                + QDir::toNativeSeparators(helpFile)};
        EXPECT_EQ(messages.texts(), expected) << "browser opens: " << browserOpens;
    }
}
