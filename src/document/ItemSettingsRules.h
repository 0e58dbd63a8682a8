#pragma once

#include "common/StructItem.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class StructTreeItem;

// The rules of the item settings panel, apart from its widgets.
namespace ItemSettings {

// One property box of the panel: its control Tag, the item field it edits, the section of
// "StructureNames.ini" that lists its choices, its label key, and whether a change also
// renews the tree item's second column.
struct PropertyBox
{
    int tag;
    QString TStructItemData::*field;
    const char *section;
    const char *labelKey;
    bool renewsColumn;
};
inline constexpr int PropertyBoxCount = 9;
const std::array<PropertyBox, PropertyBoxCount> &PropertyBoxes();

inline constexpr int NameTag = 101;
inline constexpr int NumberTag = 103;
inline constexpr int CommentTag = 112;

// Property boxes are enabled for objects, blocks, fuses and RCDs only.
bool PropertyBoxesEnabledFor(int type);

// The planned-measurement check list: entry i is bit (i mod 8) of byte (i div 8).
inline constexpr int MeasureEntryCount = 17;
// The item type that alone may tick an entry.
int MeasureEntryType(int entry);
bool MeasureBit(const std::array<std::uint8_t, 5> &measures, int entry);
void SetMeasureBit(std::array<std::uint8_t, 5> &measures, int entry, bool on);

// seNumber's value for a stored number text: its integer, 1 when it is none, within 1..1000.
inline constexpr int MinNumber = 1;
inline constexpr int MaxNumber = 1000;
int NumberValue(const QString &text);

// A typed name as an item can hold it: line breaks, tabs and the list separators that
// would break a document line become blanks; any other control character is dropped.
QString CleanTypedName(const QString &text);
// A text as one document line (an item's name, a line of a download, a one-line
// identity or header text): only line breaks become blanks, the rest stays whole.
QString OneLineText(const QString &text);

// A rename of this item changes report data of its Object (RenamePending).
bool RenameTouchesReports(const StructTreeItem *item);
// The owning Object: the item itself when it is one, else its nearest ancestor of type 1 or 30.
StructTreeItem *OwningObject(StructTreeItem *item);
// The owning Block: the item itself when it is one, else its nearest ancestor of type 2.
StructTreeItem *OwningBlock(StructTreeItem *item);

// The name box offers the recent names, newest first, at most this many.
inline constexpr int RecentNameCount = 10;
// Puts a name at the front of the recent names unless they hold it already.
void RememberName(QStringList &history, const QString &name);

// The name box is closed for the root (the tree's first item) and measurement items.
bool NameBoxEnabledFor(const StructTreeItem *item, const StructTreeItem *root);

}
