#include "ProReportFixture.h"

#include "document/StructTreeItem.h"
#include "reports/PdfTools.h"
#include "reports/engine/ReportPreviewDialog.h"
#include "reports/prodata/ProReportWindow.h"
#include "reports/protocols/Protocols.h"
#include "support/TestEnvironment.h"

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
        ASSERT_NO_FATAL_FAILURE(startOnBasicDocument());
        document->OperatorData.Operator1 = QStringLiteral("Inspector Vermeulen");
    }
    void TearDown() override
    {
        ReportPreviewDialog::setRunnerForTests(nullptr);
        ReportPreviewDialog::setPrinterChooserForTests(nullptr);
        ProReportFixture::TearDown();
    }
};

}

TEST_F(ProReportPrintTest, PreviewShowsEveryPageAndPrintsTheSamePages)
{
    const QString printed = QDir(TestEnvironment::outputFolder()).filePath(QStringLiteral("pro-from-preview.pdf"));
    QFile::remove(printed);
    ReportPreviewDialog::setPrinterChooserForTests([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    int previewPages = 0;
    bool windowDisabled = false;
    ReportPreviewDialog::setRunnerForTests([&](ReportPreviewDialog &preview) {
        previewPages = preview.pageCount();
        windowDisabled = !report->isEnabled();
        preview.print();
    });
    bool ran = false;
    int listPages = 0;
    QTimer::singleShot(0, report, [&] {
        listPages = document->ProtData.PageCount;
        report->action(QStringLiteral("tbnPrintPrew"))->trigger();
        ran = true;
        EXPECT_TRUE(report->isEnabled()) << "enabled again after the preview";
        report->reject();
    });
    main->action(QStringLiteral("tbnCreateRep"))->trigger();
    ASSERT_TRUE(ran);
    EXPECT_TRUE(windowDisabled);
    EXPECT_GE(previewPages, listPages) << "every page of the list prints at least one sheet";
    ASSERT_EQ(PdfTools::pageCount(printed), previewPages);
    const QString text = PdfTools::text(printed);
    EXPECT_TRUE(text.contains(QStringLiteral("Object1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Inspector Vermeulen"))) << "the report header is filled";
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Page\\s+%1\\b").arg(previewPages))));
}

TEST_F(ProReportPrintTest, TypedCommentIsPrintedAndAddPageStopsAtTheLastCommentPage)
{
    const QString printed = QDir(TestEnvironment::outputFolder()).filePath(QStringLiteral("pro-comment-typed.pdf"));
    QFile::remove(printed);
    ReportPreviewDialog::setPrinterChooserForTests([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    ReportPreviewDialog::setRunnerForTests([](ReportPreviewDialog &preview) { preview.print(); });
    bool ran = false;
    QTimer::singleShot(0, report, [&] {
        report->action(QStringLiteral("tbnRightEnd"))->trigger();
        TFileProtData &list = document->ProtData;
        ASSERT_EQ(list.Pages[list.PageCount - 1].Kind, pkComment0);
        auto *memo = report->findChild<QPlainTextEdit *>(QStringLiteral("mmCommentMemo"));
        report->activateWindow();
        memo->setFocus();
        memo->selectAll();
        QApplication::processEvents();
        for (const QChar c : QStringLiteral("Checked by night\rSecond line")) {
            QKeyEvent press(QEvent::KeyPress, c == QLatin1Char('\r') ? Qt::Key_Return : 0, Qt::NoModifier,
                            QString(c));
            QApplication::sendEvent(memo, &press);
        }
        EXPECT_EQ(list.CommentPages[0], QStringList({"Checked by night", "Second line"}));

        const int before = list.PageCount;
        for (int added = 0; added < 10; ++added)
            report->pmAddPageClick();
        EXPECT_EQ(list.PageCount, before + 4) << "Add Page stops after comment page 4";
        EXPECT_EQ(list.Pages[list.PageCount - 1].Kind, pkComment4) << "comment pages 1 to 4 added in turn";
        EXPECT_EQ(list.CurrentPage, list.PageCount) << "each new page is shown";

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
