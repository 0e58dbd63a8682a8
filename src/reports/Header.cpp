/*
 * Edits the header texts, comments and logo of printed reports and copies them into report forms.
 * mmFileHeadSetUpClick() runs one session: FormShow() fills the boxes from the active document,
 * the dialog runs modally, and on acceptance the texts go to the document, are checked for width
 * and then saved as the confirmed copy. FillReportHeader() later puts the document's texts on a
 * report. The change handlers hold comments and footer to their limits while typing; flags such as
 * LoadingDefaults and m_restoring tell them whether a change comes from the user or from the code.
 */
#include "reports/Header.h"

#include "common/CrSeparatedLines.h"
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/StructureDocument.h"
#include "reports/HeaderTextStore.h"
#include "reports/LogoPicture.h"
#include "reports/Report.h"
#include "reports/ReportHost.h"
#include "reports/engine/ReportImage.h"
#include "reports/engine/ReportLabel.h"
#include "reports/engine/ReportMemo.h"
#include "reports/engine/ReportRun.h"
#include "reports/engine/ReportUnits.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Holds the test replacement for exec(). It stays empty, and exec() is used, until
// setModalRunnerForTests() fills it.
std::function<int(TfrmHeader &)> &modalRunner()
{
    static std::function<int(TfrmHeader &)> runner;
    return runner;
}

}

TfrmHeader::TfrmHeader(TfrmReport *lightReport, QWidget *parent) : QDialog(parent), m_lightReport(lightReport)
{
    if (m_lightReport)
        m_lightReport->setHeaderDialog(this);
    ReportUnits::installFontSubstitutes();
    // The controls must exist before connectControls() and the calls after it use their pointers.
    createControls();
    connectControls();
    dtpDate->setDate(QDate::currentDate());
    setCaptions();
    const QString logo = ReportHostInstance().logoFileName();
    // When the file is gone m_logoPicture stays empty and showLogo() clears the preview, but the
    // host keeps the file name.
    if (!logo.isEmpty() && QFile::exists(logo))
        m_logoPicture = LogoPicture::load(logo);
    showLogo();
    fitToScreen();
}

void TfrmHeader::setModalRunnerForTests(std::function<int(TfrmHeader &)> runner)
{
    modalRunner() = std::move(runner);
}

void TfrmHeader::connectControls()
{
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnLoadDefault, &QPushButton::clicked, this, &TfrmHeader::btnLoadDefaultClick);
    connect(btnSaveDefault, &QPushButton::clicked, this, &TfrmHeader::btnSaveDefaultClick);
    connect(btnClrLogo, &QPushButton::clicked, this, &TfrmHeader::btnClrLogoClick);
    connect(btnInsLogo, &QPushButton::clicked, this, [this] {
        const QString file = ReportHostInstance().chooseLogoFile(this);
        if (!file.isEmpty())
            FileOpenLOGOBMPAccept(file, true);
    });
    connect(memComments, &QPlainTextEdit::textChanged, this, &TfrmHeader::memCommentsChange);
    connect(edtFooter, &QLineEdit::textChanged, this, &TfrmHeader::edtFooterChange);
    // The footer is left out of this loop because its own handler also checks the width.
    for (QLineEdit *box : {edtOperator1, edtOperator2, edtOperator3, edtTestSite1, edtTestSite2, edtTestSite3})
        connect(box, &QLineEdit::textChanged, this, [this, box] { headerBoxChange(box); });
}

QList<QLineEdit *> TfrmHeader::headerBoxes() const
{
    // The order is a contract: textsOf() and showTexts() pair box i with
    // HeaderTextStore::field(texts, i), so a box moved here would exchange its text with another
    // field.
    return {edtOperator1, edtOperator2, edtOperator3, edtTestSite1, edtTestSite2, edtTestSite3, edtFooter};
}

// ---- texts ---------------------------------------------------------------

namespace {

TOperatorData textsOf(const QList<QLineEdit *> &boxes)
{
    TOperatorData texts;
    for (int i = 0; i < HeaderTextStore::FieldCount; ++i)
        HeaderTextStore::field(texts, i) = boxes[i]->text();
    return texts;
}

void showTexts(const QList<QLineEdit *> &boxes, TOperatorData texts)
{
    for (int i = 0; i < HeaderTextStore::FieldCount; ++i)
        boxes[i]->setText(HeaderTextStore::field(texts, i));
}

bool sameHeaderTexts(TOperatorData a, TOperatorData b)
{
    for (int i = 0; i < HeaderTextStore::FieldCount; ++i)
        if (HeaderTextStore::field(a, i) != HeaderTextStore::field(b, i))
            return false;
    return true;
}

}

void TfrmHeader::LoadHeaderTexts()
{
    // The present box texts go in as the starting value, and the boxes are rewritten only when
    // load() reports success.
    TOperatorData texts = textsOf(headerBoxes());
    if (HeaderTextStore::load(texts, HeaderTextStore::Copy::Confirmed))
        showTexts(headerBoxes(), texts);
}

void TfrmHeader::LoadDefaultHeaderTexts()
{
    TOperatorData texts = textsOf(headerBoxes());
    if (!HeaderTextStore::load(texts, HeaderTextStore::Copy::Defaults))
        return;
    showTexts(headerBoxes(), texts);
    // Loading the defaults also empties the comments; a failed load has returned above and leaves
    // them alone.
    memComments->clear();
}

void TfrmHeader::SaveHeaderTexts()
{
    HeaderTextStore::save(textsOf(headerBoxes()), HeaderTextStore::Copy::Confirmed);
}

void TfrmHeader::SaveDefaultHeaderTexts()
{
    HeaderTextStore::save(textsOf(headerBoxes()), HeaderTextStore::Copy::Defaults);
}

void TfrmHeader::btnLoadDefaultClick()
{
    // Makes userEdits() accept changes in boxes without the focus, so loaded defaults count as
    // edits made by the user. It must be reset afterwards, or later fills by the code would count
    // too.
    LoadingDefaults = true;
    LoadDefaultHeaderTexts();
    LoadingDefaults = false;
}

void TfrmHeader::btnSaveDefaultClick()
{
    SaveDefaultHeaderTexts();
}

void TfrmHeader::StoreHeaderInDocument(StructureDocument *document)
{
    if (!document)
        return;
    const QStringList comments = commentLines();
    // Replaces the whole structure, including Comments, which textsOf() does not fill; the
    // comments therefore have to be assigned after it.
    document->OperatorData = textsOf(headerBoxes());
    document->OperatorData.Comments = comments;
}

void TfrmHeader::ShowHeaderInstrument(StructureDocument *document)
{
    const TInstrumentData none;
    // Without a document the empty structure is shown, which blanks the instrument boxes.
    const TInstrumentData &data = document ? document->InstrumentData : none;
    edtType->setText(data.InstrName);
    edtCode->setText(data.Model);
    edtSerNo->setText(data.SerialNumber);
    edtProducer->setText(LinesOnOneLine(data.FirmData));
}

void TfrmHeader::ShowDocumentHeader(StructureDocument *document)
{
    if (!document) {
        // With no document the last confirmed texts are shown, and the comments box keeps what it
        // holds.
        LoadHeaderTexts();
        return;
    }
    showTexts(headerBoxes(), document->OperatorData);
    memComments->setPlainText(document->OperatorData.Comments.join(QLatin1Char('\n')));
}

QStringList TfrmHeader::commentLines() const
{
    const QString text = memComments->toPlainText();
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line break ends the last line and does not start another: "a\nb\n" splits into "a",
    // "b" and "", and the empty one is dropped. Only one is removed, so "a\n\n" still gives "a"
    // and a blank line.
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines;
}

QString TfrmHeader::testDateText() const
{
    return QLocale().toString(dtpDate->date(), QLocale::ShortFormat);
}

// ---- showing and confirming -------------------------------------------------

void TfrmHeader::FormShow()
{
    m_document = ReportHostInstance().activeDocument();
    // Both flags are cleared before the boxes are filled, because each setText() that changes a
    // box runs its change handler, and a leftover LoadingDefaults would make that an edit.
    HeaderChanged = false;
    LoadingDefaults = false;
    ShowHeaderInstrument(m_document);
    ShowDocumentHeader(m_document);
    if (m_lightReport) {
        const int limit = HeaderLimits::widthLimit(m_lightReport->qrReport.bandWidth(), HeaderLimits::OnConfirm);
        memComments->setMaximumWidth(limit);
    }
    fitToScreen();
    // Taken after the fill, so that restoreComments() has this session's text to go back to.
    SavedComments = memComments->toPlainText();
    SavedCaret = 0;
    QTextCursor cursor = memComments->textCursor();
    cursor.setPosition(0);
    memComments->setTextCursor(cursor);
}

void TfrmHeader::mmFileHeadSetUpClick()
{
    FormShow();
    StructureDocument *document = m_document;
    const int result = modalRunner() ? modalRunner()(*this) : exec();
    if (result != QDialog::Accepted) {
        // Cancelling puts the boxes back to the document's texts, or to the confirmed ones without
        // a document.
        ShowDocumentHeader(document);
        m_document = nullptr;
        return;
    }
    // A copy, not a reference, since the next call overwrites the document's texts.
    const TOperatorData before = document ? document->OperatorData : TOperatorData();
    StoreHeaderInDocument(document);
    // Changed texts must not be lost on close, whatever the checks below say.
    if (document && !sameHeaderTexts(before, document->OperatorData))
        document->Modified = true;
    const HeaderLimits::LengthCheck check = checkLengths(edtFooter->text());
    // Texts that are too long stay in the document, but this return skips saving them as the
    // confirmed copy.
    if (!check.messageKey().isEmpty()) {
        UserMessages::information(LangText(check.messageKey()));
        m_document = nullptr;
        return;
    }
    SaveHeaderTexts();
    if (m_lightReport && memComments->toPlainText().isEmpty())
        m_lightReport->dbSummaryBand->Enabled = false;
    // HeaderChanged also catches edits that end where they began: typing a letter and deleting it
    // leaves equal texts, yet the document still counts as modified.
    if (HeaderChanged && document)
        document->Modified = true;
    m_document = nullptr;
}

HeaderLimits::LengthCheck TfrmHeader::checkLengths(const QString &footer)
{
    // Besides checking, this writes footer and comments into the light report, so a call changes
    // what will be printed. Without a report there is no width to measure against and the result
    // reports nothing.
    HeaderLimits::LengthCheck check;
    if (!m_lightReport)
        return check;
    TfrmReport &report = *m_lightReport;
    const int width = report.qrReport.bandWidth();
    report.qrlFooter->setCaption(footer);
    if (!HeaderLimits::fits(report.qrlFooter->Font, report.qrlFooter->Caption(), width, HeaderLimits::OnConfirm)) {
        // A footer that is too wide is left out of the print, not cut.
        report.qrlFooter->setCaption(QString());
        check.footerTooLong = true;
    }
    // Each line is measured in the caption's font; the caption keeps its own text.
    const QStringList lines = commentLines();
    for (const QString &line : lines) {
        if (!HeaderLimits::fits(report.qrlComment->Font, line, width, HeaderLimits::OnConfirm)) {
            check.commentTooLong = true;
            break;
        }
        report.qrmComment->Lines = lines;
        report.qrlComment->setCaption(LangText("Comment_15"));
    }
    return check;
}

// ---- the reports' header -------------------------------------------------------

void TfrmHeader::FillReportHeader(const QString &kind, StructureDocument *document, ReportLayout *form,
                                  ReportRun *run)
{
    const TOperatorData none;
    const TOperatorData &texts = document ? document->OperatorData : none;
    // "PRO" finds its elements by name in the given form; other kinds use the light report and
    // ignore form.
    if (kind == QLatin1String("PRO")) {
        if (!form)
            return;
        // Holds pointers into texts, which outlives the list.
        const QList<QPair<const char *, const QString *>> captions = {
            {"qrlOperator1", &texts.Operator1}, {"qrlOperator2", &texts.Operator2},
            {"qrlOperator3", &texts.Operator3}, {"qrlTestSite1", &texts.TestSite1},
            {"qrlTestSite2", &texts.TestSite2}, {"qrlTestSite3", &texts.TestSite3},
        };
        for (ReportElement *element : form->allElements()) {
            for (const auto &[name, text] : captions)
                if (element->Name == QLatin1String(name))
                    if (auto *label = dynamic_cast<ReportLabel *>(element))
                        label->setCaption(*text);
            auto *logo = dynamic_cast<ReportImage *>(element);
            if (!logo || logo->Name != QLatin1String("imQRLogo"))
                continue;
            // Starts from the full box without a picture, because an earlier fill of the same form
            // may have shrunk the element or left its logo there.
            logo->Width = LogoPicture::BoxWidth;
            logo->Height = LogoPicture::BoxHeight;
            logo->Picture = QImage();
            if (ReportHostInstance().logoFileName().isEmpty())
                continue;   // a cleared logo prints nothing
            const QSize size = LogoPicture::fitted(m_logoPicture.size());
            // A logo is named but there is no picture to draw: the run gets a message and the box
            // stays blank.
            if (size.isEmpty()) {
                if (run)
                    run->addMessage(LangText("msgLogoNotLoaded_35"));
                continue;
            }
            logo->Width = size.width();
            logo->Height = size.height();
            logo->Picture = m_logoPicture;
        }
        return;
    }

    if (!m_lightReport)
        return;
    TfrmReport &report = *m_lightReport;
    // Switched on first, because an earlier fill or a confirmed dialog without comments may have
    // switched it off.
    report.dbSummaryBand->Enabled = true;
    const TInstrumentData noInstrument;
    const TInstrumentData &instrument = document ? document->InstrumentData : noInstrument;
    report.qrlOperator1->setCaption(texts.Operator1);
    report.qrlOperator2->setCaption(texts.Operator2);
    report.qrlTestSite1->setCaption(texts.TestSite1);
    report.qrlTestSite2->setCaption(texts.TestSite2);
    report.qrlType1->setCaption(instrument.InstrName);
    report.qrlCode1->setCaption(instrument.Model);
    report.qrlSerNo1->setCaption(instrument.SerialNumber);
    report.qrlProducer1->setCaption(instrument.FirmData);
    report.qrlTestDate1->setCaption(testDateText());
    // The footer comes from the document, while the comments checked here and tested below are
    // read from this dialog's box. A text that is too long adds a message to the run and does not
    // stop the fill.
    const HeaderLimits::LengthCheck check = checkLengths(texts.Footer);
    if (!check.messageKey().isEmpty() && run)
        run->addMessage(LangText(check.messageKey()));
    if (memComments->toPlainText().isEmpty())
        report.dbSummaryBand->Enabled = false;
}

// ---- edit limits -----------------------------------------------------------------

bool TfrmHeader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != memComments || event->type() != QEvent::KeyPress || m_restoring)
        return QDialog::eventFilter(watched, event);
    // Saved before the key acts, as the state to return to if the result is too wide.
    SavedComments = memComments->toPlainText();
    SavedCaret = memComments->textCursor().position();
    // Keeps memCommentsChange() from replacing that saved state while the key is handled. The call
    // below goes through QObject because event() is protected in QPlainTextEdit; a direct call
    // also bypasses event filters, so it does not come back here.
    m_keyPending = true;
    // Let the key take effect, then hold every line to the typing limit.
    static_cast<QObject *>(memComments)->event(event);
    m_keyPending = false;
    if (m_lightReport) {
        const int width = m_lightReport->qrReport.bandWidth();
        const QFont &font = m_lightReport->qrlComment->Font;
        // All lines are measured, not just the one with the caret, since a Backspace can join two
        // short lines into one that is too wide.
        for (const QString &line : memComments->toPlainText().split(QLatin1Char('\n')))
            if (!HeaderLimits::fits(font, line, width, HeaderLimits::CommentWhileTyping)) {
                restoreComments();
                break;
            }
    }
    // The key has already been delivered; passing it on would apply it twice.
    return true;
}

void TfrmHeader::memCommentsChange()
{
    if (m_restoring)
        return;
    // Limits the number of lines for keys and pastes alike. Width is not tested here, so a wide
    // paste is found later by checkLengths().
    if (HeaderLimits::commentLineCount(memComments->toPlainText()) > HeaderLimits::MaxCommentLines) {
        restoreComments();
        return;
    }
    // A change without a key (a paste) becomes the text to go back to.
    if (!m_keyPending) {
        SavedComments = memComments->toPlainText();
        SavedCaret = memComments->textCursor().position();
    }
}

void TfrmHeader::restoreComments()
{
    // setPlainText() fires textChanged; the flag stops memCommentsChange() from acting on the
    // restored text.
    m_restoring = true;
    memComments->setPlainText(SavedComments);
    QTextCursor cursor = memComments->textCursor();
    // A position beyond the end would be refused by QTextCursor, so it is capped at the text's
    // length.
    cursor.setPosition(std::min<int>(SavedCaret, int(SavedComments.size())));
    memComments->setTextCursor(cursor);
    m_restoring = false;
    QApplication::beep();
}

bool TfrmHeader::userEdits(QLineEdit *box) const
{
    // Text set by the code normally reaches a box without the focus and is not an edit; loading
    // defaults is the exception. With no document open nothing counts.
    return ReportHostInstance().documentCount() > 0 && (box->hasFocus() || LoadingDefaults);
}

void TfrmHeader::edtFooterChange()
{
    // Marks the document at once, whereas the other boxes only set HeaderChanged, which is acted
    // on when the dialog is accepted.
    if (userEdits(edtFooter))
        if (StructureDocument *document = ReportHostInstance().activeDocument())
            document->Modified = true;
    if (!m_lightReport)
        return;
    const QString text = edtFooter->text();
    m_lightReport->qrlFooter->setCaption(text);
    if (!HeaderLimits::fits(m_lightReport->qrlFooter->Font, m_lightReport->qrlFooter->Caption(),
                            m_lightReport->qrReport.bandWidth(), HeaderLimits::FooterWhileTyping)) {
        // setText() runs this handler again, so one character goes per nested call until the
        // footer fits: if a paste is three characters too long, three calls each drop one.
        edtFooter->setText(text.chopped(1));
        edtFooter->setCursorPosition(int(edtFooter->text().size()));
        QApplication::beep();
    }
}

void TfrmHeader::headerBoxChange(QLineEdit *box)
{
    if (userEdits(box))
        HeaderChanged = true;
}

// ---- logo ---------------------------------------------------------------------------

void TfrmHeader::FileOpenLOGOBMPAccept(const QString &fileName, bool force)
{
    // Without force the file is taken only while this dialog is the active window; the insert
    // button passes true.
    if (!force && ReportHostInstance().activeWindow() != this)
        return;
    m_logoPicture = LogoPicture::load(fileName);
    showLogo();
    // The name is stored even if no picture was loaded; FillReportHeader() then adds its message
    // to the run.
    ReportHostInstance().setLogoFileName(fileName);
    HeaderTextStore::setLogoImage(fileName);
}

void TfrmHeader::btnClrLogoClick()
{
    m_logoPicture = QImage();
    showLogo();
    // Clearing the name matters as much as clearing the picture: with a name but no picture,
    // FillReportHeader() would report a logo that could not be loaded.
    ReportHostInstance().setLogoFileName(QString());
    HeaderTextStore::setLogoImage(QString());
}

void TfrmHeader::showLogo()
{
    const QSize size = LogoPicture::fitted(m_logoPicture.size());
    if (size.isEmpty()) {
        imLogo->clear();
        return;
    }
    // Only the preview is scaled; m_logoPicture keeps its full resolution for the reports. The
    // aspect ratio is ignored because size is already the final one.
    imLogo->setPixmap(QPixmap::fromImage(m_logoPicture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}
