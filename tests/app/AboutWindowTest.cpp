/*
 * Opens the About window with a substitute link opener and checks the edition texts, the message
 * for a link that fails to open and the colour of both links after a click.
 */
#include "ShellTestSupport.h"

#include "app/AboutTessaroval.h"
#include "app/DesktopLinks.h"
#include "app/EditionConstants.h"
#include "common/LangText.h"
#include "common/UserMessages.h"

#include <QLabel>

using namespace ShellTest;

namespace {
using AboutWindowTest = ShellFixture;
}

TEST_F(AboutWindowTest, ShowsEditionTextsAndReportsALinkThatCannotOpen)
{
    auto main = makeMainForm(); // chooses the language file
    TfrmAbout_Tessaroval about(resourcesFolder() + "/icons");
    EXPECT_EQ(about.windowTitle(), LangText("frmAbout_20"));
    EXPECT_EQ(about.labProductName1->text(), Edition::ApplicationTitle);
    EXPECT_EQ(about.labVerNum->text(), QString("9.4"));
    EXPECT_TRUE(about.labCopyright->text().endsWith(Edition::FirmName));

    QList<QUrl> opened;
    // Web links succeed and mailto links fail, so just the second click should produce a message.
    DesktopLinks::setOpenerForTests([&](const QUrl &url) {
        opened << url;
        return url.scheme() != "mailto"; // no mail program registered
    });
    UserMessages::Recorder messages;
    about.labInternet1Click();
    about.labInternet2Click();
    // The opener holds a reference to the local list, so it is removed before the first ASSERT
    // that could leave the test.
    DesktopLinks::setOpenerForTests({});

    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1].toString(), "mailto:" + Edition::MailAddress);
    EXPECT_EQ(messages.texts(), QStringList{"Can not open mailto:" + Edition::MailAddress});
    // The failed link turns maroon as well: the colour marks a click, not a success.
    EXPECT_TRUE(about.labInternet2->styleSheet().contains("maroon"));
    EXPECT_TRUE(about.labInternet1->styleSheet().contains("maroon"));
}
