/*
 * Lets the user read an instrument's identity, edit its texts and send them back. The constructor
 * fixes the service modes and builds the controls, which FormCreate then labels and unlocks by
 * mode. Receive and Send each run an InstrumentDataExchange between two calls of
 * setExchangeRunning; showIdentity moves the host's data into the fields and sets the length
 * limits that textsFitInstrument checks before a send. A key typed in the serial number is judged
 * in eventFilter before the edit sees it and undone in edtSerialNumChange, with SerialKeyAccepted
 * and LastSerialText carrying the verdict and the text to return to.
 */
#include "link/instrdata/TfrmInstrData.h"

#include "common/InstrumentData.h"
#include "common/LangText.h"
#include "common/UserMessages.h"
#include "link/InstrumentLink.h"
#include "link/LinkHost.h"
#include "link/instrdata/InstrumentDataExchange.h"
#include "link/instrdata/InstrumentDataTexts.h"

#include <QApplication>
#include <QDate>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace {

constexpr int SerialNumberLength = 8;
// Length of a memo text as the instrument stores it (line feeds are not sent).
qsizetype storedLength(const QString &memoText)
{
    return memoText.size() - memoText.count(QLatin1Char('\n'));
}

// Stored texts separate their lines by CR; the memo by line feeds.
QString memoText(const QString &stored)
{
    QString text = stored;
    // CR LF pairs go first; turning single CRs first would make two line breaks of each pair, so
    // "A\r\nB" would show an empty line between A and B.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

}

TfrmInstrData::TfrmInstrData(InstrumentLink &link, const QStringList &arguments, const ServiceSettings &service,
                             QWidget *parent)
    : QDialog(parent)
    , m_link(link)
    , m_service(service)
    , m_modes(ServiceModes::of(arguments, service))
{
    setObjectName(QStringLiteral("frmInstrData"));
    buildControls();
    FormCreate();
}

void TfrmInstrData::buildControls()
{
    auto *outer = new QGridLayout(this);
    panInstrData = new QFrame(this);
    panInstrData->setObjectName(QStringLiteral("panInstrData"));
    panInstrData->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(panInstrData);
    auto *grid = new QGridLayout(panInstrData);
    auto named = [](QWidget *w, const char *name) { w->setObjectName(QString::fromLatin1(name)); return w; };
    labInstrument = static_cast<QLabel *>(named(new QLabel(panInstrData), "labInstrument"));
    labSerialNum = static_cast<QLabel *>(named(new QLabel(panInstrData), "labSerialNum"));
    labFirmData = static_cast<QLabel *>(named(new QLabel(panInstrData), "labFirmData"));
    labUserData = static_cast<QLabel *>(named(new QLabel(panInstrData), "labUserData"));
    labCalDate = static_cast<QLabel *>(named(new QLabel(panInstrData), "labCalDate"));
    edtSerialNum = static_cast<QLineEdit *>(named(new QLineEdit(panInstrData), "edtSerialNum"));
    edtCalDate = static_cast<QLineEdit *>(named(new QLineEdit(panInstrData), "edtCalDate"));
    memInstrument = static_cast<QPlainTextEdit *>(named(new QPlainTextEdit(panInstrData), "memInstrument"));
    memFirmData = static_cast<QPlainTextEdit *>(named(new QPlainTextEdit(panInstrData), "memFirmData"));
    memUserData = static_cast<QPlainTextEdit *>(named(new QPlainTextEdit(panInstrData), "memUserData"));
    btnSend = static_cast<QPushButton *>(named(new QPushButton(panInstrData), "btnSend"));
    btnReceive = static_cast<QPushButton *>(named(new QPushButton(panInstrData), "btnReceive"));
    btnCancel = static_cast<QPushButton *>(named(new QPushButton(panInstrData), "btnCancel"));
    btnIncrement = static_cast<QPushButton *>(named(new QPushButton(panInstrData), "btnIncrement"));

    edtSerialNum->setMaxLength(SerialNumberLength);
    // Read-only is the starting state, which FormCreate lifts in calibration-lab mode. The user
    // text stays editable in every mode.
    edtSerialNum->setReadOnly(true);
    edtSerialNum->installEventFilter(this);
    edtCalDate->setReadOnly(true);
    memInstrument->setReadOnly(true);
    memInstrument->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memInstrument->setFixedHeight(memInstrument->fontMetrics().lineSpacing() * 6 + 12);
    memFirmData->setReadOnly(true);
    for (QPlainTextEdit *memo : {memFirmData, memUserData})
        memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 2 + 12);

    grid->addWidget(labInstrument, 0, 0, 1, 3);
    grid->addWidget(memInstrument, 1, 0, 1, 3);
    grid->addWidget(labCalDate, 2, 0);
    grid->addWidget(edtCalDate, 2, 1, 1, 2);
    grid->addWidget(labSerialNum, 3, 0);
    grid->addWidget(edtSerialNum, 3, 1);
    grid->addWidget(btnIncrement, 3, 2);
    grid->addWidget(labFirmData, 4, 0, 1, 3);
    grid->addWidget(memFirmData, 5, 0, 1, 3);
    grid->addWidget(labUserData, 6, 0, 1, 3);
    grid->addWidget(memUserData, 7, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnSend);
    buttons->addWidget(btnReceive);
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 8, 0, 1, 3);
    grid->setColumnMinimumWidth(1, 160);

    connect(btnReceive, &QPushButton::clicked, this, [this] { btnReceiveClick(); });
    connect(btnSend, &QPushButton::clicked, this, [this] { btnSendClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnIncrement, &QPushButton::clicked, this, [this] { btnIncrementClick(); });
    // textEdited fires for the user's edits and not for setText, so the setText calls in the
    // handler, showIdentity and btnIncrementClick don't come back here.
    connect(edtSerialNum, &QLineEdit::textEdited, this, [this] { edtSerialNumChange(); });
}

void TfrmInstrData::FormCreate()
{
    setWindowTitle(LangText(QStringLiteral("frmInstrData_25")));
    labInstrument->setText(LangText(QStringLiteral("labInstrument_25")));
    labSerialNum->setText(LangText(QStringLiteral("labSerialNum_25")));
    btnIncrement->setText(LangText(QStringLiteral("btnIncrement_25")));
    labFirmData->setText(LangText(QStringLiteral("labFirmData_25")));
    labUserData->setText(LangText(QStringLiteral("labUserData_25")));
    labCalDate->setText(LangText(QStringLiteral("labCalDate_25")));
    btnSend->setText(LangText(QStringLiteral("btnSend_8")));
    btnReceive->setText(LangText(QStringLiteral("btnReceive_10")));
    btnCancel->setText(LangText(QStringLiteral("btnCancel_8")));
    memInstrument->setPlainText(EmptyInstrumentMemoText());

    if (m_modes.calibrationLab) {
        edtSerialNum->setReadOnly(false);
        memInstrument->setReadOnly(false);
        memFirmData->setReadOnly(false);
    }
    btnIncrement->setVisible(m_modes.calibrationLab);
    edtCalDate->setVisible(m_modes.calibrationDate);
    labCalDate->setVisible(m_modes.calibrationDate);
    // This date is for display: the fields that btnSendClick collects hold no date, and
    // showIdentity later replaces it with the identity's CalDate.
    if (m_modes.calibrationDate)
        edtCalDate->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    // The size is taken after the visibility is set, since hidden controls take no room in the
    // layout.
    adjustSize();
    setFixedSize(sizeHint());
}

void TfrmInstrData::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    SerialKeyAccepted = true;
    // Set before setFocus, as the FocusIn event that eventFilter waits for may come from that very
    // call.
    m_serialFocusPending = true;
    edtSerialNum->setFocus();
    caretToStart();
    // No value leaves the button as the last showing or exchange left it.
    if (const std::optional<bool> enabled = SendEnabledForModel(m_link.host().checkedModelId()))
        btnSend->setEnabled(*enabled);
}

bool TfrmInstrData::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtSerialNum) {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const QString text = key->text();
            // Keys without text, such as the arrows or Shift, leave the last verdict standing. A
            // refused key isn't swallowed here: the edit still takes it, and edtSerialNumChange
            // puts the old text back.
            if (!text.isEmpty() || key->key() == Qt::Key_Backspace)
                SerialKeyAccepted = IsSerialNumberKey(text.isEmpty() ? QChar() : text.at(0), key->key() == Qt::Key_Backspace);
        } else if (event->type() == QEvent::MouseButtonPress) {
            // An edit made with the mouse, such as a paste from the context menu, has no key to
            // judge, so it counts as accepted; the text before it becomes the one to return to.
            LastSerialText = edtSerialNum->text();
            SerialKeyAccepted = true;
        } else if (event->type() == QEvent::FocusIn && m_serialFocusPending) {
            // A line edit that gets the focus as by Tab, as a dialog shown again
            // gives it, selects its whole text after this event: the caret goes
            // back to the start once it has.
            m_serialFocusPending = false;
            QMetaObject::invokeMethod(this, &TfrmInstrData::caretToStart, Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmInstrData::caretToStart()
{
    edtSerialNum->setCursorPosition(0);
    edtSerialNum->deselect();
}

void TfrmInstrData::edtSerialNumChange()
{
    // With "1234" shown, typing "x" arrives here as a changed text with the flag false, and "1234"
    // is set again. setText leaves the caret at the end, so its position after the edit is saved
    // and restored.
    if (!SerialKeyAccepted) {
        const int caret = edtSerialNum->cursorPosition();
        edtSerialNum->setText(LastSerialText);
        edtSerialNum->setCursorPosition(caret);
    }
    // The text now shown is the one the next refused key returns to, and the verdict is used up.
    LastSerialText = edtSerialNum->text();
    SerialKeyAccepted = true;
}

void TfrmInstrData::btnIncrementClick()
{
    edtSerialNum->setText(IncrementedSerialNumber(edtSerialNum->text()));
    // setText doesn't reach edtSerialNumChange, so the text to return to is renewed here;
    // otherwise a refused key would bring back the number before the increment.
    LastSerialText = edtSerialNum->text();
}

void TfrmInstrData::showIdentity(const TInstrumentData *data)
{
    const TInstrumentData empty;
    const TInstrumentData &shown = data ? *data : empty;
    memInstrument->setPlainText(data ? InstrumentMemoText(shown) : EmptyInstrumentMemoText());
    edtSerialNum->setText(shown.SerialNumber);
    caretToStart();
    LastSerialText = edtSerialNum->text();
    memFirmData->setPlainText(memoText(shown.FirmData));
    memUserData->setPlainText(memoText(shown.UserData));
    // An instrument takes at least the texts it sent.
    FirmTextLimit = qMax(CommonTextLength, storedLength(memFirmData->toPlainText()));
    // Taken from the memo's own text, the way textsFitInstrument measures it later: 50 received
    // characters raise the limit to 50, while 20 or an empty identity leave it at 37.
    UserTextLimit = qMax(CommonTextLength, storedLength(memUserData->toPlainText()));
    edtCalDate->setText(shown.CalDate);
}

void TfrmInstrData::setExchangeRunning(bool running, bool sendWasEnabled)
{
    btnReceive->setEnabled(!running);
    btnCancel->setEnabled(!running);
    // Send returns to the state it had before the exchange, so a button that showEvent disabled
    // for the model isn't enabled by a Receive.
    btnSend->setEnabled(running ? false : sendWasEnabled);
    if (!running)
        QApplication::processEvents();
}

void TfrmInstrData::btnReceiveClick()
{
    const bool sendEnabled = btnSend->isEnabled();
    setExchangeRunning(true, sendEnabled);
    const auto end = qScopeGuard([&] { setExchangeRunning(false, sendEnabled); });
    // The old identity goes first: if the read fails, the fields stay empty instead of showing
    // data from an earlier read.
    showIdentity(nullptr);
    if (InstrumentDataExchange(m_link).receive())
        showIdentity(&m_link.host().instrumentData());
}

void TfrmInstrData::btnSendClick()
{
    const bool sendEnabled = btnSend->isEnabled();
    setExchangeRunning(true, sendEnabled);
    const auto end = qScopeGuard([&] { setExchangeRunning(false, sendEnabled); });
    // The fields are copied once, so the texts checked are the texts sent.
    const InstrumentDataFields fields{edtSerialNum->text(), memFirmData->toPlainText(), memUserData->toPlainText()};
    if (!textsFitInstrument(fields))
        return;
    InstrumentDataExchange(m_link).send(fields, m_modes, m_service.serialGuard);
}

bool TfrmInstrData::textsFitInstrument(const InstrumentDataFields &fields) const
{
    // The firm text is written in calibration-lab mode only; the user text always.
    qsizetype limit = -1;
    // The firm text is tested first, so with both too long the message names its limit. A text of
    // exactly 37 characters passes a limit of 37; one of 38 doesn't.
    if (m_modes.calibrationLab && storedLength(fields.firmData) > FirmTextLimit)
        limit = FirmTextLimit;
    else if (storedLength(fields.userData) > UserTextLimit)
        limit = UserTextLimit;
    if (limit < 0)
        return true;
    UserMessages::information(LangText(QStringLiteral("msgTextTooLong_25")).arg(limit));
    return false;
}
