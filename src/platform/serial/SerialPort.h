#pragma once

#include <QByteArray>
#include <QString>

// Why a port could not be opened.
enum class SerialOpenError {
    None,
    NotFound,          // no such device
    PermissionDenied,  // the user may not use the device (not in the "dialout" group)
    Busy,              // another program holds the port
    Other
};

enum class SerialParity { None, Even, Odd };
enum class SerialFlowControl { None, Hardware, Software };

// Character framing and flow control of the line.
struct SerialFraming
{
    int dataBits = 8;
    SerialParity parity = SerialParity::None;
    int stopBits = 1;
    SerialFlowControl flowControl = SerialFlowControl::None;

    friend bool operator==(const SerialFraming &, const SerialFraming &) = default;
};

// The one serial port of the program, polled from the user-interface thread:
// nothing here raises events. Two implementations: QtSerialPort for real
// ports and pseudo-terminals, FakeSerialPort (scripted, virtual time) for tests.
class SerialPort
{
public:
    virtual ~SerialPort() = default;

    // Device to open: a path such as "/dev/ttyUSB0" or "/dev/pts/3". Refused
    // (false) while the port is open, like the hardware component it stands for.
    virtual bool setPortName(const QString &device) = 0;
    virtual QString portName() const = 0;

    // Takes effect at once, open or not.
    virtual void setBaudRate(qint32 bitsPerSecond) = 0;
    virtual qint32 baudRate() const = 0;

    // The line form of the instruments: 8 data bits, no parity, 1 stop bit,
    // no flow control; once open, DTR is set and RTS cleared.
    static constexpr SerialFraming InstrumentFraming{};
    static constexpr bool InstrumentDataTerminalReady = true;
    static constexpr bool InstrumentRequestToSend = false;

    virtual bool isOpen() const = 0;
    // Opens with the current name and rate in the instruments' line form;
    // does nothing when open.
    SerialOpenError open();
    // Closes; does nothing when closed.
    virtual void close() = 0;
    // Text of the last failure, for messages.
    virtual QString errorText() const = 0;

    // Queues every byte for sending at once.
    virtual void write(const QByteArray &bytes) = 0;
    // Number of received bytes waiting; 0 while closed.
    virtual int inputCount() = 0;
    // Takes one waiting byte; false when none waits.
    virtual bool readByte(char &byte) = 0;
    // Takes up to n waiting bytes.
    virtual QByteArray read(int n) = 0;
    // Takes every waiting byte.
    virtual QByteArray readAll() = 0;
    // Discards the received bytes.
    virtual void purgeInput() = 0;
    // Discards the received bytes and those not yet sent.
    virtual void purgeBoth() = 0;

    // Waits at most maxMs for more input to arrive; returns at once when the
    // port is closed. The polling loops call it instead of spinning.
    virtual void waitForInput(int maxMs) = 0;

protected:
    // The steps of open(), in this order: the framing, opening the device,
    // then the two control lines of the open port. A driver that has no
    // control lines (a pseudo-terminal) ignores them.
    virtual void setFraming(const SerialFraming &framing) = 0;
    virtual SerialOpenError openDevice() = 0;
    virtual void setDataTerminalReady(bool on) = 0;
    virtual void setRequestToSend(bool on) = 0;
};
