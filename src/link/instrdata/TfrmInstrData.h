#pragma once

#include "link/instrdata/ServiceModes.h"

#include <QDialog>
#include <QStringList>

class InstrumentLink;
struct InstrumentDataFields;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct TInstrumentData;

// The instrument-data dialog: the identity of the connected instrument (or of
// the active document), Receive to read it and Send to set the instrument's
// clock and user text. The service modes, chosen by the command line, also
// write the serial number, the firm text and the calibration date.
class TfrmInstrData : public QDialog
{
    Q_OBJECT
public:
    TfrmInstrData(InstrumentLink &link, const QStringList &arguments, const ServiceSettings &service,
                  QWidget *parent = nullptr);

    const ServiceModes &modes() const { return m_modes; }
    // Shows an identity in the fields; none empties them.
    void showIdentity(const TInstrumentData *data);

    void btnReceiveClick();
    void btnSendClick();
    void btnIncrementClick();

    QFrame *panInstrData;
    QLabel *labInstrument;
    QLabel *labSerialNum;
    QLabel *labFirmData;
    QLabel *labUserData;
    QLineEdit *edtSerialNum;
    QPlainTextEdit *memInstrument;
    QPlainTextEdit *memFirmData;
    QPlainTextEdit *memUserData;
    QPushButton *btnSend;
    QPushButton *btnReceive;
    QPushButton *btnCancel;
    QPushButton *btnIncrement;
    QLineEdit *edtCalDate;
    QLabel *labCalDate;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void FormCreate();
    void edtSerialNumChange();
    // The serial number's caret at its start, nothing selected.
    void caretToStart();
    void setExchangeRunning(bool running, bool sendWasEnabled);
    // False, with a message, when a text to send is longer than the instrument takes.
    bool textsFitInstrument(const InstrumentDataFields &fields) const;

    InstrumentLink &m_link;
    ServiceSettings m_service;
    ServiceModes m_modes;
    bool SerialKeyAccepted = true;
    QString LastSerialText;
    // Set while the dialog is shown and the serial number waits for its focus.
    bool m_serialFocusPending = false;
    // The firm and user texts that every instrument of the family takes; an
    // instrument that sent a longer text takes that length (the limits).
    static constexpr qsizetype CommonTextLength = 37;
    qsizetype FirmTextLimit = CommonTextLength;
    qsizetype UserTextLimit = CommonTextLength;
};
