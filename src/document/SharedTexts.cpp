#include "document/SharedTexts.h"

void SharedTexts::share(QStringList &texts)
{
    for (QString &text : texts) {
        const auto kept = m_kept.constFind(text);
        if (kept != m_kept.constEnd()) {
            text = *kept;
        } else {
            text.squeeze();
            m_kept.insert(text);
        }
    }
    texts.squeeze();
}
