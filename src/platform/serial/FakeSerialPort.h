#pragma once

#include "platform/serial/SerialPort.h"
#include "platform/serial/VirtualClock.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <functional>

// A scripted serial port on virtual time, for unit tests of the polling loops.
// Bytes are scheduled to arrive at virtual times; a responder sees every write
// and schedules the instrument's answer. Waiting for input moves the clock on
// to the next arrival (or by the wait), so no test ever sleeps.
class FakeSerialPort final : public SerialPort
{
public:
    struct Write
    {
        qint64 atMs;
        QByteArray bytes;
    };
    using Responder = std::function<void(FakeSerialPort &port, const QByteArray &written)>;

    explicit FakeSerialPort(VirtualClock &clock);

    VirtualClock &clock() { return m_clock; }

    // Bytes that arrive delayMs after now (0: at once).
    void arriveIn(qint64 delayMs, const QByteArray &bytes);
    // Bytes that arrive at an absolute virtual time.
    void arriveAt(qint64 atMs, const QByteArray &bytes);
    // Called after every write with the bytes written.
    void setResponder(Responder responder) { m_responder = std::move(responder); }
    // open() of this device fails with the given error.
    void setOpenError(const QString &device, SerialOpenError error) { m_openErrors[device] = error; }

    // Everything written, in order, with the time of each write.
    const QList<Write> &writes() const { return m_writes; }
    QByteArray written() const;
    void clearWrites() { m_writes.clear(); }
    int openCount() const { return m_openCount; }
    // The line settings the port was given, in order: "framing 8N1 flow none",
    // "open", "DTR on", "RTS off" and the like.
    const QStringList &lineCalls() const { return m_lineCalls; }

    bool setPortName(const QString &device) override;
    QString portName() const override { return m_device; }
    void setBaudRate(qint32 bitsPerSecond) override { m_baud = bitsPerSecond; }
    qint32 baudRate() const override { return m_baud; }

    bool isOpen() const override { return m_open; }
    void close() override;
    QString errorText() const override { return m_error; }

    void write(const QByteArray &bytes) override;
    int inputCount() override;
    bool readByte(char &byte) override;
    QByteArray read(int n) override;
    QByteArray readAll() override;
    void purgeInput() override;
    void purgeBoth() override;
    void waitForInput(int maxMs) override;

protected:
    void setFraming(const SerialFraming &framing) override;
    SerialOpenError openDevice() override;
    void setDataTerminalReady(bool on) override;
    void setRequestToSend(bool on) override;

private:
    struct Arrival
    {
        qint64 atMs;
        QByteArray bytes;
    };
    // Moves every arrival that is due into the input buffer.
    void deliverDue();

    VirtualClock &m_clock;
    QString m_device;
    qint32 m_baud = 4800;
    bool m_open = false;
    int m_openCount = 0;
    QString m_error;
    QByteArray m_input;
    QList<Arrival> m_pending;  // ordered by time
    QList<Write> m_writes;
    Responder m_responder;
    QHash<QString, SerialOpenError> m_openErrors;
    QStringList m_lineCalls;
};
