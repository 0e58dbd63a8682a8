/*
 * Sends the setting commands as bytes and waits for the instrument's verdict on each. The public
 * writes build a message with writeDateTime or TextWrite, hand it to the link, let the host
 * process its messages and end in readReply, whose result they return. Between calls they keep
 * nothing but the link and the clock function.
 */
#include "link/instrdata/InstrumentSettings.h"

#include "common/CrSeparatedLines.h"
#include "common/ValueText.h"
#include "link/InstrumentLink.h"
#include "link/LinkHost.h"
#include "link/LinkTiming.h"
#include "link/StatusLine.h"
#include "platform/CodePage.h"

namespace {

constexpr int SlowModelPauseMs = 500;

bool IsSlowModel(const QString &model)
{
    return model == QLatin1String("VQ 2905S") || model == QLatin1String("PW1086S");
}

}

InstrumentSettings::InstrumentSettings(InstrumentLink &link, Clock now)
    : m_link(link)
    , m_now(std::move(now))
{
}

QByteArray InstrumentSettings::WireText(const QString &text)
{
    QString lines = CrSeparatedLines(text);
    // A byte 0 would end the text early.
    lines.remove(QChar(0));
    return CodePage::encode(lines);
}

QByteArray InstrumentSettings::TextWrite(const char *command, const QByteArray &text, quint16 xorWith)
{
    quint16 sum = 0;
    // The sum wraps at 16 bits and goes out low byte first: for "12" and xorWith 0 it is 0x31 +
    // 0x32 = 0x63, sent as 0x63 0x00.
    for (char c : text)
        sum = static_cast<quint16>(sum + static_cast<quint8>(c));
    sum ^= xorWith;
    QByteArray bytes = QByteArray(command) + '\r';
    bytes += static_cast<char>(sum & 0xFF);
    bytes += static_cast<char>(sum >> 8);
    bytes += text;
    bytes += '\0';
    return bytes;
}

bool InstrumentSettings::readReply()
{
    // The pause depends on the model in the host's identity data, so that has to describe the
    // connected instrument before a write.
    if (IsSlowModel(m_link.host().instrumentData().Model))
        m_link.pause(SlowModelPauseMs);
    QString line;
    // Without a reply line the write fails with no message from here; a reply other than success
    // shows its code first.
    if (!m_link.ReadReplyLine(line, LinkTiming::LineShort))
        return false;
    const StatusLine status = StatusLine::of(line);
    if (status.isSuccess())
        return true;
    ShowInstrumentErrorCode(status.code);
    return false;
}

bool InstrumentSettings::writeDateTime(const char *command)
{
    // One reading of the clock serves all six parts, so a write around midnight can't mix the old
    // day with the new time.
    const QDateTime now = m_now();
    const QDate date = now.date();
    const QTime time = now.time();
    QByteArray bytes = QByteArray(command) + '\r';
    for (int part : {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()})
        bytes += IntToHexText(part).toLatin1() + '\r';
    m_link.writeText(bytes);
    m_link.host().processMessages();
    return readReply();
}

bool InstrumentSettings::SetInstrumentClock()
{
    return writeDateTime("MDT");
}

bool InstrumentSettings::WriteCalibrationDate()
{
    return writeDateTime("MCD");
}

bool InstrumentSettings::WriteSerialNumber(const QString &serial, quint16 guard)
{
    m_link.writeText(TextWrite("MWN", WireText(serial), guard));
    m_link.host().processMessages();
    return readReply();
}

bool InstrumentSettings::WriteUserData(const QString &text)
{
    m_link.writeText(TextWrite("MWU", WireText(text)));
    m_link.host().processMessages();
    return readReply();
}

bool InstrumentSettings::WriteFirmData(const QString &text)
{
    m_link.writeText(TextWrite("MWF", WireText(text)));
    m_link.host().processMessages();
    return readReply();
}
