#pragma once

#include "common/StructItem.h"

#include <cstdint>

// The results table's marks on an item, under the names the table uses for
// them (the item record keeps them in its table-band fields).

// 1: the header row of this measurement item opens a group (band 2).
inline std::uint8_t &GroupStart(TStructItemData &d) { return d.TableBandFirst; }
inline std::uint8_t GroupStart(const TStructItemData &d) { return d.TableBandFirst; }
// 1: the header row opens a sub-group (band 3, when GroupStart is 0).
inline std::uint8_t &SubGroupStart(TStructItemData &d) { return d.TableBandNext; }
inline std::uint8_t SubGroupStart(const TStructItemData &d) { return d.TableBandNext; }
// 1: the header row carries the pass/fail text of the item's parent.
inline std::uint8_t &StatusInHeader(TStructItemData &d) { return d.TableRowShown; }
inline std::uint8_t StatusInHeader(const TStructItemData &d) { return d.TableRowShown; }
// On a structure item: 1 when a group has been opened under it.
inline std::uint8_t &GroupOpened(TStructItemData &d) { return d.TableBandTaken; }
inline std::uint8_t GroupOpened(const TStructItemData &d) { return d.TableBandTaken; }
