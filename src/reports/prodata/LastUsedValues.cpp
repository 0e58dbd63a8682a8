/*
 * Remembers hand-filled report fields in the user's settings and copies them into a new report. A
 * control's name is the key on both sides: SaveLastUsedValue writes under it, and loading rebuilds
 * it from a prefix and a number that is also the index in the report's array. ResetProtocolData
 * empties the fields by item type; run after loading, it would wipe the loaded values.
 */
#include "reports/prodata/LastUsedValues.h"

#include "common/ProtocolData.h"
#include "common/StructItem.h"
#include "document/StructTreeItem.h"
#include "platform/SettingsKey.h"

#include <stdexcept>

namespace {

// LoadLastUsedValues does not look at this switch, so a caller that wants to honour it has to ask
// first.
bool g_loadLastUsedContents = true;

// The controls whose remembered values a new report takes over: name prefix and numbers.
struct TakenOver
{
    const char *prefix;
    int first;
    int last;
};

template <std::size_t N>
void LoadTexts(SettingsKey &key, std::array<TMyEdit, N> &edits, const TakenOver &range)
{
    // Both ends of the range are included, and n < N stops at the end of the array: {"OO_Edit", 4,
    // 11} reads "OO_Edit4" into index 4 and so on up to 11.
    for (int n = range.first; n <= range.last && n < int(N); ++n) {
        const QString name = QLatin1String(range.prefix) + QString::number(n);
        if (key.valueExists(name))
            edits[std::size_t(n)].Text = key.readString(name);
    }
}

template <std::size_t N>
void LoadChecks(SettingsKey &key, std::array<std::uint8_t, N> &checks, const TakenOver &range)
{
    for (int n = range.first; n <= range.last && n < int(N); ++n) {
        const QString name = QLatin1String(range.prefix) + QString::number(n);
        if (!key.valueExists(name))
            continue;
        try {
            checks[std::size_t(n)] = key.readBool(name) ? 1 : 0;
        } catch (const std::runtime_error &) {
            // A value that is no number is not a remembered tick.
        }
    }
}

}

void SaveLastUsedValue(const QString &controlName, const QString &text, LastUsedKind kind, bool checked)
{
    SettingsKey key;
    // When the key does not open, the value is dropped without a message.
    if (!key.open(SettingsKey::rootPath(), true))
        return;
    if (kind == LastUsedKind::Text)
        key.writeString(controlName, text);
    else
        key.writeBool(controlName, checked);
}

void LoadLastUsedValues(TProtocolData &report, ReportPageKind page, LastUsedKind kind)
{
    SettingsKey key;
    if (!key.open(SettingsKey::rootPath(), false))
        return;
    const bool texts = kind == LastUsedKind::Text;
    switch (page) {
    case ReportPageKind::Object:
        if (texts) {
            // Two ranges, because number 12 is not taken over.
            LoadTexts(key, report.ObjectData.O_Edits, {"OO_Edit", 4, 11});
            LoadTexts(key, report.ObjectData.O_Edits, {"OO_Edit", 13, 14});
        }
        break;
    case ReportPageKind::BlockMPE:
        if (texts)
            LoadTexts(key, report.BlockData.B_Edits, {"BB_Edit", 6, 6});
        else
            LoadChecks(key, report.BlockData.B_Checks, {"BB_CheckBox", 1, 29});
        break;
    case ReportPageKind::LightningRod:
        if (texts)
            LoadTexts(key, report.LightnRodData.S_Edits, {"SS_Edit", 6, 20});
        else
            LoadChecks(key, report.LightnRodData.S_Checks, {"SS_CheckBox", 1, 24});
        break;
    }
}

void ResetProtocolData(StructTreeItem *item)
{
    if (!item)
        return;
    TStructItemData &data = item->itemData();
    if (!data.ProtocolData.has_value())
        return;  // an item without report data has nothing to clear
    // The item type decides which part of the report is emptied; a block and an MPE share the same
    // one.
    switch (data.Type) {
    case itObject:
        for (TMyEdit &edit : data.ProtocolData->ObjectData.O_Edits)
            edit.Text.clear();
        break;
    case itBlock:
    case itMPE:
        for (TMyEdit &edit : data.ProtocolData->BlockData.B_Edits)
            edit.Text.clear();
        data.ProtocolData->BlockData.B_Checks.fill(0);
        break;
    case itLightRod: {
        TLightnRod_PrData &rod = data.ProtocolData->LightnRodData;
        for (TMyEdit &edit : rod.S_Edits)
            edit.Text.clear();
        // Loading never fills these texts, but a reset empties them too.
        for (TMyEdit &edit : rod.T_Edits)
            edit.Text.clear();
        rod.S_Checks.fill(0);
        break;
    }
    default:
        break;
    }
}

bool LoadLastUsedContents()
{
    return g_loadLastUsedContents;
}

void SetLoadLastUsedContents(bool on)
{
    g_loadLastUsedContents = on;
}
