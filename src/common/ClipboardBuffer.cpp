/*
 * Gathers text in memory until it is published. Publishing does not empty the buffer, so a new
 * copy starts with ClearBuffer.
 */
#include "common/ClipboardBuffer.h"

#include <QClipboard>
#include <QGuiApplication>

TOdlozisce::TOdlozisce(QObject *owner)
    : QObject(owner)
{
}

void TOdlozisce::ClearBuffer()
{
    m_buffer.clear();
}

bool TOdlozisce::AppendText(const QString &text)
{
    m_buffer += text;
    return true;
}

void TOdlozisce::PutOnClipboard() const
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(m_buffer, QClipboard::Clipboard);
}
