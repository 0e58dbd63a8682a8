#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// A modal dialog that waits for a person would hold a test until the suite's time-out.
// Test answerers (poll timers, a single shot queued before the dialog opens) act within
// a few idle turns of the event loop, and the program's own work with a modal window
// open keeps the loop busy. So a modal dialog during which the loop has sat idle for
// longer than the limit is waiting for nobody: the guard fails the running test with
// the dialog's class, title and text and rejects the dialog, so that the test goes on
// and fails with its own messages too.
class UnansweredDialogGuard : public QObject
{
public:
    static constexpr int DefaultIdleLimitMs = 2000;

    explicit UnansweredDialogGuard(int idleLimitMs = DefaultIdleLimitMs);

    UnansweredDialogGuard(const UnansweredDialogGuard &) = delete;
    UnansweredDialogGuard &operator=(const UnansweredDialogGuard &) = delete;

private:
    void loopBlocks();
    void loopWakes();
    void check();
    static void closeUnanswered(QWidget &modal);

    int m_idleLimitMs;
    QTimer m_check;
    QElapsedTimer m_blockedFor;
    bool m_blocked = false;
    // The modal widget in front and how long the loop has been idle since it came there.
    QPointer<QWidget> m_modal;
    qint64 m_idleMs = 0;
};
