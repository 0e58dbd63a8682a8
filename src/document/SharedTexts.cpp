#include "document/SharedTexts.h"

void SharedTexts::share(QStringList &texts)
{
    for (QString &text : texts) {
        // A text already shared (the writers' rows made once) costs no copy of its own.
        if (!text.isDetached())
            continue;
        const auto kept = m_kept.constFind(text);
        if (kept != m_kept.constEnd()) {
            text = *kept;
        } else {
            text.squeeze();
            m_kept.insert(text);
        }
    }
    // Room made ahead for the rows is kept when little of it is left over.
    if (texts.capacity() - texts.size() > texts.size() / 8)
        texts.squeeze();
}
