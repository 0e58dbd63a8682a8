#pragma once

#include <QByteArray>
#include <QString>

// The master side of a pseudo-terminal whose slave device the program under
// test opens as its serial port. The simulator keeps the slave open itself,
// in raw mode, so that the program can close and reopen the port.
class PseudoTerminal
{
public:
    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool open(QString &error);
    // Ends the line: both sides are closed, the program's reads fail.
    void hangUp();

    int masterFd() const { return m_master; }
    QString devicePath() const { return m_slavePath; }
    // Bits per second the program set on its side; 0 when unknown.
    qint32 lineSpeed() const;

    // Bytes waiting on the master side (non-blocking).
    QByteArray readAvailable();
    void write(const QByteArray &bytes);

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};
