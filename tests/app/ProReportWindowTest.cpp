/*
 * Drives the report window through its actions, typed keys and mouse clicks, and checks the result
 * in the document as well as on screen. Window and tests share one live document: edits go
 * straight into an item's ProtocolData, and a test that writes data itself turns the page to have
 * it shown. Window checks run inside whileCreatedReportIsOpen; once it returns, the report has let
 * go of the document. The page list starts with five entries: object, block, fuse table, fuse with
 * RCD table, comment.
 */
#include "ProReportFixture.h"

#include "common/LangText.h"
#include "document/StructTreeItem.h"
#include "reports/ProDataFixture.h"
#include "reports/prodata/ProReportWindow.h"
#include "reports/protocols/Protocols.h"
#include "reports/protocols/TStringGridAll.h"
#include "support/RealMessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTimer>

#include <functional>

using namespace ShellTest;

namespace {

// Sends one key press per character with key code 0, so the widget has only the text to act on.
// sendEvent() returns once the event is handled, so callers can check stored values at once.
void TypeInto(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

void PressKey(QWidget *widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Return ? QStringLiteral("\r") : QString());
    QApplication::sendEvent(widget, &press);
}

void ClickCell(TStringGridAll *grid, int column, int row)
{
    // The column comes first here but second in index(). The cell must be scrolled into view, or
    // its centre lies outside the viewport, which takes an item view's mouse events.
    const QPoint at = grid->visualRect(grid->model()->index(row, column)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &release);
}

TBlock_MPE_FR_PrVal Row(int kind, int itemIndex, const QString &text)
{
    return FilledRow<TBlock_MPE_FR_PrVal>(kind, text, itemIndex);
}

class ProReportWindowTest : public ProReportFixture
{
protected:
    void SetUp() override
    {
        WholeProgramFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(startOnBasicDocument(language()));
    }

    // SetUp reads this after construction, so a derived class can choose its language by
    // overriding it.
    virtual const char *language() const { return "ENGLISH"; }

    // A box counts as visible only while the window is open. Without one the result is empty and
    // matches no expected name.
    QString shownPage() const
    {
        for (QScrollArea *box : report->findChildren<QScrollArea *>())
            if (box->isVisible())
                return box->objectName();
        return QString();
    }
    template <typename T>
    T *control(const char *name) { return report->findChild<T *>(QLatin1String(name)); }
    bool enabled(const char *name) { return report->action(QLatin1String(name))->isEnabled(); }
    void trigger(const char *name)
    {
        report->action(QLatin1String(name))->trigger();
        QApplication::processEvents();
    }

};

}

TEST_F(ProReportWindowTest, CreateOpensOnTheObjectPageAndNavigationFollowsThePage)
{
    whileCreatedReportIsOpen([&] {
        EXPECT_TRUE(report->isVisible());
        EXPECT_TRUE(report->isModal());
        EXPECT_EQ(shownPage(), "sbObjectPage");
        EXPECT_EQ(control<QLineEdit>("OO_Edit2")->text(), "Object1");
        EXPECT_EQ(report->statusText(), " " + LangText("qrlPage_12") + "  1 / 5");
        for (const char *back : {"tbnLeftEnd", "tbnLeft", "pmPageFirst", "pmPagePrev"})
            EXPECT_FALSE(enabled(back)) << back;
        for (const char *forward : {"tbnRightEnd", "tbnRight", "pmPageLast", "pmPageNext"})
            EXPECT_TRUE(enabled(forward)) << forward;

        trigger("tbnRight");
        EXPECT_EQ(shownPage(), "sbBlock_MPEPage");
        EXPECT_EQ(control<QLineEdit>("BB_Edit3")->text(), "Block1");
        EXPECT_TRUE(enabled("pmPagePrev"));
        EXPECT_TRUE(enabled("pmPageNext"));

        trigger("pmPageLast");
        EXPECT_EQ(shownPage(), "sbCommentPage");
        EXPECT_EQ(report->statusText(), " " + LangText("qrlPage_12") + "  5 / 5");
        EXPECT_FALSE(enabled("tbnRight"));
        EXPECT_FALSE(enabled("tbnRightEnd"));
        trigger("pmPageNext");  // past the end: nothing
        EXPECT_EQ(document->ProtData.CurrentPage, 5);

        trigger("tbnLeft");
        // Pages 3 and 4 share this box; the page kind decides whether the RCD table shows below
        // the fuse table.
        EXPECT_EQ(shownPage(), "sbTableBockMPE");
        trigger("tbnLeftEnd");
        EXPECT_EQ(shownPage(), "sbObjectPage");
        EXPECT_FALSE(enabled("tbnLeft"));
    });
    // The report object outlives its closed window, and by then both pointers into the document
    // must be gone.
    EXPECT_EQ(report->Document, nullptr);
    EXPECT_EQ(report->CurrentItem, nullptr);
}

TEST_F(ProReportWindowTest, OnlyTypingMarksTheDocumentModifiedAndEveryChangeIsStoredAtOnce)
{
    whileCreatedReportIsOpen([&] {
        document->Modified = false;
        trigger("tbnRight");
        trigger("tbnLeft");
        EXPECT_FALSE(document->Modified) << "showing pages is no edit";

        QLineEdit *edit = control<QLineEdit>("OO_Edit5");
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());
        // A reference to the stored text, so each check sees the value right after the key, with
        // the field still focused. The number in a control's name is its index in the data:
        // OO_Edit5 is O_Edits[5], BB_CheckBox13 is B_Checks[13].
        const auto &typed = item("Object1")->itemData().ProtocolData->ObjectData.O_Edits[5].Text;
        TypeInto(edit, "1");
        EXPECT_EQ(typed, "1");
        TypeInto(edit, "2");
        EXPECT_EQ(typed, "12");
        EXPECT_TRUE(document->Modified);

        trigger("tbnRight");
        QCheckBox *box = control<QCheckBox>("BB_CheckBox13");
        const auto &flag = item("Block1")->itemData().ProtocolData->BlockData.B_Checks[13];
        box->click();
        EXPECT_EQ(flag, 1);
        box->click();
        EXPECT_EQ(flag, 0);

        // A block page shows its item's ticks and leaves the modified state as it was.
        item("Block1")->itemData().ProtocolData->BlockData.B_Checks[7] = 1;
        document->Modified = false;
        // Turning away and back makes the block page read the item again, with the tick set above.
        trigger("tbnLeft");
        trigger("tbnRight");
        EXPECT_TRUE(control<QCheckBox>("BB_CheckBox7")->isChecked());
        EXPECT_FALSE(document->Modified);
    });
}

TEST_F(ProReportWindowTest, APageWhoseItemIsGoneShowsEmptyDisabledFields)
{
    whileCreatedReportIsOpen([&] {
        trigger("tbnRight");
        ASSERT_EQ(control<QLineEdit>("BB_Edit3")->text(), "Block1");
        const TProtocolData before = *item("Block1")->itemData().ProtocolData;

        // An index meant to match no item. Page 1 is not the open page here, so it meets the
        // missing item when the next step shows it.
        document->ProtData.Pages[0].ItemIndex = 987654;
        trigger("tbnLeft");
        QLineEdit *edit = control<QLineEdit>("OO_Edit2");
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_FALSE(edit->isEnabled());
        EXPECT_EQ(report->CurrentItem, nullptr);
        // setText() works on a disabled field too and signals the change, so this tries to store a
        // text while CurrentItem is null. No item may receive it.
        edit->setText(QStringLiteral("typed"));
        EXPECT_EQ(item("Block1")->itemData().ProtocolData->ObjectData.O_Edits[2].Text, before.ObjectData.O_Edits[2].Text)
            << "the previous page's item is not edited";
        EXPECT_EQ(item("Object1")->itemData().ProtocolData->ObjectData.O_Edits[2].Text, "Object1");
    });
}

TEST_F(ProReportWindowTest, TablesShowTheirRowsAndCellsAreStoredAsTyped)
{
    whileCreatedReportIsOpen([&] {
        TProtocolData &data = *item("Block1")->itemData().ProtocolData;
        const int blockRows = int(std::count_if(data.BlockData.ProArrVals.cbegin(), data.BlockData.ProArrVals.cend(),
                                                [](const auto &row) { return row.RowKind == rtBlock; }));
        trigger("tbnRight");
        trigger("tbnRight");  // the fuse table of the Block
        TStringGridAll *fuse = report->grid(ReportTable::Fuse);
        EXPECT_EQ(shownPage(), "sbTableBockMPE");
        EXPECT_FALSE(report->grid(ReportTable::RCD)->isVisible());
        // Two header rows come first. A block without rows of kind rtBlock still gets one data
        // row: 2 + max(1, 0) = 3.
        EXPECT_EQ(fuse->rowCount(), 2 + std::max(1, blockRows));
        EXPECT_EQ(fuse->cellText(3, 0), UpperHeaderText(ReportTable::Fuse, 3));
        EXPECT_EQ(fuse->cellText(2, 1), LowerHeaderText(ReportTable::Fuse, 2));

        // The mix of kinds makes grid rows and array indexes differ: the fuse table picks out
        // indexes 0 and 2, the RCD table index 1. The page turned to next reads these rows.
        data.BlockData.ProArrVals = {Row(rtFuse, 11, "a"), Row(rtRCD, 12, "r"), Row(rtFuse, 13, "b"),
                                     Row(rtBlock, 14, "k")};
        trigger("tbnRight");  // fuse and RCD tables
        ASSERT_EQ(fuse->rowCount(), 4);
        // Grid row 3 is the second fuse row and stands for ProArrVals[2], since the RCD row lies
        // between; the edit below must reach that index.
        EXPECT_EQ(fuse->cellText(0, 3), RowMarker(2, 2));
        EXPECT_EQ(report->grid(ReportTable::RCD)->rowCount(), 3);

        document->Modified = false;
        fuse->setFocus();
        fuse->setCurrentCell(3, 7);
        fuse->editItem(fuse->item(3, 7));
        QLineEdit *editor = fuse->findChild<QLineEdit *>();
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(enabled("pmEditCopy")) << "Ctrl+C belongs to the open cell editor";
        editor->selectAll();
        TypeInto(editor, "B16");
        // Column 7 is stored in Cells[6], but the shift by one does not hold for every column: in
        // the cell paste test column 16 is Cells[17].
        EXPECT_EQ(data.BlockData.ProArrVals[2].Cells[6], "B16");
        EXPECT_TRUE(document->Modified);
    });
}

TEST_F(ProReportWindowTest, AWholeRowPastesOnlyOverARowOfItsKind)
{
    whileCreatedReportIsOpen([&] {
        TProtocolData &data = *item("Block1")->itemData().ProtocolData;
        data.BlockData.ProArrVals = {Row(rtFuse, 11, "a"), Row(rtRCD, 12, "r"), Row(rtFuse, 13, "b")};
        trigger("pmPageLast");
        trigger("tbnLeft");  // fuse and RCD tables
        TStringGridAll *fuse = report->grid(ReportTable::Fuse);
        TStringGridAll *rcd = report->grid(ReportTable::RCD);

        // Column 0 holds the row number, and a click there picks the whole row for copy and paste.
        // Grid row 2 is the first data row.
        ClickCell(fuse, 0, 2);
        trigger("pmEditCopy");
        ClickCell(rcd, 0, 2);
        fuse->setFocus();  // the row was picked in the RCD table, the focus went back to the fuse table
        trigger("pmEditPaste");
        EXPECT_EQ(data.BlockData.ProArrVals[1].RowKind, rtRCD) << "a fuse row never replaces an RCD row";
        EXPECT_EQ(data.BlockData.ProArrVals[1].Cells[0], "r");

        ClickCell(fuse, 0, 3);
        trigger("pmEditPaste");
        EXPECT_EQ(data.BlockData.ProArrVals[2].Cells[5], "a");
        EXPECT_EQ(data.BlockData.ProArrVals[2].ItemIndex, 13);
        EXPECT_EQ(fuse->cellText(1, 3), "a") << "the page is shown again";

        // After another page no row is picked: Paste writes nothing.
        data.BlockData.ProArrVals[2].Cells[5] = QStringLiteral("kept");
        trigger("tbnLeft");
        trigger("tbnRight");
        trigger("pmEditPaste");
        EXPECT_EQ(data.BlockData.ProArrVals[2].Cells[5], "kept");
    });
}

TEST_F(ProReportWindowTest, AnUnfittingBlockPasteIsRefusedAndACellPasteIsCutAtTheEdge)
{
    whileCreatedReportIsOpen([&] {
        TProtocolData &data = *item("Block1")->itemData().ProtocolData;
        data.BlockData.ProArrVals = {Row(rtFuse, 11, "a"), Row(rtFuse, 12, "b"), Row(rtFuse, 13, "c")};
        trigger("pmPageLast");
        trigger("tbnLeft");
        TStringGridAll *fuse = report->grid(ReportTable::Fuse);
        fuse->setFocus();
        // Written to the data and to the grid cell alike, because the page is not turned and the
        // two must agree for the copy.
        data.BlockData.ProArrVals[0].Cells[0] = QStringLiteral("x");
        fuse->setCellText(1, 2, QStringLiteral("x"));
        fuse->setRangeSelected(QTableWidgetSelectionRange(2, 1, 3, 3), true);  // 3 wide, 2 high
        trigger("pmEditCopy");

        fuse->clearSelection();
        // Rows 2 to 4 are three high against the two copied. A selection of several cells has to
        // match the copied size, so nothing may be written.
        fuse->setRangeSelected(QTableWidgetSelectionRange(2, 1, 4, 3), true);
        {
            // Set up before the action, since the message box holds up trigger() until it is
            // pressed; the block ends the helper before the next steps.
            RealMessageBoxes boxes({RealMessageBoxes::Press::Ok});
            trigger("pmEditPaste");
            ASSERT_EQ(boxes.seen().size(), 1u);
            EXPECT_EQ(boxes.seen()[0].text, LangText("msgPasteDifer_35"));
        }
        EXPECT_EQ(data.BlockData.ProArrVals[2].Cells[0], "c");

        report->activateWindow();  // back from the message box
        QApplication::processEvents();
        fuse->setFocus();
        ASSERT_TRUE(fuse->hasFocus());
        fuse->clearSelection();
        fuse->setCurrentCell(3, 16);
        // A single selected cell is only the top left corner of the paste. Three columns from 16
        // would reach 18, past the last one, so the third is dropped; the two copied rows go to
        // grid rows 3 and 4.
        fuse->setRangeSelected(QTableWidgetSelectionRange(3, 16, 3, 16), true);
        trigger("pmEditPaste");
        // The copied first row began with x and a. Columns 16 and 17 are stored at 17 and 10, so
        // an index cannot be had by subtracting one from the column.
        EXPECT_EQ(data.BlockData.ProArrVals[1].Cells[17], "x");  // column 16
        EXPECT_EQ(data.BlockData.ProArrVals[1].Cells[10], "a");  // column 17
        EXPECT_EQ(data.BlockData.ProArrVals[2].Cells[17], "b");
    });
}

TEST_F(ProReportWindowTest, FloorPlanPictureIsLoadedAndClearedAsAnEdit)
{
    const QString picturePath = QDir(TestEnvironment::outputFolder()).filePath("floor_plan.bmp");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(picturePath, "BMP"));
    // Has a bitmap's extension and its first two letters, so only real decoding can find out that
    // it is not a picture.
    const QString notAPicture = QDir(TestEnvironment::outputFolder()).filePath("not_a_picture.BMP");
    QFile bad(notAPicture);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("BM not really");
    bad.close();

    whileCreatedReportIsOpen([&] {
        StructTreeItem *block = item("Block1");
        TPageData floorPlan;
        floorPlan.Kind = pkFloorPlan;
        floorPlan.ItemIndex = block->itemData().ShowIndex;
        document->ProtData.Pages[0] = floorPlan;
        // Page 1 is already open with its old entry; turning away and back shows the floor plan
        // put in its place.
        trigger("pmPageNext");
        trigger("pmPageFirst");
        ASSERT_TRUE(report->action("tbnPicture")->isVisible());
        ASSERT_TRUE(enabled("pmPictInsert"));

        QString chosen = notAPicture;
        // Takes the place of the file dialog. It holds `chosen` by reference, so assigning that
        // variable later changes what the next load gets.
        report->choosePictureFile = [&chosen](QWidget *) { return chosen; };
        document->Modified = false;
        {
            RealMessageBoxes boxes({RealMessageBoxes::Press::Ok});
            trigger("pmPictInsert");
            ASSERT_EQ(boxes.seen().size(), 1u);
            EXPECT_EQ(boxes.seen()[0].text, LangText("msgPictureLoad_70"));
        }
        EXPECT_FALSE(block->itemData().ProtocolData->LightnRodData.Picture.has_value());
        EXPECT_FALSE(document->Modified);

        chosen = picturePath;
        trigger("tbnPicture");
        ASSERT_TRUE(block->itemData().ProtocolData->LightnRodData.Picture.has_value());
        EXPECT_EQ(block->itemData().ProtocolData->LightnRodData.Picture->size(), QSize(40, 30));
        EXPECT_TRUE(document->Modified);

        document->Modified = false;
        trigger("pmPictClear");
        EXPECT_FALSE(block->itemData().ProtocolData->LightnRodData.Picture.has_value());
        EXPECT_TRUE(document->Modified);

        chosen.clear();  // a cancelled dialog changes nothing
        document->Modified = false;
        trigger("pmPictInsert");
        EXPECT_FALSE(document->Modified);
    });
}

TEST_F(ProReportWindowTest, CommentMemoTakesEnterUpTo35Lines)
{
    whileCreatedReportIsOpen([&] {
        trigger("pmPageLast");
        auto *memo = control<QPlainTextEdit>("mmCommentMemo");
        QStringList lines;
        for (int i = 0; i < 34; ++i)
            lines.append(QString::number(i));
        // The 34 joined lines make 34 blocks; the first Return brings the 35th and the second one
        // is refused. The cursor is moved because setPlainText() leaves it at the start.
        memo->setPlainText(lines.join('\n'));
        memo->moveCursor(QTextCursor::End);
        PressKey(memo, Qt::Key_Return);
        EXPECT_EQ(memo->document()->blockCount(), 35);
        PressKey(memo, Qt::Key_Return);
        EXPECT_EQ(memo->document()->blockCount(), 35);

        // Entering the memo leaves Ctrl+C and Ctrl+V to it.
        report->action("pmEditCopy")->setEnabled(true);
        report->action("pmEditPaste")->setEnabled(true);
        // Sent directly, so it arrives even if the memo already has the focus. Both actions were
        // just switched on, so finding them off shows the event's effect.
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(memo, &in);
        EXPECT_FALSE(enabled("pmEditCopy"));
        EXPECT_FALSE(enabled("pmEditPaste"));
    });
}

TEST_F(ProReportWindowTest, ScreenshotsOfEveryPageKind)
{
    whileCreatedReportIsOpen([&] {
        report->resize(1280, 800);
        TProtocolData &data = *item("Block1")->itemData().ProtocolData;
        data.BlockData.ProArrVals = {Row(rtFuse, 11, "C16"), Row(rtRCD, 12, "30 mA"), Row(rtFuse, 13, "B10")};
        data.LightnRodData.ProArrVals.resize(3);
        QImage plan(300, 200, QImage::Format_RGB32);
        plan.fill(Qt::white);
        data.LightnRodData.Picture = plan;
        const int block = item("Block1")->itemData().ShowIndex;
        // Only the first PageCount entries are in use, so anything beyond them is cut off before
        // new pages are appended. Five pages become eight.
        QList<TPageData> pages = document->ProtData.Pages.mid(0, document->ProtData.PageCount);
        for (int kind : {pkLightnRod, pkFloorPlan, pkLigRodTable}) {
            TPageData page;
            page.Kind = std::uint8_t(kind);
            page.ItemIndex = block;
            page.Path = QStringLiteral("Object1 / Block1");
            pages.append(page);
        }
        document->ProtData.Pages = pages;
        // The count is kept apart from the list and must grow with it, or the added pages stay out
        // of reach.
        document->ProtData.PageCount = int(pages.size());
        for (int page = 1; page <= document->ProtData.PageCount; ++page) {
            if (page > 1)
                trigger("tbnRight");
            const QString name = QStringLiteral("pro_report_page%1_kind%2.png").arg(page).arg(pages[page - 1].Kind);
            const QImage shot = writeScreenshot(*report, name);
            QScrollArea *box = report->pageBox(pages[page - 1].Kind);
            // Only the page's own box within the picture is looked at; toolbar and status line
            // could make the whole window pass even with an empty page.
            EXPECT_TRUE(showsSomething(shot, areaInPicture(*report, *box, shot))) << name.toStdString();
        }
    });
}

struct ReportLanguage
{
    const char *name;
    const char *dateFormat;  // the language's short date
};

// Uses the SetUp of ProReportWindowTest, which starts the program in the language given here. Only
// TEST_P tests of this class repeat per language; the TEST_F ones above stay in English.
class ProReportInLanguage : public ProReportWindowTest, public ::testing::WithParamInterface<ReportLanguage>
{
protected:
    const char *language() const override { return GetParam().name; }
};

TEST_P(ProReportInLanguage, TestDateHasTheLanguagesShortFormat)
{
    whileCreatedReportIsOpen([&] {
        report->resize(1366, 768);
        // The field is already filled when the window opens. The fifth of March starts with 05-03
        // in the first language and with 05/03 in the second.
        EXPECT_EQ(control<QLineEdit>("OO_Edit12")->text(),
                  QDate::currentDate().toString(QLatin1String(GetParam().dateFormat)));
        trigger("tbnRight");
        writeScreenshot(*report, QStringLiteral("pro_report_page2_%1.png").arg(QString::fromLatin1(GetParam().name).toLower()));
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, ProReportInLanguage,
                         ::testing::Values(ReportLanguage{"NEDERLANDS", "dd-MM-yyyy"},
                                           ReportLanguage{"ENGLISH", "dd/MM/yyyy"}),
                         [](const ::testing::TestParamInfo<ReportLanguage> &info) {
                             return std::string(info.param.name);
                         });
