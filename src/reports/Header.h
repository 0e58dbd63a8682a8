#pragma once

#include "reports/HeaderLimits.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class ReportLayout;
class ReportRun;
class StructureDocument;
class TfrmReport;

// The report header dialog (File > Header Setup): operator and test-site
// lines, logo, instrument identity, test date, comment lines and footer of
// the active document, with the user's defaults. Created once at start and
// kept for the whole run; the light report reads its comment lines, its date
// and its fonts, and every report copies its header through FillReportHeader.
class TfrmHeader : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmHeader(TfrmReport *lightReport, QWidget *parent = nullptr);

    // File > Header Setup: shows the dialog modally for the active document
    // and stores, checks and saves the texts on OK.
    void mmFileHeadSetUpClick();
    // The accept handler of the logo open command; acts only while this
    // dialog is the active window (or when `force` is set, e.g. its own button).
    void FileOpenLOGOBMPAccept(const QString &fileName, bool force = false);
    void btnClrLogoClick();
    void btnLoadDefaultClick();
    void btnSaveDefaultClick();

    void LoadHeaderTexts();
    void LoadDefaultHeaderTexts();
    void SaveHeaderTexts();
    void SaveDefaultHeaderTexts();
    void StoreHeaderInDocument(StructureDocument *document);
    void ShowHeaderInstrument(StructureDocument *document);
    void ShowDocumentHeader(StructureDocument *document);
    // Copies the header into a report before it prints: "Light" into the
    // light report, "PRO" into a PRO page layout `form`. Messages go to the run.
    void FillReportHeader(const QString &kind, StructureDocument *document, ReportLayout *form, ReportRun *run);

    // FormShow: takes the active document and shows its header.
    void FormShow();

    // What the light report reads of the dialog.
    QStringList commentLines() const;
    QString testDateText() const;
    const QImage &logoPicture() const { return m_logoPicture; }

    // Tests: runs the modal part instead of exec() and returns its result.
    static void setModalRunnerForTests(std::function<int(TfrmHeader &)> runner);

    QScrollArea *sbScrollBox;
    QWidget *pnPanel;
    QGroupBox *gbHeader;
    QLabel *lbOperator;
    QLabel *lbTestSite;
    QLineEdit *edtOperator1;
    QLineEdit *edtOperator2;
    QLineEdit *edtOperator3;
    QLineEdit *edtTestSite1;
    QLineEdit *edtTestSite2;
    QLineEdit *edtTestSite3;
    QLabel *imLogo;
    QFrame *bevLogo;
    QPushButton *btnInsLogo;
    QPushButton *btnClrLogo;
    QGroupBox *gbInstrumentsData;
    QLineEdit *edtType;
    QLineEdit *edtCode;
    QLineEdit *edtSerNo;
    QLineEdit *edtProducer;
    QLabel *lbType;
    QLabel *lbModel;
    QLabel *lbSerNo;
    QLabel *lbProducer;
    QGroupBox *gbTestDate;
    QDateEdit *dtpDate;
    QGroupBox *gbComments;
    QPlainTextEdit *memComments;
    QGroupBox *gbFooter;
    QLineEdit *edtFooter;
    QPushButton *btnLoadDefault;
    QPushButton *btnSaveDefault;
    QPushButton *btnOK;
    QPushButton *btnCancel;

    QString SavedComments;
    int SavedCaret = 0;
    bool HeaderChanged = false;
    bool LoadingDefaults = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void connectControls();
    void setCaptions();
    // The dialog at its full size, held within the screen.
    void fitToScreen();
    void memCommentsChange();
    void edtFooterChange();
    void headerBoxChange(QLineEdit *box);
    void restoreComments();
    bool userEdits(QLineEdit *box) const;
    void showLogo();
    // The footer and comment tests on the light report's labels.
    HeaderLimits::LengthCheck checkLengths(const QString &footer);
    QList<QLineEdit *> headerBoxes() const;

    TfrmReport *m_lightReport;
    StructureDocument *m_document = nullptr;   // the document shown, while shown
    QImage m_logoPicture;
    bool m_keyPending = false;
    bool m_restoring = false;
};
