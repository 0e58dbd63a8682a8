#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QString>
#include <QTimer>

// Answers the Save As dialog with the path, as a person would, while it lives. A dialog
// that stays open after that answer (the name was refused, or replacing its file was
// declined) is cancelled, as a person who gives up would.
class SaveDialogAnswer
{
public:
    explicit SaveDialogAnswer(const QString &path)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, path] {
            auto *save = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!save || !save->isVisible())
                return;
            if (save == m_answered) {
                save->reject();
                return;
            }
            m_answered = save;
            save->selectFile(path);
            static_cast<QDialog *>(save)->accept();
        });
        m_poll.start(5);
    }

private:
    QTimer m_poll;
    QPointer<QFileDialog> m_answered;
};
