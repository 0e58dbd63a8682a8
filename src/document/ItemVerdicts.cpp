/*
 * Caches decoded outcomes per item pointer and hands one back only while the item's data still
 * matches what was stored with it. The variant and decoder are kept once for the whole cache, so a
 * lookup under another pair misses without clearing anything, while remember drops the old entries
 * first.
 */
#include "document/ItemVerdicts.h"

#include "document/StructTreeItem.h"

const ItemVerdicts::Outcome *ItemVerdicts::find(const StructTreeItem *item, const QString &variant,
                                                const ResultDecoding *decoder) const
{
    if (decoder != m_decoder || variant != m_variant)
        return nullptr;
    const auto found = m_entries.constFind(item);
    if (found == m_entries.constEnd())
        return nullptr;
    const TStructItemData &data = item->itemData();
    // The entry keeps its lines alive: a list shared with them is the same list,
    // whichever item now stands at this address.
    const bool holds = found->lines.isSharedWith(data.FP_String) && found->protVer == data.ProtVer
        && found->overrideStatus == data.OverrideStatus;
    return holds ? &found->outcome : nullptr;
}

void ItemVerdicts::remember(const StructTreeItem *item, const QString &variant, const ResultDecoding *decoder,
                            const Outcome &outcome)
{
    if (decoder != m_decoder || variant != m_variant) {
        m_entries.clear();
        m_variant = variant;
        m_decoder = decoder;
    }
    const TStructItemData &data = item->itemData();
    // Storing FP_String shares its data instead of copying the lines. Changing the item's list
    // later detaches it from this copy, which makes the sharing test in find fail.
    m_entries.insert(item, Entry{data.FP_String, data.ProtVer, data.OverrideStatus, outcome});
}
