/*
 * Keeps one path and opens it as needed: create() empties the file and closes it again, and
 * writeLine() reopens it for appending if no stage has done so. Failures do not stop the writing;
 * they are remembered until the next create().
 */
#include "link/download/DownloadFile.h"

#include "document/ItemSettingsRules.h"

DownloadFile::DownloadFile() = default;

bool DownloadFile::create(const QString &path)
{
    close();
    m_writeFailed = false;
    m_writeError.clear();
    m_path = path;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    m_file.close();
    return true;
}

bool DownloadFile::openForAppend()
{
    if (m_file.isOpen())
        return true;
    return !m_path.isEmpty() && m_file.open(QIODevice::WriteOnly | QIODevice::Append);
}

void DownloadFile::close()
{
    if (m_file.isOpen()) {
        if (!m_file.flush())
            noteFailure();
        m_file.close();
    }
}

void DownloadFile::noteFailure()
{
    // Later failures often only follow from the first, so its text is kept.
    if (!m_writeFailed)
        m_writeError = m_file.errorString();
    m_writeFailed = true;
}

void DownloadFile::writeLine(const QString &text)
{
    if (!m_file.isOpen() && !openForAppend()) {
        noteFailure();
        return;
    }
    const QByteArray bytes = m_encoder.encode(ItemSettings::OneLineText(text));
    if (m_file.write(bytes + "\r\n") < 0)
        noteFailure();
}
