/*
 * Takes the report window through preview and printing and searches the resulting PDF for what the
 * document held. Hooks stand in for showing the preview and for choosing a printer, so printing
 * goes to a file with nobody at the screen. They must be set before the create command is
 * triggered, because that command blocks until the report window closes. The work inside the
 * window therefore runs from a callback queued beforehand, which ends by closing the window. Edits
 * there go into the document's page list and comments, from which the pages are then printed.
 */
#include "ProReportFixture.h"

#include "document/StructTreeItem.h"
#include "reports/PdfTools.h"
#include "reports/engine/ReportPreviewDialog.h"
#include "reports/prodata/ProReportWindow.h"
#include "reports/protocols/Protocols.h"
#include "support/TestEnvironment.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTimer>

using namespace ShellTest;

namespace {

// The report window's preview through the real main window: every page of
// the page list in one preview, and Print from the preview gives the same pages.
class ProReportPrintTest : public ProReportFixture
{
protected:
    void SetUp() override
    {
        WholeProgramFixture::SetUp();
        // A failed ASSERT in a helper leaves only the helper. The wrapper stops SetUp as well,
        // before the next line uses a document that may be null.
        ASSERT_NO_FATAL_FAILURE(startOnBasicDocument());
        // Set before the report is created, so that the printed header can be searched for it.
        document->OperatorData.Operator1 = QStringLiteral("Inspector Vermeulen");
    }
    void TearDown() override
    {
        // The hooks are static and would outlive the test, still holding references to its local
        // variables.
        ReportPreviewDialog::setRunnerForTests(nullptr);
        ReportPreviewDialog::setPrinterChooserForTests(nullptr);
        ProReportFixture::TearDown();
    }

    // Print from the preview writes the PDF `name` in the test output; returns its path.
    static QString printFromPreviewTo(const QString &name)
    {
        const QString pdf = QDir(TestEnvironment::outputFolder()).filePath(name);
        // A PDF left from an earlier run must not pass for the output of this one.
        QFile::remove(pdf);
        // Nothing is printed yet; the hook runs when the preview prints. By then this function has
        // returned, so the path is captured by value.
        ReportPreviewDialog::setPrinterChooserForTests([pdf](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            // Tells the preview that a printer was chosen, so it goes on to print.
            return true;
        });
        return pdf;
    }
};

}

TEST_F(ProReportPrintTest, PreviewShowsEveryPageAndPrintsTheSamePages)
{
    const QString printed = printFromPreviewTo(QStringLiteral("pro-from-preview.pdf"));
    int previewPages = 0;
    bool windowDisabled = false;
    // Runs where the preview would wait for the user. The page count and the disabled state of the
    // report window are noted here, because both belong to the time the preview is open.
    ReportPreviewDialog::setRunnerForTests([&](ReportPreviewDialog &preview) {
        previewPages = preview.pageCount();
        windowDisabled = !report->isEnabled();
        preview.print();
    });
    bool ran = false;
    int listPages = 0;
    QTimer::singleShot(0, report, [&] {
        // Read inside the callback, since the list is built by the create command that is running
        // by then.
        listPages = document->ProtData.PageCount;
        report->action(QStringLiteral("tbnPrintPrew"))->trigger();
        ran = true;
        EXPECT_TRUE(report->isEnabled()) << "enabled again after the preview";
        report->reject();
    });
    main->action(QStringLiteral("tbnCreateRep"))->trigger();
    // If the callback never ran, the values below would still be their starting values and say
    // nothing.
    ASSERT_TRUE(ran);
    EXPECT_TRUE(windowDisabled);
    EXPECT_GE(previewPages, listPages) << "every page of the list prints at least one sheet";
    // A page of the list may take several sheets, so the list gives only a lower bound, but the
    // PDF must have exactly as many pages as the preview.
    ASSERT_EQ(PdfTools::pageCount(printed), previewPages);
    const QString text = PdfTools::text(printed);
    EXPECT_TRUE(text.contains(QStringLiteral("Object1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Inspector Vermeulen"))) << "the report header is filled";
    // With 7 pages this looks for "Page 7". The word boundary keeps "Page 70" from matching, and
    // any white space between the two parts is accepted.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Page\\s+%1\\b").arg(previewPages))));
}

TEST_F(ProReportPrintTest, TypedCommentIsPrintedAndAddPageStopsAtTheLastCommentPage)
{
    const QString printed = printFromPreviewTo(QStringLiteral("pro-comment-typed.pdf"));
    ReportPreviewDialog::setRunnerForTests([](ReportPreviewDialog &preview) { preview.print(); });
    bool ran = false;
    QTimer::singleShot(0, report, [&] {
        report->action(QStringLiteral("tbnRightEnd"))->trigger();
        TFileProtData &list = document->ProtData;
        ASSERT_EQ(list.Pages[list.PageCount - 1].Kind, pkComment0);
        auto *memo = report->findChild<QPlainTextEdit *>(QStringLiteral("mmCommentMemo"));
        // A widget gets the keyboard focus only in the active window, so the window is activated
        // before the memo is focused.
        report->activateWindow();
        memo->setFocus();
        memo->selectAll();
        QApplication::processEvents();
        // The carriage return stands for Enter and is sent as the Return key. Other characters
        // carry key code 0 and only their text, which is what the memo inserts.
        for (const QChar c : QStringLiteral("Checked by night\rSecond line")) {
            QKeyEvent press(QEvent::KeyPress, c == QLatin1Char('\r') ? Qt::Key_Return : 0, Qt::NoModifier,
                            QString(c));
            QApplication::sendEvent(memo, &press);
        }
        // The comment is stored while it is typed, one list entry per line, without leaving the
        // page first.
        EXPECT_EQ(list.CommentPages[0], QStringList({"Checked by night", "Second line"}));

        const int before = list.PageCount;
        // Ten tries for four free pages: comment pages 1 to 4 are added and the other six calls
        // must change nothing.
        for (int added = 0; added < 10; ++added)
            report->pmAddPageClick();
        EXPECT_EQ(list.PageCount, before + 4) << "Add Page stops after comment page 4";
        EXPECT_EQ(list.Pages[list.PageCount - 1].Kind, pkComment4) << "comment pages 1 to 4 added in turn";
        EXPECT_EQ(list.CurrentPage, list.PageCount) << "each new page is shown";

        // Printed while the window is still open, so the text must come from the edits just made.
        report->action(QStringLiteral("tbnPrintPrew"))->trigger();
        ran = true;
        report->reject();
    });
    main->action(QStringLiteral("tbnCreateRep"))->trigger();
    ASSERT_TRUE(ran);
    const QString text = PdfTools::text(printed);
    EXPECT_TRUE(text.contains(QStringLiteral("Checked by night")));
    EXPECT_TRUE(text.contains(QStringLiteral("Second line")));
}

// Text put into the comment memo without its having the focus (by a program,
// or by an accessibility client) is stored and printed like typed text;
// showing the page fills the memo without storing anything.
TEST_F(ProReportPrintTest, CommentChangedWithoutFocusIsStoredAndPrinted)
{
    const QString printed = printFromPreviewTo(QStringLiteral("pro-comment-unfocused.pdf"));
    ReportPreviewDialog::setRunnerForTests([](ReportPreviewDialog &preview) { preview.print(); });
    const QStringList expected = {"Set by a program", "", "Read out and extended"};
    whileCreatedReportIsOpen([&] {
        TFileProtData &list = document->ProtData;
        // Copied before the comment page is shown, so that filling the memo can be proved to leave
        // the stored lines alone.
        const QStringList stored = list.CommentPages[0];
        // Creating the report has marked the document as modified; the flag is cleared so that
        // only the next steps can set it.
        document->Modified = false;
        report->action(QStringLiteral("tbnRightEnd"))->trigger();
        ASSERT_EQ(list.Pages[list.PageCount - 1].Kind, pkComment0);
        auto *memo = report->findChild<QPlainTextEdit *>(QStringLiteral("mmCommentMemo"));
        ASSERT_EQ(memo->toPlainText(), stored.join('\n'));
        EXPECT_EQ(list.CommentPages[0], stored);
        EXPECT_FALSE(document->Modified) << "showing the comment page is no edit";
        // The test has a point only without focus; with it, the change could be stored on the path
        // for typed text.
        ASSERT_FALSE(memo->hasFocus());

        // The line break at the end counts: the text splits into two lines, the second of them
        // empty.
        memo->setPlainText(QStringLiteral("Set by a program\n"));
        EXPECT_EQ(list.CommentPages[0], QStringList({"Set by a program", ""}));
        EXPECT_TRUE(document->Modified);

        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(memo);
        ASSERT_NE(accessible, nullptr);
        ASSERT_NE(accessible->editableTextInterface(), nullptr);
        // Inserts at the end, position 17 after "Set by a program" and its line break. The new
        // text begins with another line break, so the empty second line stays and the third line
        // is the added one.
        accessible->editableTextInterface()->insertText(int(memo->toPlainText().size()),
                                                        QStringLiteral("\nRead out and extended"));
        ASSERT_FALSE(memo->hasFocus());
        EXPECT_EQ(list.CommentPages[0], expected);

        document->Modified = false;
        // Leaving the page and coming back fills the memo again from the stored lines, which must
        // not count as an edit.
        report->action(QStringLiteral("tbnLeft"))->trigger();
        report->action(QStringLiteral("tbnRight"))->trigger();
        EXPECT_EQ(memo->toPlainText(), expected.join('\n')) << "the page shows again what was stored";
        EXPECT_FALSE(document->Modified);

        report->action(QStringLiteral("tbnPrintPrew"))->trigger();
    });
    const int pages = PdfTools::pageCount(printed);
    ASSERT_GT(pages, 0);
    // The comment page comes last in the list, so its text is looked for on the last page of the
    // PDF; pages are numbered from 1 here.
    const QString commentPage = PdfTools::pageText(printed, pages);
    EXPECT_TRUE(commentPage.contains(QStringLiteral("Set by a program"))) << commentPage.toStdString();
    EXPECT_TRUE(commentPage.contains(QStringLiteral("Read out and extended"))) << commentPage.toStdString();
    // Searches the whole PDF, as the replaced comment must not turn up on another page either.
    EXPECT_FALSE(PdfTools::text(printed).contains(QStringLiteral("First comment line"))) << "the old comment is gone";
}
