/*
 * Drives the dialog in which a report's operator, site, comment and footer texts and its logo are
 * entered, with functions playing the user. Most tests build a HeaderSetup, open the dialog
 * through its click handler, edit the boxes and answer OK or Cancel. They then compare the places
 * a text can reach: the boxes, the document, the report's labels and the stored settings. Further
 * tests measure the dialog on a small screen, render pages to find the logo's pixels and load logo
 * files at their size limits.
 */
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "platform/SettingsKey.h"
#include "reports/Header.h"
#include "reports/HeaderTextStore.h"
#include "reports/LightReportFixture.h"
#include "reports/LogoPicture.h"
#include "reports/Report.h"
#include "reports/engine/ReportComposite.h"
#include "reports/engine/ReportImage.h"
#include "reports/engine/ReportLabel.h"
#include "reports/engine/ReportMemo.h"
#include "reports/engine/ReportOutput.h"
#include "reports/engine/ReportRun.h"
#include "reports/engine/ReportUnits.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDateEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString setting(const QString &name)
{
    SettingsKey key;
    return key.open(SettingsKey::rootPath(), false) && key.valueExists(name) ? key.readString(name)
                                                                             : QStringLiteral("<none>");
}

// Removes both the confirmed texts and the defaults, plus the logo's file name, so that no test
// sees what an earlier one stored. Opening with create lets this work when nothing has been stored
// yet.
void clearSettings()
{
    SettingsKey key;
    if (!key.open(SettingsKey::rootPath(), true))
        return;
    for (auto copy : {HeaderTextStore::Copy::Confirmed, HeaderTextStore::Copy::Defaults})
        for (int i = 0; i < HeaderTextStore::FieldCount; ++i)
            key.deleteValue(HeaderTextStore::valueName(i, copy));
    key.deleteValue(QStringLiteral("LogoImage"));
}

// Ties a dialog to a report and a test document, starting from empty settings. The members are
// built in the order of their declaration and destroyed in reverse, so the report has to stay
// above the header that is given its address. The settings are cleared after the header is built;
// a test that needs stored texts saves them after this.
struct HeaderSetup
{
    explicit HeaderSetup(bool documentOpen = true) : fixture(0), header(&report)
    {
        clearSettings();
        fixture.open = documentOpen;
        fixture.active = &header;
    }
    // The runner is static and holds references into a finished headerSetup call, so it must not
    // outlive the setup.
    ~HeaderSetup() { TfrmHeader::setModalRunnerForTests(nullptr); }

    // Runs Header Setup with `edit` as the user's part; true means OK.
    void headerSetup(const std::function<bool(TfrmHeader &)> &edit)
    {
        // Captures `edit` by reference, which works because the click handler below runs the
        // dialog within this same call.
        TfrmHeader::setModalRunnerForTests(
            [&](TfrmHeader &dialog) { return edit(dialog) ? QDialog::Accepted : QDialog::Rejected; });
        header.mmFileHeadSetUpClick();
    }

    LightReportFixture fixture;
    TfrmReport report;
    TfrmHeader header;
};

// Sends a real key event, so that the box's handling of typed text runs; setPlainText would go
// past it. The key code is Key_W for anything but a line break, as the text carries the letter.
void typeKey(QPlainTextEdit *box, const QString &text)
{
    box->moveCursor(QTextCursor::End);
    QKeyEvent press(QEvent::KeyPress, text == "\n" ? Qt::Key_Return : Qt::Key_W, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
}

// The longest run of "W" that still fits the fraction of the light report's band.
QString widestFitting(const QFont &font, double fraction)
{
    // Adds one letter at a time until the next would not fit. The result is therefore right at the
    // limit, and a test that appends one more "W" is beyond it.
    QString text;
    while (HeaderLimits::fits(font, text + "W", 718, fraction))
        text += "W";
    return text;
}

TEST(HeaderDialog, BoxesKeepTheirCharacterLimitsAndFonts)
{
    HeaderSetup setup;
    EXPECT_EQ(setup.header.edtOperator1->maxLength(), 36);
    EXPECT_EQ(setup.header.edtTestSite1->maxLength(), 36);
    for (QLineEdit *box : {setup.header.edtOperator2, setup.header.edtOperator3, setup.header.edtTestSite2,
                           setup.header.edtTestSite3})
        EXPECT_EQ(box->maxLength(), 45);
    EXPECT_EQ(setup.header.edtOperator1->font().pointSize(), 12);
    EXPECT_TRUE(setup.header.edtOperator2->font().bold());
    EXPECT_EQ(setup.header.windowTitle(), LangText("frmHeader_30") + "  ");
}

TEST(HeaderDialog, OkStoresTheTextsMarksTheDocumentAndSavesThem)
{
    HeaderSetup setup;
    StructureDocument &document = setup.fixture.document;
    setup.headerSetup([&](TfrmHeader &dialog) {
        // These texts come from the fixture's document; the settings are empty at this point.
        EXPECT_EQ(dialog.edtOperator1->text(), "Jan Jansen");
        EXPECT_EQ(dialog.edtTestSite3->text(), "Third site line");
        EXPECT_EQ(dialog.edtType->text(), "Tessa XA");
        EXPECT_EQ(dialog.edtProducer->text(), "Firma B.V.");
        dialog.edtOperator1->setText("Piet Pietersen");
        dialog.memComments->setPlainText("First\nSecond");
        return true;
    });
    EXPECT_EQ(document.OperatorData.Operator1, "Piet Pietersen");
    // The comment box's text is split at its line break into one list entry per line.
    EXPECT_EQ(document.OperatorData.Comments, QStringList({"First", "Second"}));
    EXPECT_TRUE(document.Modified);
    EXPECT_EQ(setting("Operator1"), "Piet Pietersen");
    // Texts the user did not touch are saved along with the edited one.
    EXPECT_EQ(setting("TestSite3"), "Third site line");
    EXPECT_EQ(setting("Footer"), "Checked by J. Jansen");
    EXPECT_EQ(setup.report.qrmComment->Lines, QStringList({"First", "Second"}));
    EXPECT_EQ(setup.report.qrlComment->Caption(), LangText("Comment_15"));

    // OK without changes leaves the document as it was.
    document.Modified = false;
    // The flag was cleared above because the first OK had set it; it may not come back when the
    // texts are equal.
    setup.headerSetup([](TfrmHeader &) { return true; });
    EXPECT_FALSE(document.Modified);
}

TEST(HeaderDialog, CancelShowsTheStoredHeaderAgain)
{
    HeaderSetup setup;
    setup.headerSetup([](TfrmHeader &dialog) {
        dialog.edtOperator2->setText("Changed");
        return false;
    });
    // The box has lost the typed text and shows the document's again.
    EXPECT_EQ(setup.header.edtOperator2->text(), "Installatiebedrijf Noord");
    EXPECT_EQ(setup.fixture.document.OperatorData.Operator2, "Installatiebedrijf Noord");
    EXPECT_FALSE(setup.fixture.document.Modified);
    // Cancel saves nothing, not even the unchanged texts.
    EXPECT_EQ(setting("Operator2"), "<none>");
}

TEST(HeaderDialog, TooWideCommentOnOkIsReportedAndNotSaved)
{
    HeaderSetup setup;
    // Records the messages and answers them with OK, so that none of them waits for a user.
    UserMessages::Recorder recorder(UserMessages::Answer::Ok);
    // Widths are measured in the font of the report's label, not in that of the dialog's box,
    // since the printed line is what has to fit.
    const QFont commentFont = setup.report.qrlComment->Font;
    const QString betweenLimits = widestFitting(commentFont, HeaderLimits::OnConfirm);
    setup.headerSetup([&](TfrmHeader &dialog) {
        dialog.edtTestSite1->setText("New site");
        dialog.memComments->setPlainText("fits\n" + betweenLimits + "WW");   // pasted: only the line rule holds
        return true;
    });
    EXPECT_EQ(recorder.texts(), QStringList{LangText("msgComentLong_35")});
    // One comment line that is too wide keeps all the texts out of the settings, including this
    // site text, which fits.
    EXPECT_EQ(setting("TestSite1"), "<none>");
    EXPECT_EQ(setup.fixture.document.OperatorData.TestSite1, "New site");
    EXPECT_TRUE(setup.fixture.document.Modified);   // changed texts are never lost silently
    // The refused comment does not reach the report's label.
    EXPECT_NE(setup.report.qrlComment->Caption(), betweenLimits + "WW");

    recorder.clear();
    setup.headerSetup([&](TfrmHeader &dialog) {
        dialog.memComments->setPlainText(betweenLimits);   // wider than typing allows, but fits on OK
        return true;
    });
    EXPECT_TRUE(recorder.texts().isEmpty());
    // The site text from the first round is saved now, although this round changed only the
    // comment.
    EXPECT_EQ(setting("TestSite1"), "New site");
}

TEST(HeaderDialog, CommentBoxRefusesTheFifteenthLineAndTooWideTyping)
{
    HeaderSetup setup;
    QPlainTextEdit *box = setup.header.memComments;
    QStringList lines;
    for (int i = 1; i <= 14; ++i)
        lines << QStringLiteral("line %1").arg(i);
    box->setPlainText(lines.join('\n'));
    EXPECT_EQ(box->toPlainText(), lines.join('\n'));
    // Typed as a key, while the next attempt inserts text directly. The box has to hold the limit
    // of 14 lines on both ways in.
    typeKey(box, "\n");                                   // a break after the 14th line
    EXPECT_EQ(box->toPlainText(), lines.join('\n'));
    box->moveCursor(QTextCursor::End);
    box->insertPlainText("\nline 15");                    // pasted
    EXPECT_EQ(box->toPlainText(), lines.join('\n'));

    const QString atTypingLimit = widestFitting(setup.report.qrlComment->Font, HeaderLimits::CommentWhileTyping);
    box->setPlainText(atTypingLimit);
    typeKey(box, "W");
    EXPECT_EQ(box->toPlainText(), atTypingLimit);
    // Shows that typing works in general, so the refusal just above is due to the width.
    box->setPlainText("short");
    typeKey(box, "W");
    EXPECT_EQ(box->toPlainText(), "shortW");
}

TEST(HeaderDialog, FooterIsCutToItsTypingLimit)
{
    HeaderSetup setup;
    // Set in one go rather than typed; the box has to shorten it to what fits.
    setup.header.edtFooter->setText(QString(200, QLatin1Char('W')));
    const QString footer = setup.header.edtFooter->text();
    const QFont font = setup.report.qrlFooter->Font;
    EXPECT_TRUE(HeaderLimits::fits(font, footer, 718, HeaderLimits::FooterWhileTyping));
    // Together with the check above this proves the cut is exact: the footer fits, and one more
    // letter would not.
    EXPECT_FALSE(HeaderLimits::fits(font, footer + "W", 718, HeaderLimits::FooterWhileTyping));
    // The limits for a width of 718 rise from 574 for the footer over 610 for a typed comment to
    // 646 on OK. A pasted comment between 610 and 646 is therefore still accepted on OK.
    EXPECT_EQ(HeaderLimits::widthLimit(718, HeaderLimits::FooterWhileTyping), 574);
    EXPECT_EQ(HeaderLimits::widthLimit(718, HeaderLimits::CommentWhileTyping), 610);
    EXPECT_EQ(HeaderLimits::widthLimit(718, HeaderLimits::OnConfirm), 646);
}

TEST(HeaderDialog, DefaultsAreSavedLoadedAndCountAsEdits)
{
    HeaderSetup setup;
    TfrmHeader &header = setup.header;
    // Called directly because this test never shows the dialog.
    header.FormShow();
    header.edtOperator1->setText("Default operator");
    header.edtFooter->setText("Default footer");
    header.btnSaveDefaultClick();
    EXPECT_EQ(setting("Operator1Def"), "Default operator");
    EXPECT_EQ(setting("FooterDef"), "Default footer");
    // Defaults are stored under names of their own ending in "Def", so saving them leaves the
    // confirmed texts alone.
    EXPECT_EQ(setting("Operator1"), "<none>");

    header.edtOperator1->setText("Other");
    header.edtFooter->setText("Other footer");
    header.memComments->setPlainText("a comment");
    // Both flags are cleared so that only loading the defaults can set them again below.
    setup.fixture.document.Modified = false;
    header.HeaderChanged = false;
    header.btnLoadDefaultClick();
    EXPECT_EQ(header.edtOperator1->text(), "Default operator");
    EXPECT_EQ(header.edtFooter->text(), "Default footer");
    // Loading the defaults also empties the comment, which had text a moment ago.
    EXPECT_TRUE(header.memComments->toPlainText().isEmpty());
    EXPECT_TRUE(header.HeaderChanged);
    EXPECT_TRUE(setup.fixture.document.Modified);
}

TEST(HeaderDialog, WithoutDocumentItShowsAndWritesTheSettingsOnly)
{
    HeaderSetup setup(false);
    // Saved after the setup, which clears the settings. The texts stand in the order of the
    // structure: three operator lines, three site lines, footer, comments.
    HeaderTextStore::save(TOperatorData{"Reg op", "", "", "Reg site", "", "", "Reg footer", {}},
                          HeaderTextStore::Copy::Confirmed);
    setup.headerSetup([](TfrmHeader &dialog) {
        EXPECT_EQ(dialog.edtOperator1->text(), "Reg op");
        EXPECT_EQ(dialog.edtFooter->text(), "Reg footer");
        // The instrument boxes stay empty, as their texts come from the document and none is open.
        EXPECT_TRUE(dialog.edtType->text().isEmpty());
        dialog.edtOperator2->setText("Second");
        return true;
    });
    EXPECT_EQ(setting("Operator2"), "Second");
    // The fixture's document object still exists, but it counts as closed and must not be written
    // to.
    EXPECT_EQ(setup.fixture.document.OperatorData.Operator2, "Installatiebedrijf Noord");
}

TEST(HeaderDialog, DateBoxTakesTheWheelOnlyWithFocus)
{
    HeaderSetup setup;
    TfrmHeader &header = setup.header;
    header.show();
    header.activateWindow();
    // Only a shown, active window can give its boxes the focus; this lets the activation arrive
    // before hasFocus is asked.
    QApplication::processEvents();
    QDateEdit *box = header.dtpDate;
    const QDate today = box->date();
    // Sends one notch of the wheel, 120 units, to the middle of the date box. The event goes
    // straight to the box, so the focus decides the outcome and not the position of the real
    // mouse.
    const auto turnWheel = [box] {
        const QPointF inside(box->width() / 2.0, box->height() / 2.0);
        QWheelEvent wheel(inside, box->mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
    };

    header.edtFooter->setFocus();
    ASSERT_TRUE(header.edtFooter->hasFocus());
    turnWheel();
    EXPECT_EQ(box->date(), today);
    EXPECT_TRUE(header.edtFooter->hasFocus());   // the wheel gave the date box no focus

    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    turnWheel();
    // Checks only that the date changed, since the box's current section decides whether day,
    // month or year steps.
    EXPECT_NE(box->date(), today);
    header.hide();
}

// The dialog on a 1366 x 768 screen, in each shipped language, with the
// longest header and instrument texts.
struct LanguageCase
{
    // Used for the test's name and for the name of the saved picture, so it must be unique and
    // made of letters and digits.
    const char *name;
    const char *file;
};

void PrintTo(const LanguageCase &language, std::ostream *out)
{
    *out << language.name;
}

// Runs the same measurements once per language file. The language is shared by the whole program,
// so TearDown puts the English texts back, also after a failed ASSERT has left the test early.
class HeaderDialogOnSmallScreen : public testing::TestWithParam<LanguageCase>
{
protected:
    void TearDown() override { UseEnglishTexts(); }
};

TEST_P(HeaderDialogOnSmallScreen, FitsWithoutScrollingAndShowsEveryText)
{
    const QSize screen(1366, 768);
    LightReportFixture fixture(0);
    // Set before the report and the dialog are built, so that their texts are created in this
    // language.
    UseLanguageTexts(QLatin1String(GetParam().file));
    // Makes sure this file is the one in use; otherwise the widths below could be measured on
    // another language's texts.
    ASSERT_TRUE(LanguageFile().endsWith(QLatin1String(GetParam().file)));
    fixture.useLongHeaderTexts();
    TfrmReport report;
    TfrmHeader header(&report);
    fixture.active = &header;
    header.FormShow();

    const QSize hint = header.sizeHint();
    EXPECT_LE(hint.width(), screen.width());
    // 0.92 of 768 is 706.56, rounded to 707 pixels.
    EXPECT_LE(hint.height(), qRound(0.92 * screen.height()));   // the height above which the dialog scrolls
    header.resize(hint);
    header.show();
    // Lets the layout and the scroll bars settle before their visibility is checked.
    QApplication::processEvents();
    EXPECT_FALSE(header.sbScrollBox->verticalScrollBar()->isVisible());
    EXPECT_FALSE(header.sbScrollBox->horizontalScrollBar()->isVisible());

    const int frame = header.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // The read-only instrument boxes show their whole text; the edit boxes scroll theirs.
    for (QLineEdit *box : {header.edtType, header.edtCode, header.edtSerNo, header.edtProducer}) {
        ASSERT_FALSE(box->text().isEmpty());
        // A box needs the width of its text, the frame on both sides and 4 pixels more.
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()) + 2 * frame + 4, box->width())
            << box->text().toStdString();
    }
    // A button narrower than its size hint would cut off its caption, which longer translations
    // make likely.
    for (QPushButton *button : header.findChildren<QPushButton *>())
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();

    // For review: the dialog in the middle of a screen of that size.
    QImage picture(screen, QImage::Format_RGB32);
    picture.fill(QColor(0, 90, 120));
    QPainter painter(&picture);
    painter.drawPixmap((screen.width() - header.width()) / 2, (screen.height() - header.height()) / 2, header.grab());
    painter.end();
    EXPECT_TRUE(picture.save(
        QDir(TestEnvironment::outputFolder()).filePath(QStringLiteral("header-dialog-1366x768-%1.png").arg(GetParam().name))));
    header.hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, HeaderDialogOnSmallScreen,
                         testing::Values(LanguageCase{"English", "English.ini"},
                                         LanguageCase{"Dutch", "Nederlands_HB.ini"}),
                         [](const testing::TestParamInfo<LanguageCase> &info) { return std::string(info.param.name); });

// A PRO page layout with the header labels and the logo, filled before it prints.
struct ProPage
{
    // The callback keeps references to the header and the document and a pointer to this object.
    // All three must therefore outlive the printing, and the object must not be copied or moved.
    ProPage(TfrmHeader &header, StructureDocument &document) : layout("page")
    {
        layout.setMarginsMillimetres(10, 10, 10, 10);
        ReportBand *band = layout.addBand("title", BandKind::Title, 100);
        band->add<ReportLabel>("qrlOperator1");
        band->add<ReportLabel>("qrlTestSite3")->Top = 30;
        logo = band->add<ReportImage>("imQRLogo");
        logo->Left = 400;
        logo->Center = false;
        // Runs when the layout is printed, not when it is built, so printing the same layouts
        // again picks up a logo changed in between.
        layout.BeforePrint = [&header, &document, this](ReportRun &run) {
            header.FillReportHeader("PRO", &document, &layout, &run);
        };
    }
    ReportLayout layout;
    // Points to the item added to the band, so that a test can read the size it has after
    // printing.
    ReportImage *logo;
};

TEST(HeaderDialog, LogoIsScaledIntoItsBoxClearedAndReportedWhenUnreadable)
{
    HeaderSetup setup;
    QTemporaryDir folder;
    // The mixed-case ending checks that matching "*.bmp" does not depend on case; QDir ignores
    // case by default.
    const QString bitmap = folder.filePath("logo.BmP");
    QImage picture(300, 100, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // Names the format explicitly, so it does not depend on the unusual ending.
    ASSERT_TRUE(picture.save(bitmap, "BMP"));
    EXPECT_EQ(QDir(folder.path()).entryList(QStringList{"*.bmp"}), QStringList{"logo.BmP"});

    setup.fixture.active = nullptr;                      // another window is active: nothing happens
    setup.header.FileOpenLOGOBMPAccept(bitmap);
    EXPECT_TRUE(setup.fixture.logoFileName().isEmpty());
    setup.fixture.active = &setup.header;
    setup.header.FileOpenLOGOBMPAccept(bitmap);
    EXPECT_EQ(setup.fixture.logoFileName(), bitmap);
    EXPECT_EQ(setting("LogoImage"), bitmap);
    // 300 x 100 is scaled by 0.69, which fills the box of 207 x 69 exactly.
    EXPECT_EQ(setup.header.imLogo->pixmap().size(), QSize(207, 69));

    ProPage first(setup.header, setup.fixture.document);
    ProPage second(setup.header, setup.fixture.document);
    ReportComposite report;
    report.Reports = {&first.layout, &second.layout};
    ReportTrace trace;
    QList<QImage> pages = ReportOutput::toImages(report, 96, &trace);
    EXPECT_TRUE(trace.messages.isEmpty());
    EXPECT_EQ(QSizeF(first.logo->Width, first.logo->Height), QSizeF(207, 69));
    EXPECT_TRUE(trace.textsOn(1).contains("Jan Jansen"));
    EXPECT_TRUE(trace.textsOn(2).contains("Third site line"));
    // All margins are 10 mm, so this one offset serves for both x and y.
    const int left = ReportUnits::toDevice(ReportUnits::fromMillimetres(10), 96);
    // 100 to the right and 30 down from the logo's corner lies well inside its 207 x 69 pixels.
    EXPECT_EQ(pages[0].pixelColor(left + 400 + 100, left + 30), QColor(Qt::blue));

    setup.header.btnClrLogoClick();
    EXPECT_EQ(setting("LogoImage"), "");
    pages = ReportOutput::toImages(report, 96, &trace);
    EXPECT_TRUE(trace.messages.isEmpty());
    EXPECT_EQ(pages[0].pixelColor(left + 400 + 100, left + 30), QColor(Qt::white));

    QFile broken(folder.filePath("broken.bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Starts with the two letters that mark a bitmap, but no valid header follows, so the picture
    // fails only when it is decoded.
    broken.write("BM not really a bitmap");
    broken.close();
    setup.header.FileOpenLOGOBMPAccept(broken.fileName());
    pages = ReportOutput::toImages(report, 96, &trace);
    EXPECT_EQ(trace.messages, QStringList{LangText("msgLogoNotLoaded_35")});   // once for both pages
    // Looks at the second page, where the unreadable logo must leave the paper white too, although
    // the message came only once.
    EXPECT_EQ(pages[1].pixelColor(left + 400 + 100, left + 30), QColor(Qt::white));
}

TEST(LogoPicture, FitsTheBoxKeepingProportions)
{
    EXPECT_EQ(LogoPicture::fitted(QSize(300, 100)), QSize(207, 69));
    // The factor is 69 / 18, about 3.83, and 54 times that is 207.
    EXPECT_EQ(LogoPicture::fitted(QSize(54, 18)), QSize(207, 69));     // enlarged too
    // Here the height is the tighter side: 100 shrinks to 69, and the width follows.
    EXPECT_EQ(LogoPicture::fitted(QSize(100, 100)), QSize(69, 69));
    // A picture without area gives an invalid size, so a side of 0 is never used as a divisor.
    EXPECT_EQ(LogoPicture::fitted(QSize(0, 50)), QSize());
    const QString filter = LogoPicture::fileFilter();
    for (const char *pattern : {"*.BMP", "*.bmp", "*.png", "*.jpg", "*.jpeg"})
        EXPECT_TRUE(filter.contains(QLatin1String(pattern))) << pattern;
    EXPECT_TRUE(filter.startsWith("Bitmap Files"));
}


// Each size limit of a logo file, at its edge and one beyond: a picture of
// `size` pixels, its file padded to `fileBytes` (0: as written).
struct LogoLimitCase
{
    const char *name;
    QSize size;
    // Total length the file is brought to after the picture is written.
    qint64 fileBytes;
    bool loads;
};

void PrintTo(const LogoLimitCase &limit, std::ostream *out)
{
    *out << limit.name;
}

// Runs each limit as a test of its own, so a failure names the limit concerned.
class LogoLimits : public testing::TestWithParam<LogoLimitCase>
{
};

TEST_P(LogoLimits, PicturesBeyondALimitAreRefused)
{
    const LogoLimitCase &limit = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath("logo.png");
    // One bit per pixel keeps even the pictures at the side limit small in memory.
    QImage picture(limit.size, QImage::Format_Mono);
    picture.fill(0);
    ASSERT_TRUE(picture.save(path, "PNG"));
    if (limit.fileBytes > 0) {
        QFile file(path);
        // PNG data ends with its own end marker, so the added bytes do not harm the picture and
        // only the file's size changes.
        ASSERT_TRUE(file.resize(limit.fileBytes));   // trailing bytes after the picture, sparse on disk
    }
    const QImage loaded = LogoPicture::load(path);
    // A refused file comes back as a null image.
    EXPECT_EQ(!loaded.isNull(), limit.loads);
    if (limit.loads) {
        // load keeps the picture's own size; fitting it into the box is a separate step.
        EXPECT_EQ(loaded.size(), limit.size);
    }
}

// The cases are derived from the constants MaxSide and MaxFileBytes, so they move along when a
// limit changes. The pictures for the side limits are one pixel thick, which tests each side
// without a large area, and those for the file limit are only 30 x 10, so the bytes alone decide.
INSTANTIATE_TEST_SUITE_P(
    LogoPicture, LogoLimits,
    testing::Values(LogoLimitCase{"WidestPicture", QSize(LogoPicture::MaxSide, 1), 0, true},
                    LogoLimitCase{"TooWide", QSize(LogoPicture::MaxSide + 1, 1), 0, false},
                    LogoLimitCase{"TallestPicture", QSize(1, LogoPicture::MaxSide), 0, true},
                    LogoLimitCase{"TooTall", QSize(1, LogoPicture::MaxSide + 1), 0, false},
                    LogoLimitCase{"LargestFile", QSize(30, 10), LogoPicture::MaxFileBytes, true},
                    LogoLimitCase{"FileTooLarge", QSize(30, 10), LogoPicture::MaxFileBytes + 1, false}),
    [](const testing::TestParamInfo<LogoLimitCase> &info) { return std::string(info.param.name); });

}
