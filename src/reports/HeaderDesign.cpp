// The design of the report header dialog: its controls, their captions and
// the sizes that let every box show its text and the whole dialog fit the
// screen without scrolling where the screen is tall enough.
#include "reports/Header.h"

#include "common/LangText.h"
#include "common/Rounding.h"
#include "reports/LogoPicture.h"
#include "reports/WheelNeedsFocus.h"
#include "reports/engine/ReportUnits.h"

#include <QApplication>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A scroll area that asks for room for its whole content; it scrolls only
// when the dialog is held below that by the screen.
class ContentScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    // Replaces QScrollArea's own hint, which Qt caps at a few dozen text heights, so that
    // fitToScreen starts from the size of the whole content.
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        // With no widget set, QSize() is (-1, -1); with no frame to add, the hint then stays
        // invalid, which layouts take as no preference.
        const QSize content = widget() ? widget()->sizeHint() : QSize();
        return content + QSize(frame, frame);
    }
};

QString groupCaption(const char *key)
{
    return QStringLiteral("  ") + LangText(QLatin1String(key)) + QStringLiteral("  ");
}

// The width a line edit needs to show `characters` average characters. The
// header boxes set the dialog's width; the instrument boxes share it.
int lineEditWidth(const QLineEdit *box, int characters)
{
    // Measures the font the box has now, so the font must be set before this is called. With an
    // average character of 8 pixels, 36 characters and no margins, the content is 288 + 4 + 1 =
    // 293 pixels, and the style then adds its own frame.
    const QFontMetrics metrics(box->font());
    const int textWidth = metrics.averageCharWidth() * characters;
    const QMargins margins = box->textMargins() + box->contentsMargins();
    // The edit's own inner margin (2 pixels a side) and a caret's width.
    const int content = textWidth + margins.left() + margins.right() + 2 * 2 + 1;
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(content, metrics.height()), box).width();
}

// `maxLength` is both the typing limit and the width in characters, so a full line of average
// characters shows without scrolling. The order matters: lineEditWidth reads the box's font, and
// setting the font later would leave a minimum width measured for another one.
QLineEdit *headerBox(QWidget *parent, int points, int maxLength)
{
    auto *box = new QLineEdit(parent);
    box->setFont(ReportUnits::font(QStringLiteral("MS Sans Serif"), points, true));
    box->setMaxLength(maxLength);
    box->setMinimumWidth(lineEditWidth(box, maxLength));
    return box;
}

// Read-only rather than disabled, so the text can still be selected and copied.
QLineEdit *readOnlyBox(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setReadOnly(true);
    return box;
}

}

// Creates the widgets and assigns the public pointers, so it has to run before setCaptions and
// fitToScreen, which use them unchecked. Ownership follows the Qt parents; nothing here is deleted
// by hand.
void TfrmHeader::createControls()
{
    using HeaderLimits::FirstLineLength;
    using HeaderLimits::OtherLineLength;
    setModal(true);
    sbScrollBox = new ContentScrollArea(this);
    // Lets the panel grow with the dialog. Without it the panel would keep its own size, and the
    // comment box could not take up extra height.
    sbScrollBox->setWidgetResizable(true);
    sbScrollBox->setFrameShape(QFrame::NoFrame);
    // Created without a parent; sbScrollBox takes ownership in setWidget below.
    pnPanel = new QWidget;
    auto *panelLayout = new QVBoxLayout(pnPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    // Operator lines, test-site lines and the logo with its buttons side by side.
    gbHeader = new QGroupBox(pnPanel);
    auto *headerLayout = new QGridLayout(gbHeader);
    lbOperator = new QLabel(gbHeader);
    lbTestSite = new QLabel(gbHeader);
    edtOperator1 = headerBox(gbHeader, 12, FirstLineLength);
    edtOperator2 = headerBox(gbHeader, 10, OtherLineLength);
    edtOperator3 = headerBox(gbHeader, 10, OtherLineLength);
    edtTestSite1 = headerBox(gbHeader, 12, FirstLineLength);
    edtTestSite2 = headerBox(gbHeader, 10, OtherLineLength);
    edtTestSite3 = headerBox(gbHeader, 10, OtherLineLength);
    headerLayout->addWidget(lbOperator, 0, 0);
    headerLayout->addWidget(lbTestSite, 0, 1);
    const QList<QLineEdit *> left = {edtOperator1, edtOperator2, edtOperator3};
    const QList<QLineEdit *> right = {edtTestSite1, edtTestSite2, edtTestSite3};
    // Row 0 holds the two labels, so line i goes to row i + 1, operator on the left and test site
    // on the right.
    for (int i = 0; i < 3; ++i) {
        headerLayout->addWidget(left[i], i + 1, 0);
        headerLayout->addWidget(right[i], i + 1, 1);
    }
    bevLogo = new QFrame(gbHeader);
    bevLogo->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *logoLayout = new QVBoxLayout(bevLogo);
    logoLayout->setContentsMargins(2, 2, 2, 2);
    imLogo = new QLabel(bevLogo);
    // A fixed size keeps the layout still whatever picture is shown, and equals the box that
    // LogoPicture::fitted scales to by default.
    imLogo->setFixedSize(LogoPicture::BoxWidth, LogoPicture::BoxHeight);
    imLogo->setAlignment(Qt::AlignCenter);
    logoLayout->addWidget(imLogo);
    btnInsLogo = new QPushButton(gbHeader);
    btnClrLogo = new QPushButton(gbHeader);
    auto *logoButtons = new QHBoxLayout;
    logoButtons->addWidget(btnInsLogo);
    logoButtons->addWidget(btnClrLogo);
    // The logo spans rows 0 to 2 of the third column, which leaves row 3, beside the third text
    // lines, for its buttons.
    headerLayout->addWidget(bevLogo, 0, 2, 3, 1, Qt::AlignCenter);
    headerLayout->addLayout(logoButtons, 3, 2);
    panelLayout->addWidget(gbHeader);

    // The instrument's identity and the test date on one row.
    gbInstrumentsData = new QGroupBox(pnPanel);
    auto *instrumentLayout = new QGridLayout(gbInstrumentsData);
    lbType = new QLabel(gbInstrumentsData);
    lbModel = new QLabel(gbInstrumentsData);
    lbSerNo = new QLabel(gbInstrumentsData);
    lbProducer = new QLabel(gbInstrumentsData);
    edtType = readOnlyBox(gbInstrumentsData);
    edtCode = readOnlyBox(gbInstrumentsData);
    edtSerNo = readOnlyBox(gbInstrumentsData);
    edtProducer = readOnlyBox(gbInstrumentsData);
    instrumentLayout->addWidget(lbType, 0, 0);
    instrumentLayout->addWidget(edtType, 0, 1);
    instrumentLayout->addWidget(lbModel, 0, 2);
    instrumentLayout->addWidget(edtCode, 0, 3);
    instrumentLayout->addWidget(lbSerNo, 1, 0);
    instrumentLayout->addWidget(edtSerNo, 1, 1);
    instrumentLayout->addWidget(lbProducer, 1, 2);
    instrumentLayout->addWidget(edtProducer, 1, 3);

    gbTestDate = new QGroupBox(pnPanel);
    dtpDate = new QDateEdit(gbTestDate);
    dtpDate->setCalendarPopup(true);
    WheelNeedsFocus::guard(dtpDate);
    auto *dateLayout = new QVBoxLayout(gbTestDate);
    dateLayout->addWidget(dtpDate);
    dateLayout->addStretch();
    auto *identityRow = new QHBoxLayout;
    // The stretch gives spare width to the instrument group; the date group keeps to what it
    // needs.
    identityRow->addWidget(gbInstrumentsData, 1);
    identityRow->addWidget(gbTestDate);
    panelLayout->addLayout(identityRow);

    gbComments = new QGroupBox(pnPanel);
    memComments = new QPlainTextEdit(gbComments);
    // Without wrapping, a line on screen is a line of the text, the same unit that
    // HeaderLimits::commentLineCount counts.
    memComments->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Events for the comment box now pass through TfrmHeader::eventFilter before the box sees
    // them.
    memComments->installEventFilter(this);
    (new QVBoxLayout(gbComments))->addWidget(memComments);
    // The only stretch in the panel: spare height goes to the comments.
    panelLayout->addWidget(gbComments, 1);

    gbFooter = new QGroupBox(pnPanel);
    edtFooter = new QLineEdit(gbFooter);
    (new QVBoxLayout(gbFooter))->addWidget(edtFooter);
    panelLayout->addWidget(gbFooter);
    // Qt wants the panel's layout in place before this call, or the panel might not show.
    sbScrollBox->setWidget(pnPanel);

    // The buttons are children of the dialog, not of the panel, so they stay in view while the
    // content scrolls.
    btnLoadDefault = new QPushButton(this);
    btnSaveDefault = new QPushButton(this);
    btnOK = new QPushButton(this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnLoadDefault);
    buttons->addWidget(btnSaveDefault);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(sbScrollBox, 1);
    layout->addLayout(buttons);
}

// Needs the controls from createControls. Captions change the size hints, so fitToScreen gives a
// right size only when it runs after this.
void TfrmHeader::setCaptions()
{
    setWindowTitle(LangText("frmHeader_30") + QStringLiteral("  "));
    gbHeader->setTitle(groupCaption("gbHeader_30"));
    gbComments->setTitle(groupCaption("gbComments_30"));
    gbFooter->setTitle(groupCaption("gbFooter_30"));
    gbInstrumentsData->setTitle(groupCaption("qrlInstrumentsData_30"));
    gbTestDate->setTitle(groupCaption("qrlTestDate_30"));
    btnLoadDefault->setText(LangText("btnLoadDefault_15"));
    btnSaveDefault->setText(LangText("btnSaveDefault_15"));
    btnInsLogo->setText(LangText("btnInsertLogo_15"));
    btnClrLogo->setText(LangText("btnClearLogo_15"));
    lbOperator->setText(LangText("qrlOperator_30"));
    lbTestSite->setText(LangText("qrlTestSite_30"));
    lbType->setText(LangText("qrlType_8"));
    lbModel->setText(LangText("qrlModel_8"));
    lbSerNo->setText(LangText("qrlSerNo_12"));
    lbProducer->setText(LangText("qrlProducer_12"));
    btnOK->setText(LangText("btnOK_8"));
    btnCancel->setText(LangText("btnCancel_8"));
    // A tooltip on a group also appears over children that have none of their own, because Qt
    // passes the unhandled event up to the parent.
    gbHeader->setToolTip(LangText("HeaderHint_70"));
    gbComments->setToolTip(LangText("CommentsHint_70"));
    gbFooter->setToolTip(LangText("FooterHint_70"));
}

// Starts from the full size hint and cuts it down only where the screen demands it; if no screen
// is known, the hint is used unchanged.
void TfrmHeader::fitToScreen()
{
    QSize size = sizeHint();
    const QScreen *screen = this->screen() ? this->screen() : QApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        // An available height of 1040 gives 956.8, so 957. The rest is left for the window frame,
        // which resize() does not count.
        const int limit = int(RoundHalfEven(0.92 * available.height()));
        if (size.height() > limit) {
            // The content scrolls: make room for the scroll bar beside it.
            size.setHeight(limit);
            size.rwidth() += sbScrollBox->verticalScrollBar()->sizeHint().width();
        }
        // Comes after the scroll bar's width is added, so the sum too stays within the screen.
        size.setWidth(std::min(size.width(), available.width()));
    }
    resize(size);
}
