/*
 * Turns inotify events on the device file into transcript notes, read whenever the event loop
 * finds the descriptor ready. If the watch cannot be set up, the object stays idle with m_fd at -1
 * and no notifier.
 */
#include "LineWatcher.h"

#include "Transcript.h"

#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

LineWatcher::LineWatcher(const QString &devicePath, Transcript &transcript)
    : m_transcript(transcript)
{
    // Non-blocking, because readEvents() reads until nothing is left and would otherwise hang
    // there.
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        return;
    if (inotify_add_watch(m_fd, devicePath.toLocal8Bit().constData(), IN_OPEN | IN_CLOSE) < 0) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    QObject::connect(m_notifier, &QSocketNotifier::activated, this, [this] { readEvents(); });
}

LineWatcher::~LineWatcher()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void LineWatcher::readEvents()
{
    // Aligned for the event structure, since the bytes are read through a pointer to it.
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n <= 0)
            return;
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->mask & IN_OPEN)
                m_transcript.note(QStringLiteral("line opened by the program"));
            if (event->mask & IN_CLOSE)
                m_transcript.note(QStringLiteral("line closed by the program"));
            // Events vary in length: a name of len bytes may follow the fixed part.
            at += ssize_t(sizeof(inotify_event)) + event->len;
        }
    }
}
