/*
 * Holds the fixed table of instrument models and searches it from the front. A model is known by
 * its position: the lookups return an index into the span that all() gives, so inserting or moving
 * a row changes the indexes after it. The AutoFind row has to stay last, because autoFindIndex
 * works from the table size alone. The array size is written out: a row too many does not compile,
 * but a row too few leaves an empty entry with null texts at the end, which autoFindIndex would
 * then point to.
 */
#include "app/InstrumentModels.h"

#include <array>

namespace {

// menu name, caption, registry text, generation, shown, Send button, Send menu entry
constexpr std::array<InstrumentModel, 50> modelTable{{
    {"VQ1405", "VQ 1405", "VQ1405", 3, false, true, true},
    {"VQ2600", "VQ 2600", "VQ2600", 1, false, false, false},
    {"VQ2710SE", "VQ 2710SE", "VQ2710SE", 3, false, true, true},
    {"VQ2710BSE", "VQ 2710B SE", "VQ2710BSE", 3, false, true, true},
    {"VQ2711", "VQ 2711", "VQ2711", 2, false, true, true},
    {"VQ2712", "VQ 2712", "VQ2712", 1, false, false, false},
    {"VQ2712H", "VQ 2712H", "VQ2712H", 1, false, false, false},
    {"VQ2712HSE", "VQ 2712H SE", "VQ2712HSE", 3, false, true, true},
    {"VQ2712BT", "VQ 2712BT", "VQ2712BT", 3, false, true, true},
    {"VQ2712HBT", "VQ 2712HBT", "VQ2712HBT", 3, false, true, true},
    {"VQ2715", "VQ 2715", "VQ2715", 2, false, true, true},
    {"VQ2718", "VQ 2718", "VQ2718", 3, false, true, true},
    {"VQ2719", "VQ 2719", "VQ2719", 3, false, true, true},
    {"VQ2720", "VQ 2720", "VQ2720", 3, false, true, true},
    {"VQ2731", "VQ 2731", "VQ2731", 2, false, false, false},
    {"VQ2731H", "VQ 2731H", "VQ2731H", 2, false, false, false},
    {"VQ2732", "VQ 2732", "VQ2732", 2, false, false, false},
    {"VQ2733", "VQ 2733", "VQ2733", 2, false, false, false},
    {"VQ2735", "VQ 2735", "VQ2735", 3, false, true, true},
    {"VQ2810", "VQ 2810", "VQ2810", 1, false, true, true},
    {"VQ2811", "VQ 2811", "VQ2811", 1, false, true, true},
    {"VQ2815", "VQ 2815", "VQ2815", 3, false, true, true},
    {"VQ2820", "VQ 2820", "VQ2820", 3, false, true, true},
    {"VQ2852", "VQ 2852", "VQ2852", 3, false, false, true},
    {"VQ2860", "VQ 2860", "VQ2860", 3, false, false, true},
    {"VQ2862", "VQ 2862", "VQ2862", 3, false, false, true},
    {"VQ2905M", "VQ 2905M", "VQ2905M", 3, false, false, true},
    {"ZB48110215", "ZB 48110215", "ZB48110215", 2, true, true, true},
    {"YC48110326", "YC 48110326", "YC48110326", 2, true, true, true},
    {"ZD48110289", "ZD 48110289", "ZD48110289", 1, true, false, false},
    {"ZD481100934", "ZD 481100934", "ZD481100934", 3, true, true, true},
    {"PW4083", "PW4083", "PW4083", 1, false, true, true},
    {"PW1086M", "PW1086M", "PW1086M", 3, false, false, true},
    {"NK5140", "NK 5140", "NK5140", 2, false, false, false},
    {"NK5340", "NK 5340", "NK5340", 2, false, false, false},
    {"NK5440", "NK 5440", "NK5440", 2, false, false, false},
    {"NK5675", "NK 5675", "NK5675", 3, false, true, true},
    {"NK5680", "NK 5680", "NK5680", 3, false, true, true},
    {"QEN35", "QEN-35", "QEN-35", 1, false, true, true},
    {"QEN70", "QEN-70", "QEN-70", 1, false, true, true},
    {"GT310B", "GT 310B", "GT310/310B", 1, false, false, true},
    {"GT320", "GT 320", "GT320", 3, false, true, true},
    {"KE3040", "KE3040", "KE3040", 2, false, false, false},
    {"KE3045", "KE3045", "KE3045", 2, false, false, false},
    {"KE3060", "KE/3060", "KE3060", 1, false, false, false},
    {"KE3070", "KE/3070", "KE3070", 1, false, false, false},
    {"KE3080", "KE3080", "KE3080", 3, false, true, true},
    {"FJ7300", "FJ7300", "FJ7300", 3, false, true, true},
    {"PO8343", "PO 8343", "PO8343", 1, false, true, true},
    {"AutoFind", "", "AutoFind", 0, true, false, true},
}};

// Takes any callable that accepts an InstrumentModel and returns a bool; both lookups share it and
// differ only in the text they compare.
int indexWhere(auto matches)
{
    // The first match wins, so of two rows with the same text only the upper one can be found.
    for (std::size_t i = 0; i < modelTable.size(); ++i)
        if (matches(modelTable[i]))
            return static_cast<int>(i);
    // Callers must test for -1 before they use the result as an index into all().
    return -1;
}

}

namespace InstrumentModels {

std::span<const InstrumentModel> all()
{
    // The table has static storage, so the span stays valid for the whole run and nothing is
    // copied.
    return modelTable;
}

int autoFindIndex()
{
    // With 50 rows this is 49.
    return static_cast<int>(modelTable.size()) - 1;
}

// The registry text can differ from the menu name: "QEN-35" gives 38, while "QEN35", the menu name
// of that same row, gives -1 here. Rows with shownInEdition false are found too, and an empty text
// matches no row.
int indexOfRegistryText(const QString &text)
{
    return indexWhere([&](const InstrumentModel &m) { return text == QLatin1String(m.registryText); });
}

// Here "QEN35" gives 38 and "QEN-35" gives -1. Captions are not searched, so "VQ 1405" with its
// blank is not found either.
int indexOfMenuName(const QString &menuName)
{
    return indexWhere([&](const InstrumentModel &m) { return menuName == QLatin1String(m.menuName); });
}

}
