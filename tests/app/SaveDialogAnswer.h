#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QString>
#include <QTimer>

// Answers the Save As dialog with the path, as a person would, while it lives.
class SaveDialogAnswer
{
public:
    explicit SaveDialogAnswer(const QString &path)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [path] {
            auto *save = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (save && save->isVisible()) {
                save->selectFile(path);
                static_cast<QDialog *>(save)->accept();
            }
        });
        m_poll.start(5);
    }

private:
    QTimer m_poll;
};
