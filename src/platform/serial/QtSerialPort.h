#pragma once

#include "platform/serial/SerialPort.h"

#include <QSerialPort>

// SerialPort over QSerialPort, used without an event loop: every wait is a
// short blocking wait of QSerialPort.
class QtSerialPort : public SerialPort
{
public:
    QtSerialPort();
    ~QtSerialPort() override;

    bool setPortName(const QString &device) override;
    QString portName() const override;
    void setBaudRate(qint32 bitsPerSecond) override;
    qint32 baudRate() const override;

    bool isOpen() const override;
    void close() override;
    QString errorText() const override;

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
    // Moves bytes that the driver already holds into QSerialPort's buffer.
    void takePending();

    QSerialPort m_port;
    QString m_device;
    qint32 m_baud = 4800;
    QString m_error;
};
