#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The instrument simulator running on a pseudo-terminal for one test.
class SimulatorProcess
{
public:
    // Starts the simulator with a profile of tools/simulator/profiles and
    // profile overrides ("key=value"); `linkPath` also names the device (a
    // fixed path that a later simulator can take over).
    SimulatorProcess(const QString &profile, const QStringList &settings = {}, const QString &linkPath = {});
    ~SimulatorProcess();

    bool started() const { return !m_device.isEmpty(); }
    QString device() const { return m_device; }

    // Bytes the simulator received from the program / sent to it, from the transcript.
    QByteArray received() const { return transcriptBytes("RX"); }
    QByteArray sent() const { return transcriptBytes("TX"); }
    // The whole transcript as written so far.
    QString transcript() const;
    // Waits (at most 2 s) until the received bytes end with `tail`.
    bool waitForReceived(const QByteArray &tail) const;

private:
    QByteArray transcriptBytes(const char *direction) const;

    QTemporaryDir m_folder;
    QProcess m_process;
    QString m_device;
};
