#include "link/download/DownloadFile.h"

#include "platform/CodePage.h"

bool DownloadFile::create(const QString &path)
{
    close();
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
            m_writeFailed = true;
        m_file.close();
    }
}

void DownloadFile::writeLine(const QString &text)
{
    if (!m_file.isOpen() && !openForAppend()) {
        m_writeFailed = true;
        return;
    }
    if (m_file.write(CodePage::encode(text) + "\r\n") < 0)
        m_writeFailed = true;
}
