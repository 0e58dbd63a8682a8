/*
 * Creates a pseudo-terminal pair, holds both descriptors and moves raw bytes over the master side.
 * open() has to succeed before bytes can flow; hangUp(), also run by the destructor, ends the
 * line. Because the slave descriptor stays open here, another process can close its own descriptor
 * without ending the line.
 */
#include "PseudoTerminal.h"

#include "LineSpeed.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

PseudoTerminal::~PseudoTerminal()
{
    hangUp();
}

bool PseudoTerminal::open(QString &error)
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        error = QStringLiteral("cannot create a pseudo-terminal: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    const char *name = ptsname(m_master);
    if (!name) {
        error = QStringLiteral("pseudo-terminal has no name");
        return false;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0) {
        error = QStringLiteral("cannot open %1: %2").arg(m_slavePath, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    termios settings{};
    tcgetattr(m_slave, &settings);
    // Raw mode turns off echo, line editing and CR/LF translation, so binary bytes and bare CRs
    // pass unchanged.
    cfmakeraw(&settings);
    cfsetspeed(&settings, B4800);
    tcsetattr(m_slave, TCSANOW, &settings);
    // readAvailable() loops until read() returns nothing; on a blocking master it would hang after
    // the last waiting byte.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    return true;
}

void PseudoTerminal::hangUp()
{
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    // The -1 marks make a second hangUp() harmless, for example an explicit call followed by the
    // destructor.
    m_slave = m_master = -1;
}

qint32 PseudoTerminal::lineSpeed() const
{
    return m_master >= 0 ? LineSpeed::of(m_master) : 0;
}

QByteArray PseudoTerminal::readAvailable()
{
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        bytes.append(buffer, n);
    }
    return bytes;
}

void PseudoTerminal::write(const QByteArray &bytes)
{
    qsizetype done = 0;
    while (m_master >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            break;
        } else {
            // A full buffer or an interrupted call is retried after 1 ms, so the caller waits
            // until the bytes are taken.
            usleep(1000);
        }
    }
}
