/*
 * Writes a timestamped log of the traffic, with bytes shown both in hex and as text. Notes and
 * chunks both end in writeLine(), which drops them while no file is open. open() starts the clock
 * that the times count from.
 */
#include "Transcript.h"

bool Transcript::open(const QString &path, QString &error)
{
    m_clock.start();
    // An empty path is no error: the simulator then runs without a transcript.
    if (path.isEmpty())
        return true;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = QStringLiteral("cannot write transcript %1: %2").arg(path, m_file.errorString());
        return false;
    }
    return true;
}

void Transcript::writeLine(const QByteArray &line)
{
    if (!m_file.isOpen())
        return;
    const qint64 ms = m_clock.elapsed();
    // Milliseconds are padded to three digits, so 5007 ms is written as "5.007".
    m_file.write(QByteArray::number(ms / 1000) + '.' + QByteArray::number(ms % 1000).rightJustified(3, '0') + ' ' + line + '\n');
    m_file.flush();
}

void Transcript::chunk(const char *direction, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    QByteArray printable;
    for (char c : bytes)
        printable += (c >= 32 && c < 127) ? c : '.';
    writeLine(QByteArray(direction) + ' ' + bytes.toHex(' ').toUpper() + "   |" + printable + '|');
}

void Transcript::note(const QString &text)
{
    writeLine("-- " + text.toUtf8());
}
