/*
 * Fails the running test and closes a modal dialog once the event loop has sat idle under it for
 * the limit. The dispatcher's signals bracket each wait, adding its length to a total, and a
 * repeating timer compares that total with the limit.
 */
#include "support/UnansweredDialogGuard.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

// Often enough that an idle loop wakes to be checked; the checks themselves cost nothing.
constexpr int CheckIntervalMs = 100;

}

UnansweredDialogGuard::UnansweredDialogGuard(int idleLimitMs)
    : m_idleLimitMs(idleLimitMs)
{
    // The dispatcher belongs to the current thread and exists only once the application object
    // does, so create the guard after QApplication.
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &UnansweredDialogGuard::loopBlocks);
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, &UnansweredDialogGuard::loopWakes);
    connect(&m_check, &QTimer::timeout, this, &UnansweredDialogGuard::check);
    m_check.start(CheckIntervalMs);
}

void UnansweredDialogGuard::loopBlocks()
{
    m_blocked = true;
    m_blockedFor.start();
}

// Only the time the loop spent waiting for events counts, never the time it worked.
void UnansweredDialogGuard::loopWakes()
{
    if (!m_blocked)
        return;
    m_blocked = false;
    // A wait counts only if the dialog check() last noted is still the active one.
    if (m_modal && m_modal == QApplication::activeModalWidget())
        m_idleMs += m_blockedFor.elapsed();
}

void UnansweredDialogGuard::check()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal != m_modal) {
        m_modal = modal;
        m_idleMs = 0;
        return;
    }
    if (!modal || m_idleMs < m_idleLimitMs)
        return;
    // Forgotten before closing, so a dialog that stays open is noted afresh and gets the full
    // limit again.
    m_modal = nullptr;
    m_idleMs = 0;
    closeUnanswered(*modal);
}

void UnansweredDialogGuard::closeUnanswered(QWidget &modal)
{
    QString text;
    if (auto *box = qobject_cast<QMessageBox *>(&modal))
        text = box->text();
    ADD_FAILURE() << "A modal " << modal.metaObject()->className() << " \"" << modal.windowTitle().toStdString()
                  << "\" waited for an answer that no test gives" << (text.isEmpty() ? "" : ": ")
                  << text.toStdString();
    if (auto *dialog = qobject_cast<QDialog *>(&modal))
        dialog->reject();
    else
        modal.close();
}
