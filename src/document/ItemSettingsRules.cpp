/*
 * Answers the settings panel's questions about items and texts without touching a widget. Table
 * lookups tie control tags to item fields and check entries to item types, while the text
 * functions turn stored or typed text into values an item can hold. The ownership functions climb
 * from an item through its parents until a matching type is found or the tree ends. Apart from the
 * two constant tables nothing is kept between calls, so the functions can be called in any order.
 */
#include "document/ItemSettingsRules.h"

#include "document/StructTreeItem.h"
#include "document/StructureNames.h"

#include <algorithm>

namespace ItemSettings {

const std::array<PropertyBox, PropertyBoxCount> &PropertyBoxes()
{
    using namespace StructureNames;
    // Built on the first call and shared by later ones. Tags 103 and 112 are left out because
    // NumberTag and CommentTag use them.
    static const std::array<PropertyBox, PropertyBoxCount> table{{
        {102, &TStructItemData::Phase, PhaseSection, "lbPhase_15", false},
        {104, &TStructItemData::CrossSect, CrossSectSection, "lbCrossSect_15", true},
        {105, &TStructItemData::Wiring, WiringSection, "lbWiring_15", false},
        {106, &TStructItemData::Insulation, InsulationSection, "lbInsulation_15", false},
        {107, &TStructItemData::CircBreak, CircBreakSection, "lbCircBreak_15", true},
        {108, &TStructItemData::TripTime, TripTimeSection, "lbTime_15", true},
        {109, &TStructItemData::RcdType, RcdTypeSection, "lbType_15", true},
        {110, &TStructItemData::NomCurr, NomCurrSection, "lbNomCurr_15", false},
        {111, &TStructItemData::DiffCurr, DiffCurrSection, "lbDiffCurr_15", true},
    }};
    return table;
}

bool PropertyBoxesEnabledFor(int type)
{
    return type == itObject || type == itBlock || type == itFuse || type == itRCD;
}

int MeasureEntryType(int entry)
{
    // The position in the table is the entry number: entry 9 gives itRCD, entry 13 gives itConnEl.
    static constexpr int types[MeasureEntryCount] = {
        itFuse, itFuse, itFuse, itFuse, itFuse, itFuse, itFuse, itFuse,  // 0..7
        itRCD, itRCD,                                                     // 8, 9
        itElectrode, itElectrode, itElectrode,                            // 10..12
        itConnEl,                                                         // 13
        itConnMPE, itConnMPE,                                             // 14, 15
        itEarth};                                                         // 16
    return entry >= 0 && entry < MeasureEntryCount ? types[entry] : -1;
}

bool MeasureBit(const std::array<std::uint8_t, 5> &measures, int entry)
{
    // Entry 13 is bit 5 of byte 1. The entry is not range-checked here, so callers must pass 0 to
    // 39 for the five bytes.
    return (measures[entry / 8] >> (entry % 8)) & 1;
}

void SetMeasureBit(std::array<std::uint8_t, 5> &measures, int entry, bool on)
{
    // Entry 10 gives mask 0x04 in byte 1; clearing it keeps the other seven bits through 0xFB.
    const auto mask = std::uint8_t(1u << (entry % 8));
    if (on)
        measures[entry / 8] |= mask;
    else
        measures[entry / 8] &= std::uint8_t(~mask);
}

int NumberValue(const QString &text)
{
    bool ok = false;
    // Empty text, other non-numbers and integers too large for int all fail here and give 1. Of
    // those that parse, "0" becomes 1, " 12 " becomes 12 and "2500" becomes 1000.
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return MinNumber;
    return std::clamp(value, MinNumber, MaxNumber);
}

QString CleanTypedName(const QString &text)
{
    QString name;
    name.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // This test must come before the range test below, which would drop 0x14, tab and line
        // breaks instead of leaving a blank. A "\r\n" pair becomes two blanks.
        if (code == u'\r' || code == u'\n' || code == u'\t' || code == 0x14 || code == 0x2028 || code == 0x2029)
            name += QLatin1Char(' ');
        else if (code >= 0x20 && code != 0x7F)
            name += c;
    }
    return name;
}

QString OneLineText(const QString &text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString line = text;
    return line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

bool RenameTouchesReports(const StructTreeItem *item)
{
    switch (item->itemData().Type) {
    case itObject: case itBlock: case itFuse: case itRCD: case itConnection: case itInverter:
    case itPanel: case itString: case itDistBoard_AN: case itSubDistBoard_AN: case itCircuit_AN:
        break;
    default:
        return false;
    }
    // An Object needs no ancestor; the other listed types count only below one.
    if (item->itemData().Type == itObject)
        return true;
    for (const StructTreeItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->itemData().Type == itObject || up->itemData().Type == itObject_AN)
            return true;
    }
    return false;
}

StructTreeItem *OwningObject(StructTreeItem *item)
{
    if (item && item->itemData().Type == itObject)
        return item;
    // A null item starts the loop with null, so the result is null as well.
    for (StructTreeItem *up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        if (up->itemData().Type == itObject || up->itemData().Type == itObject_AN)
            return up;
    }
    return nullptr;
}

StructTreeItem *OwningBlock(StructTreeItem *item)
{
    for (StructTreeItem *up = item; up; up = up->parentItem()) {
        if (up->itemData().Type == itBlock)
            return up;
    }
    return nullptr;
}

void RememberName(QStringList &history, const QString &name)
{
    // A name already present keeps its place instead of moving to the front. Names that differ
    // only in case are separate entries, and the list is not shortened here.
    if (!history.contains(name, Qt::CaseSensitive))
        history.prepend(name);
}

bool NameBoxEnabledFor(const StructTreeItem *item, const StructTreeItem *root)
{
    if (!item || item == root)
        return false;
    const int type = item->itemData().Type;
    return type != itResult && type != itGraphResult;
}

}
