#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// Table of an enumeration field: exact, case-sensitive texts and the byte each
// stores. An entry with the value Accept is a known text that stores nothing.
// An unlisted text is unexpected (DataCorrupt) unless the map says otherwise.
struct EnumMap
{
    static constexpr int Accept = -1;

    std::vector<std::pair<QString, int>> entries;
    bool unlistedIsCorrupt = true;

    std::optional<int> lookup(const QString &text) const
    {
        for (const auto &[entryText, value] : entries)
            if (entryText == text)
                return value;
        return std::nullopt;
    }
};

// The shared field rules.
namespace FieldRules {
const EnumMap &statusDigit();          // "0" 0, "1" 5, "2" 1, "3" 2
const EnumMap &extendedStatusDigit();  // as statusDigit, and "4" 9, "5" 10
const EnumMap &directDigit();          // "0" to "6" as themselves
const EnumMap &supplySystem();         // "0" to "5" as themselves, "255" 6
// "0".."n-1" (or first..first+count-1) as 0.., for sub-function and mode fields.
EnumMap counting(int count);
}
