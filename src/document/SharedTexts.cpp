#include "document/SharedTexts.h"

const QString &SharedTexts::keep(const QString &text)
{
    if (m_kept.size() >= m_maxTexts)
        m_kept.clear();
    return *m_kept.insert(text);
}

void SharedTexts::share(QStringList &texts)
{
    for (QString &text : texts) {
        // A text already shared (the writers' rows made once) costs no copy of its own.
        if (!text.isDetached())
            continue;
        if (const QString *kept = find(text)) {
            text = *kept;
        } else {
            text.squeeze();
            keep(text);
        }
    }
    // Room made ahead for the rows is kept when little of it is left over.
    if (texts.capacity() - texts.size() > texts.size() / 8)
        texts.squeeze();
}
