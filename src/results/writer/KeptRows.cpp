#include "results/writer/KeptRows.h"

KeptRows &KeptRows::ofThisThread()
{
    thread_local KeptRows rows;
    return rows;
}

QString &KeptRows::emptyBuffer()
{
    m_buffer.resize(0);
    return m_buffer;
}

QString KeptRows::share(const QString &text)
{
    // A row of its own, exactly as long as the text (the build buffer is reused,
    // and a kept row is never squeezed later: others share it).
    const auto ownCopy = [this, &text] {
        return &text == &m_buffer || text.capacity() > text.size() ? QString(text.constData(), text.size()) : text;
    };
    if (text.size() > MaxRowLength)
        return ownCopy();
    if (const QString *kept = m_rows.find(text))
        return *kept;
    return m_rows.keep(ownCopy());
}
