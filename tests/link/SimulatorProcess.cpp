/*
 * Runs the simulator as a child process and learns what passed over the line from the transcript
 * file it writes. The constructor starts the process and takes its first output line as the device
 * name; an empty name means the start failed. The transcript is read afresh from the temporary
 * folder on each query, so a result reflects only what the simulator has written by then.
 */
#include "SimulatorProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

SimulatorProcess::SimulatorProcess(const QString &profile, const QStringList &settings, const QString &linkPath)
{
    QStringList arguments = {QStringLiteral("--profile"), QStringLiteral(KALIVANT_SIMULATOR_PROFILES "/") + profile,
                             QStringLiteral("--transcript"), m_folder.filePath(QStringLiteral("transcript.txt"))};
    for (const QString &setting : settings)
        arguments << QStringLiteral("--set") << setting;
    if (!linkPath.isEmpty())
        arguments << QStringLiteral("--link") << linkPath;
    m_process.setProgram(QStringLiteral(KALIVANT_SIMULATOR));
    m_process.setArguments(arguments);
    // Error output goes straight to the test's own error stream, so it can't be mistaken for the
    // device line on standard output.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted(5000))
        return;
    QDeadlineTimer deadline(5000);
    // A read may deliver only part of a line, so the loop waits for a complete one, for at most 5
    // s.
    while (!m_process.canReadLine() && !deadline.hasExpired())
        m_process.waitForReadyRead(100);
    m_device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
}

SimulatorProcess::~SimulatorProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        // The process gets 3 s to end by itself before it is killed; the last wait collects it
        // after a kill.
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }
}

QByteArray SimulatorProcess::transcriptBytes(const char *direction) const
{
    QFile file(m_folder.filePath(QStringLiteral("transcript.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes;
    const QByteArray tag = QByteArray(" ") + direction + ' ';
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype at = line.indexOf(tag);
        if (at < 0)
            continue;
        const qsizetype bar = line.indexOf("   |", at);
        // The hex digits stand between the direction tag and the bar: " RX 41 42   |" yields the
        // two bytes 0x41 and 0x42.
        bytes += QByteArray::fromHex(line.mid(at + tag.size(), bar - at - tag.size()).replace(' ', QByteArray()));
    }
    return bytes;
}

bool SimulatorProcess::waitForReceived(const QByteArray &tail) const
{
    QDeadlineTimer deadline(2000);
    // An empty tail matches at once.
    while (!received().endsWith(tail)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

QString SimulatorProcess::transcript() const
{
    QFile file(m_folder.filePath(QStringLiteral("transcript.txt")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}
