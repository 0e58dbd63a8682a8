#include "document/ItemVerdicts.h"

#include "document/StructTreeItem.h"

const ItemVerdicts::Outcome *ItemVerdicts::find(const StructTreeItem *item, const QString &variant,
                                                const ResultDecoding *decoder) const
{
    const auto found = m_entries.constFind(item);
    if (found == m_entries.constEnd())
        return nullptr;
    const TStructItemData &data = item->itemData();
    // The entry keeps its lines alive: a list shared with them is the same list,
    // whichever item now stands at this address.
    const bool holds = found->lines.isSharedWith(data.FP_String) && found->protVer == data.ProtVer
        && found->overrideStatus == data.OverrideStatus && found->variant == variant && found->decoder == decoder;
    return holds ? &found->outcome : nullptr;
}

void ItemVerdicts::remember(const StructTreeItem *item, const QString &variant, const ResultDecoding *decoder,
                            const Outcome &outcome)
{
    const TStructItemData &data = item->itemData();
    m_entries.insert(item, Entry{data.FP_String, data.ProtVer, data.OverrideStatus, variant, decoder, outcome});
}
