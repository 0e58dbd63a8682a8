#pragma once

#include "platform/CodePageEncoder.h"

#include <QFile>
#include <QString>

// The document file of a running download (the window's DocFile): created
// empty, then opened for appending while a download stage writes it. Text is
// written as windows-1252 lines ended by CR LF, the form of the document format.
class DownloadFile
{
public:
    DownloadFile();

    // Binds the file to a path and creates it empty; false when it cannot be created.
    bool create(const QString &path);
    const QString &path() const { return m_path; }

    bool openForAppend();
    bool isOpen() const { return m_file.isOpen(); }
    void close();

    // Writes the text as one line, whatever it holds: CR and LF (bytes an
    // instrument may send inside a name or value) become blanks.
    void writeLine(const QString &text);
    // A line written since creation did not reach the file (a full disk):
    // the file holds less than was written. Known for certain after close().
    bool writeFailed() const { return m_writeFailed; }
    // The system's text of the first failure.
    const QString &writeErrorText() const { return m_writeError; }

private:
    void noteFailure();

    QString m_path;
    QFile m_file;
    CodePage::Encoder m_encoder;
    bool m_writeFailed = false;
    QString m_writeError;
};
