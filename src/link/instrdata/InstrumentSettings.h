#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

class InstrumentLink;

// The five writes of the instrument's own settings (text family). Each expects
// the port open and the instrument in remote mode, and returns true when the
// instrument accepted it; "SER" with an error code shows "Error: #" and the code.
class InstrumentSettings
{
public:
    using Clock = std::function<QDateTime()>;

    explicit InstrumentSettings(InstrumentLink &link, Clock now = &QDateTime::currentDateTime);

    // "MDT" and the six hexadecimal lines of the current local time.
    bool SetInstrumentClock();
    // "MCD" and the six lines of the moment of sending.
    bool WriteCalibrationDate();
    // "MWN", the sum of the text's codes combined with the guard, the text, byte 0.
    bool WriteSerialNumber(const QString &serial, quint16 guard);
    // "MWU" / "MWF", the sum, the text with its lines separated by CR, byte 0.
    bool WriteUserData(const QString &text);
    bool WriteFirmData(const QString &text);

    // The bytes of a text write: command, CR, check value (low, high), text, 0.
    static QByteArray TextWrite(const char *command, const QByteArray &text, quint16 xorWith = 0);
    // The text as sent: windows-1252, line feeds removed (memo lines end in CR).
    static QByteArray WireText(const QString &text);

private:
    bool writeDateTime(const char *command);
    bool readReply();

    InstrumentLink &m_link;
    Clock m_now;
};
