#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;
class Transcript;

// Notes in the transcript when the program opens and closes its side of the
// line (the pseudo-terminal's device), so that a reconnect shows up between
// the bytes. Uses inotify; without it nothing is noted.
class LineWatcher : public QObject
{
public:
    LineWatcher(const QString &devicePath, Transcript &transcript);
    ~LineWatcher() override;

private:
    void readEvents();

    Transcript &m_transcript;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};
