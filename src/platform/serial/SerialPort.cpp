/*
 * Opens a port by running the subclass's steps in a fixed order, leaving the control lines alone
 * if the device fails to open.
 */
#include "platform/serial/SerialPort.h"

SerialOpenError SerialPort::open()
{
    if (isOpen())
        return SerialOpenError::None;
    setFraming(InstrumentFraming);
    const SerialOpenError error = openDevice();
    if (error != SerialOpenError::None)
        return error;
    setDataTerminalReady(InstrumentDataTerminalReady);
    setRequestToSend(InstrumentRequestToSend);
    return SerialOpenError::None;
}
