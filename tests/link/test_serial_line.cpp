// The line form every port opens in: 8 data bits, no parity, one stop bit, no
// flow control, then DTR set and RTS cleared.

#include "platform/serial/FakeSerialPort.h"
#include "platform/serial/QtSerialPort.h"
#include "platform/serial/VirtualClock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

TEST(SerialLine, OpeningSetsTheFramingThenDtrOnAndRtsOff)
{
    VirtualClock clock;
    FakeSerialPort port(clock);
    port.setPortName(QStringLiteral("/dev/ttyFAKE0"));
    ASSERT_EQ(port.open(), SerialOpenError::None);
    EXPECT_EQ(port.lineCalls(), QStringList({"framing 8N1 flow none", "open", "DTR on", "RTS off"}));

    // An open port is left as it is; a port that does not open gets no control lines.
    port.open();
    EXPECT_EQ(port.lineCalls().size(), 4);
    FakeSerialPort missing(clock);
    missing.setPortName(QStringLiteral("/dev/ttyGONE"));
    missing.setOpenError(QStringLiteral("/dev/ttyGONE"), SerialOpenError::NotFound);
    EXPECT_EQ(missing.open(), SerialOpenError::NotFound);
    EXPECT_EQ(missing.lineCalls(), QStringList{"framing 8N1 flow none"});
}

// A pseudo-terminal pair whose terminal side a QtSerialPort opens.
class PseudoTerminalPair
{
public:
    PseudoTerminalPair()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0)
            m_device = QString::fromLocal8Bit(ptsname(m_master));
    }
    ~PseudoTerminalPair()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    QString device() const { return m_device; }

    // The terminal settings of the device as the driver holds them now.
    bool settings(termios &out) const
    {
        const int fd = ::open(m_device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        if (fd < 0)
            return false;
        const bool ok = tcgetattr(fd, &out) == 0;
        ::close(fd);
        return ok;
    }

private:
    int m_master = -1;
    QString m_device;
};

TEST(SerialLine, QtPortPutsTheDeviceInOneStopBitWithoutFlowControl)
{
    PseudoTerminalPair terminal;
    ASSERT_FALSE(terminal.device().isEmpty());
    // Start from the opposite form, so that a port that sets nothing is seen.
    termios before{};
    ASSERT_TRUE(terminal.settings(before));
    {
        const int fd = ::open(terminal.device().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        ASSERT_GE(fd, 0);
        before.c_cflag |= CSTOPB | CRTSCTS;
        before.c_iflag |= IXON | IXOFF;
        ASSERT_EQ(tcsetattr(fd, TCSANOW, &before), 0);
        ::close(fd);
    }

    QtSerialPort port;
    port.setPortName(terminal.device());
    port.setBaudRate(9600);
    ASSERT_EQ(port.open(), SerialOpenError::None) << port.errorText().toStdString();
    termios after{};
    ASSERT_TRUE(terminal.settings(after));
    // A pseudo-terminal keeps 8 data bits without parity whatever it is told;
    // stop bits and flow control it takes as set.
    EXPECT_EQ(after.c_cflag & CSTOPB, 0u);
    EXPECT_EQ(after.c_cflag & CRTSCTS, 0u);
    EXPECT_EQ(after.c_iflag & (IXON | IXOFF), 0u);
    // A pseudo-terminal has no control lines; setting them is no failure of the open port.
    EXPECT_TRUE(port.isOpen());
    EXPECT_TRUE(port.errorText().isEmpty());
    port.close();
}

}
