/*
 * Answers which item type may stand under which from three constant tables whose cells are TypeSet
 * bit masks. A type code selects a row through RowOf, and the other sets of that row give the
 * answer, so a type without a row is refused or offered nothing. Adding and dropping look at type
 * codes alone. Changing a type also reads the tree, since the parent and the direct children must
 * both suit the new type.
 */
#include "document/ItemTypeRules.h"

#include "common/StructItem.h"
#include "document/StructTreeItem.h"

#include <array>

namespace ItemTypeRules {

namespace {

// Buttons and menu entries are separate sets and can differ. With type 17 selected, button 16 is
// enabled but no menu entry is; with type 1, the buttons are 0, 2 to 4, 11 and 15, and the menu
// offers the same without 0.
constexpr auto addRules = std::to_array<AddRule>({
    //  selected item        tool buttons by Tag              Add item menu entries by type
    {{T(0)},                 {T(1)},                          {T(1)}},
    {{T(1)},                 {T(0), {2, 4}, T(11), T(15)},    {{2, 4}, T(11), T(15)}},
    {{T(2)},                 {T(0), T(2), {5, 6}, {12, 13}},  {T(2), {5, 6}, {12, 13}}},
    {{T(3)},                 {T(0), {7, 8}},                  {{7, 8}}},
    {{T(4)},                 {T(0), {9, 10}},                 {{9, 10}}},
    {{T(5)},                 {T(0), T(2), {5, 6}, T(14)},     {T(2), {5, 6}, T(14)}},
    {{T(6)},                 {T(0), T(2), {5, 6}},            {T(2), {5, 6}}},
    {{{7, 10}, T(14)},       {T(0)},                          {}},
    {{T(11)},                {T(0), {12, 13}},                {{12, 13}}},
    {{T(12)},                {T(0), T(13)},                   {T(13)}},
    {{T(13)},                {T(0)},                          {}},
    {{T(15)},                {T(0), {16, 17}},                {{16, 17}}},
    {{T(16)},                {T(0)},                          {}},
    {{T(17)},                {T(0), T(16)},                   {}},  // the Panel button, not the Panel entry
    {{T(22), T(23)},         {T(0)},                          {}},
});

// Each new type stands in one row. For example, an item of type 5 under a type 2 parent can't
// become type 6 while it has a child of type 14, because the row for 6 doesn't list 14 among the
// child types.
constexpr auto typeChangeRules = std::to_array<TypeChangeRule>({
    //  new type       parent must be of type      every child must be of type
    {{T(1)},           {T(0)},                     {{2, 4}, T(11), {22, 23}}},
    {{T(2)},           {{1, 2}, {5, 6}},           {T(2), {5, 6}, {12, 13}, {22, 23}}},
    {{T(3)},           {T(1)},                     {{7, 8}, {22, 23}}},
    {{T(4)},           {T(1)},                     {{9, 10}, {22, 23}}},
    {{T(5)},           {T(2), {5, 6}},             {T(2), {5, 6}, T(14), {22, 23}}},
    {{T(6)},           {T(2), {5, 6}},             {T(2), {5, 6}, {22, 23}}},
    {{{7, 8}},         {T(3)},                     {T(23)}},
    {{{9, 10}},        {T(4)},                     {T(23)}},
    {{T(11)},          {T(1)},                     {{12, 13}, {22, 23}}},
    {{T(12)},          {T(11)},                    {T(13), {22, 23}}},
    {{T(13)},          {T(12)},                    {T(23)}},
    {{T(14)},          {T(5), T(33)},              {T(23)}},
    {{T(15)},          {T(1), T(30)},              {{23, 24}}},
    {{{16, 17}},       {T(15)},                    {{23, 24}}},
    {{T(30)},          {T(0)},                     {{22, 23}, T(31)}},
    {{T(31)},          {T(30)},                    {{22, 23}, {31, 42}}},
    {{{32, 33}},       {{31, 33}},                 {{22, 23}, {32, 33}}},
    {{{34, 42}},       {T(31)},                    {{22, 23}}},
});

// The targets aren't the same as the parents in the type-change table: type 16 may be dropped onto
// 15 or 17, but an item can become 16 only under a 15.
constexpr auto dropRules = std::to_array<DropRule>({
    //  dragged item    target must be of type
    {{T(1)},            {T(0)}},
    {{T(2)},            {{1, 2}, {5, 6}}},
    {{{3, 4}},          {T(1)}},
    {{{5, 6}},          {T(2), {5, 6}}},
    {{{7, 8}},          {T(3)}},
    {{{9, 10}},         {T(4)}},
    {{T(11)},           {T(1)}},
    {{T(12)},           {T(11)}},
    {{T(13)},           {T(12)}},
    {{T(14)},           {T(5), T(33)}},
    {{T(15)},           {T(1)}},
    {{T(16)},           {T(15), T(17)}},
    {{T(17)},           {T(15)}},
    {{T(22)},           {{1, 6}, {11, 12}, T(15), T(22), {30, 42}}},
    {{{23, 24}},        {{1, 17}, T(22), {30, 42}}},
    {{T(30)},           {T(0)}},
    {{T(31)},           {T(30)}},
    {{{32, 33}},        {{31, 33}}},
    {{{34, 42}},        {T(31)}},
});

// The member pointer names the key column, so one search serves all three row types. The first
// matching row wins, which means a type code should stay in one row per table. Callers pass a span
// because Rule can't be deduced from a std::array.
template <typename Rule>
const Rule *RowOf(std::span<const Rule> table, TypeSet Rule::*key, int type)
{
    for (const Rule &rule : table) {
        if ((rule.*key).contains(type))
            return &rule;
    }
    return nullptr;
}

}

std::span<const AddRule> addTable() { return addRules; }
std::span<const TypeChangeRule> typeChangeTable() { return typeChangeRules; }
std::span<const DropRule> dropTable() { return dropRules; }

AddRule addRuleFor(int selectedType)
{
    const AddRule *rule = RowOf(addTable(), &AddRule::selected, selectedType);
    // An empty AddRule has three empty sets, so callers can test them without checking whether a
    // row was found.
    return rule ? *rule : AddRule{};
}

bool canDropOnto(int draggedType, int targetType)
{
    const DropRule *rule = RowOf(dropTable(), &DropRule::dragged, draggedType);
    return rule && rule->targetTypes.contains(targetType);
}

bool CanChangeItemType(const StructTreeItem *item, int newType)
{
    // The root has no parent to test against the rule, so it can't change type.
    if (!item || !item->parentItem())
        return false;
    const int type = item->itemData().Type;
    const int parentType = item->parentItem()->itemData().Type;
    if (newType == type || parentType == itUndefined || IsMeasurementType(type))
        return false;
    const TypeChangeRule *rule = RowOf(typeChangeTable(), &TypeChangeRule::newType, newType);
    if (!rule || !rule->parentTypes.contains(parentType))
        return false;
    // Only direct children are tested, and an item without children passes. One unlisted child is
    // enough to refuse the change.
    for (int i = 0; i < item->childCount(); ++i) {
        if (!rule->childTypes.contains(item->childItem(i)->itemData().Type))
            return false;
    }
    return true;
}

}
