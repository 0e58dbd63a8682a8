#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <limits>

// Lets equal texts of many items share one copy through Qt's implicit
// sharing: the mark-up rows of a large document repeat the same labels
// thousands of times. A text changed later is copied for its owner alone.
// With a bound, the kept texts start afresh when that many are kept (where
// outside input decides how many distinct texts there are).
class SharedTexts
{
public:
    explicit SharedTexts(qsizetype maxTexts = std::numeric_limits<qsizetype>::max()) : m_maxTexts(maxTexts) {}

    // The kept text equal to `text`, or null.
    const QString *find(const QString &text) const
    {
        const auto kept = m_kept.constFind(text);
        return kept == m_kept.constEnd() ? nullptr : &*kept;
    }
    // Keeps `text` (not equal to a kept one) and returns the kept copy.
    const QString &keep(const QString &text);

    // Replaces each text of the list by the kept equal one (keeping new ones)
    // and frees the list's unused room when it is more than an eighth of the list.
    void share(QStringList &texts);

private:
    qsizetype m_maxTexts;
    QSet<QString> m_kept;
};
