#pragma once

#include <QHash>
#include <QStringList>

// Rows made once per key and remembered up to a bound (outside input decides
// how many keys there are); a full memory starts afresh.
template <class Key>
class RememberedRows
{
public:
    explicit RememberedRows(qsizetype bound) : m_bound(bound) {}

    const QStringList *find(const Key &key) const
    {
        const auto known = m_rows.constFind(key);
        return known == m_rows.constEnd() ? nullptr : &known.value();
    }

    const QStringList &remember(Key key, QStringList rows)
    {
        if (m_rows.size() >= m_bound)
            m_rows.clear();
        return *m_rows.insert(std::move(key), std::move(rows));
    }

private:
    qsizetype m_bound;
    QHash<Key, QStringList> m_rows;
};
