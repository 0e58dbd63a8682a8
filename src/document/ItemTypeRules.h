#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

class StructTreeItem;

// The three rule tables on which item type may stand under which: the add table
// (what the add commands offer under the selected item), the type-change table
// (what the type menu offers) and the drop table (where a dragged item may go).
// Each is used only by its own command.
namespace ItemTypeRules {

// A set of item type codes 0..63; codes outside never belong to it.
class TypeSet
{
public:
    struct Range
    {
        int from;
        int to;
    };
    constexpr TypeSet() = default;
    constexpr TypeSet(std::initializer_list<Range> ranges)
    {
        for (const Range &r : ranges)
            for (int type = r.from; type <= r.to; ++type)
                m_bits |= std::uint64_t(1) << type;
    }
    constexpr bool contains(int type) const { return type >= 0 && type < 64 && (m_bits >> type & 1U) != 0; }
    constexpr bool isEmpty() const { return m_bits == 0; }
    constexpr bool operator==(const TypeSet &) const = default;

private:
    std::uint64_t m_bits = 0;
};

// One type, as a range of one.
constexpr TypeSet::Range T(int type) { return {type, type}; }

// Add table: under a selected item of `selected`, the tool buttons of the
// Installation and General bars with these Tags (0 = the Delete buttons) and the
// Structure > Add item entries that add these types are enabled.
struct AddRule
{
    TypeSet selected;
    TypeSet buttonTags;
    TypeSet menuTypes;
};
std::span<const AddRule> addTable();
// The row for a selected item type; types without a row enable nothing.
AddRule addRuleFor(int selectedType);

// Type-change table: an item may take `newType` when its parent's type and the
// types of all its children are listed.
struct TypeChangeRule
{
    TypeSet newType;
    TypeSet parentTypes;
    TypeSet childTypes;
};
std::span<const TypeChangeRule> typeChangeTable();

// Drop table: a dragged item of `dragged` may be dropped onto an item of a listed type.
struct DropRule
{
    TypeSet dragged;
    TypeSet targetTypes;
};
std::span<const DropRule> dropTable();
bool canDropOnto(int draggedType, int targetType);

// CanChangeItemType: whether `item` (in its tree) may take `newType`.
bool CanChangeItemType(const StructTreeItem *item, int newType);

}
