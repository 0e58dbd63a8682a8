#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class ResultDecoding;
class StructTreeItem;
struct TStructItemData;

// What an item's stored lines gave its status when they were last decoded
// (on reading, mostly), so that evaluating the statuses again needs no second
// decoding. A line's verdict depends on the line alone; an outcome holds while
// the item keeps the same stored lines, format version, override and
// instrument variant under the same decoder.
class ItemVerdicts
{
public:
    struct Outcome
    {
        std::optional<std::uint8_t> status;  // none: the lines leave the status as it is
        bool corrupt = false;                // a line decoded up to the deciding one was unknown content
    };

    qsizetype size() const { return m_entries.size(); }
    const Outcome *find(const StructTreeItem *item, const QString &variant, const ResultDecoding *decoder) const;
    void remember(const StructTreeItem *item, const QString &variant, const ResultDecoding *decoder,
                  const Outcome &outcome);

private:
    struct Entry
    {
        QStringList lines;  // shares the item's list while it is unchanged
        std::int32_t protVer;
        std::uint8_t overrideStatus;
        Outcome outcome;
    };

    // Every entry was learnt under this variant and decoder (a document has one
    // of each at a time); learning under another pair starts afresh.
    QString m_variant;
    const ResultDecoding *m_decoder = nullptr;
    QHash<const StructTreeItem *, Entry> m_entries;
};
