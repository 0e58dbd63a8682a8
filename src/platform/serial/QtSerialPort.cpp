/*
 * Drives a real port through QSerialPort with blocking calls in place of an event loop. Since no
 * loop fetches input, takePending() polls the driver before bytes are counted or purged, and
 * write() pushes its bytes out itself. Name and rate are kept in members, so they can be set
 * before opening and are applied in openDevice(). Failure text is copied to m_error, because
 * QSerialPort's own error is cleared after each open attempt.
 */
#include "platform/serial/QtSerialPort.h"

#include <QFileInfo>

namespace {

// Errors without a case of their own become Other, which openDevice() then tries to narrow down.
SerialOpenError classify(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::NoError:
        return SerialOpenError::None;
    case QSerialPort::DeviceNotFoundError:
        return SerialOpenError::NotFound;
    case QSerialPort::PermissionError:
        return SerialOpenError::PermissionDenied;
    default:
        return SerialOpenError::Other;
    }
}

}

QtSerialPort::QtSerialPort() = default;

QtSerialPort::~QtSerialPort()
{
    // In a destructor this virtual call reaches this class's own close().
    close();
}

bool QtSerialPort::setPortName(const QString &device)
{
    if (m_port.isOpen())
        return false;
    m_device = device;
    m_port.setPortName(device);
    return true;
}

QString QtSerialPort::portName() const
{
    return m_device;
}

void QtSerialPort::setBaudRate(qint32 bitsPerSecond)
{
    m_baud = bitsPerSecond;
    // While closed the rate is only remembered; openDevice() applies it.
    if (m_port.isOpen())
        m_port.setBaudRate(bitsPerSecond);
}

qint32 QtSerialPort::baudRate() const
{
    return m_baud;
}

bool QtSerialPort::isOpen() const
{
    return m_port.isOpen();
}

void QtSerialPort::setFraming(const SerialFraming &framing)
{
    // The cast works because the QSerialPort::DataBits values equal the bit counts, 8 for Data8.
    m_port.setDataBits(static_cast<QSerialPort::DataBits>(framing.dataBits));
    m_port.setParity(framing.parity == SerialParity::Even  ? QSerialPort::EvenParity
                     : framing.parity == SerialParity::Odd ? QSerialPort::OddParity
                                                           : QSerialPort::NoParity);
    // Any count other than 2 is taken as one stop bit.
    m_port.setStopBits(framing.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    m_port.setFlowControl(framing.flowControl == SerialFlowControl::Hardware   ? QSerialPort::HardwareControl
                          : framing.flowControl == SerialFlowControl::Software ? QSerialPort::SoftwareControl
                                                                               : QSerialPort::NoFlowControl);
}

SerialOpenError QtSerialPort::openDevice()
{
    m_error.clear();
    // Answered here without trying the driver, with a text of its own for the message.
    if (m_device.isEmpty()) {
        m_error = QStringLiteral("No serial port selected");
        return SerialOpenError::NotFound;
    }
    m_port.setBaudRate(m_baud);
    if (m_port.open(QIODevice::ReadWrite)) {
        // A rate the driver refuses before opening (pseudo-terminals, odd
        // rates) is tried once more on the open port.
        m_port.setBaudRate(m_baud);
        // Drops an error left by the rate calls, since the port is open by now.
        m_port.clearError();
        return SerialOpenError::None;
    }
    SerialOpenError kind = classify(m_port.error());
    // QSerialPort reports a missing device node as a generic open error.
    if (kind == SerialOpenError::Other && !QFileInfo::exists(m_device))
        kind = SerialOpenError::NotFound;
    // Runs after the missing-device test, so this generic error counts as Busy only when the
    // device node exists.
    if (kind == SerialOpenError::Other && m_port.error() == QSerialPort::OpenError)
        kind = SerialOpenError::Busy;
    // The text must be copied before clearError() resets it.
    m_error = m_port.errorString();
    m_port.clearError();
    return kind;
}

// Pseudo-terminals have no control lines: the driver's refusal is no failure of the port.
void QtSerialPort::setDataTerminalReady(bool on)
{
    m_port.setDataTerminalReady(on);
    m_port.clearError();
}

void QtSerialPort::setRequestToSend(bool on)
{
    m_port.setRequestToSend(on);
    m_port.clearError();
}

void QtSerialPort::close()
{
    if (m_port.isOpen())
        m_port.close();
}

QString QtSerialPort::errorText() const
{
    return m_error;
}

void QtSerialPort::write(const QByteArray &bytes)
{
    if (!m_port.isOpen() || bytes.isEmpty())
        return;
    m_port.write(bytes);
    // Hand the bytes to the driver now: there is no event loop to do it later.
    // The driver's own buffer takes them at once, whatever the line speed.
    while (m_port.bytesToWrite() > 0 && m_port.waitForBytesWritten(100)) {
    }
}

void QtSerialPort::takePending()
{
    // A wait of 0 ms polls the driver without blocking.
    if (m_port.isOpen())
        m_port.waitForReadyRead(0);
}

int QtSerialPort::inputCount()
{
    if (!m_port.isOpen())
        return 0;
    takePending();
    // bytesAvailable() is 64 bits wide; the cap keeps the cast to int in range.
    return static_cast<int>(qMin<qint64>(m_port.bytesAvailable(), INT_MAX));
}

bool QtSerialPort::readByte(char &byte)
{
    if (!m_port.isOpen())
        return false;
    // Polls the driver only once the buffer is empty, so reading byte by byte does not cost a
    // driver call each time. getChar() gives false if there is still nothing.
    if (m_port.bytesAvailable() == 0)
        takePending();
    return m_port.getChar(&byte);
}

QByteArray QtSerialPort::read(int n)
{
    if (!m_port.isOpen() || n <= 0)
        return {};
    // Takes from what QSerialPort has already buffered; inputCount() or waitForInput() brings the
    // driver's bytes there first.
    return m_port.read(n);
}

QByteArray QtSerialPort::readAll()
{
    if (!m_port.isOpen())
        return {};
    takePending();
    return m_port.readAll();
}

void QtSerialPort::purgeInput()
{
    if (!m_port.isOpen())
        return;
    // Fetches first, so that bytes still held by the driver are discarded as well.
    takePending();
    m_port.clear(QSerialPort::Input);
    m_port.readAll();
}

void QtSerialPort::purgeBoth()
{
    if (!m_port.isOpen())
        return;
    takePending();
    m_port.clear(QSerialPort::AllDirections);
    m_port.readAll();
}

void QtSerialPort::waitForInput(int maxMs)
{
    // A negative time becomes 0, because waitForReadyRead(-1) would wait without limit. Bytes
    // already buffered do not end the wait; it looks for new ones.
    if (m_port.isOpen())
        m_port.waitForReadyRead(qMax(0, maxMs));
}
