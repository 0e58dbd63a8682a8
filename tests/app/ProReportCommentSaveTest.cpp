#include "ProReportFixture.h"

#include "common/LangText.h"
#include "support/RealMessageBoxes.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

using namespace ShellTest;

namespace {

class ProReportCommentSaveTest : public ProReportFixture
{
protected:
    void SetUp() override
    {
        WholeProgramFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(startOnBasicDocument());
    }

    // Types into the comment page of the open report window, CR for Enter.
    void typeComment(const QString &text)
    {
        report->action(QStringLiteral("pmPageLast"))->trigger();
        auto *memo = report->findChild<QPlainTextEdit *>(QStringLiteral("mmCommentMemo"));
        ASSERT_TRUE(memo && memo->isVisible());
        memo->setFocus();
        memo->selectAll();
        QApplication::processEvents();
        for (const QChar c : text) {
            const bool enter = c == QLatin1Char('\r');
            QKeyEvent press(QEvent::KeyPress, enter ? Qt::Key_Return : 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(memo, &press);
        }
    }
};

}

// Lines of dashes are how people draw rules; the section of the comment page
// ends at one of them, so what a person typed must never end it early.
TEST_F(ProReportCommentSaveTest, TypedDashLinesSurviveSaveAndReopen)
{
    const QStringList typed{"Rule below", "$StructureItems%", "----------1", "------", "", "-------", " ------",
                            "------"};
    const QString path = document->FileName;
    std::optional<RealMessageBoxes> boxes(std::in_place, std::initializer_list<RealMessageBoxes::Press>{});
    whileCreatedReportIsOpen([&] { typeComment(typed.join(QLatin1Char('\r'))); });
    ASSERT_EQ(document->ProtData.CommentPages[0], typed);

    main->action(QStringLiteral("mmFileSave"))->trigger();
    const QByteArray saved = fileContent(path);
    EXPECT_TRUE(saved.contains("\r\n$ReportComments%\r\nRule below\r\n$StructureItems%\r\n----------1\r\n------ \r\n"
                               "\r\n-------\r\n ------\r\n------ \r\n------\r\n\r\n$StructureItems%\r\nID: 1\r\n"))
        << saved.toStdString();

    TfrmChildForm *reopened = closeAndReopen(*main, *main->DocumentWindows().first(), path);
    ASSERT_TRUE(reopened);
    document = &reopened->document();
    EXPECT_EQ(document->ProtData.CommentPages[0], typed);
    QStringList names;
    for (StructTreeItem *each : document->tlTreeList.itemsInTreeOrder())
        names.append(each->itemData().Name);
    EXPECT_EQ(names, QStringList({"All items", "Object1", "Block1", "Fuse1", "ISO 1", "RCD1", "Object2"}));

    main->action(QStringLiteral("mmFileSave"))->trigger();
    EXPECT_EQ(fileContent(path), saved);

    // The report made again shows the page as typed (the comment pages are the document's).
    boxes.emplace(std::initializer_list<RealMessageBoxes::Press>{RealMessageBoxes::Press::Yes});
    QString shown;
    QTimer poll;  // the window opens once the question is answered
    QObject::connect(&poll, &QTimer::timeout, report, [&] {
        if (!report->isVisible() || QApplication::activeModalWidget() != report)
            return;
        poll.stop();
        report->action(QStringLiteral("pmPageLast"))->trigger();
        shown = report->findChild<QPlainTextEdit *>(QStringLiteral("mmCommentMemo"))->toPlainText();
        writeScreenshot(*report, QStringLiteral("pro_comment_dash_lines_reopened.png"));
        report->reject();
    });
    poll.start(5);
    main->action(QStringLiteral("tbnCreateRep"))->trigger();
    EXPECT_EQ(shown, typed.join(QLatin1Char('\n')));
    ASSERT_EQ(boxes->seen().size(), 1u);
    EXPECT_EQ(boxes->seen()[0].text, LangText("msgReportCreated_70"));
}
