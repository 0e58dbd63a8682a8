#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

// Answers the Save As dialog, as a person would, while it lives: each dialog with the
// first path; a dialog that stays open after that (the name was refused, or replacing its
// file was declined) with the next path, and once the paths are used up it is cancelled,
// as by a person who gives up.
class SaveDialogAnswer
{
public:
    explicit SaveDialogAnswer(const QString &path) : SaveDialogAnswer(QStringList{path}) {}

    explicit SaveDialogAnswer(const QStringList &paths)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, paths] {
            auto *save = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!save || !save->isVisible())
                return;
            if (save != m_answered) {
                m_answered = save;
                m_next = 0;
            }
            if (m_next >= paths.size()) {
                save->reject();
                return;
            }
            save->selectFile(paths.at(m_next++));
            static_cast<QDialog *>(save)->accept();
        });
        m_poll.start(5);
    }

private:
    QTimer m_poll;
    QPointer<QFileDialog> m_answered;
    qsizetype m_next = 0;
};
