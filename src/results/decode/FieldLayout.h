#pragma once

#include "results/decode/DecodeLine.h"
#include "results/decode/EnumMap.h"
#include "results/decode/ReusedText.h"

#include <algorithm>
#include <bitset>
#include <climits>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

// The closed set of things a layout row does with a field text.
enum class FieldAction {
    Ignore,        // dropped without effect
    Value,         // stored unchanged into a value pair
    Prefixed,      // unit-prefix split with a key, then stored
    Dash,          // stored, or "-" alone when it begins with "-"
    PrefixedDash,  // split, then the dash rule
    Text,          // stored unchanged into a plain text field
    Enum,          // looked up in an EnumMap, the number stored into a byte
    Unexpected,    // unexpected-text rule
    Custom,        // a few version- or variant-dependent fields
};

// One row of a field layout: which field numbers, under which condition, and
// what happens to the text. Rows are written with the builder functions:
//   Row::at(7).when(&R::SubFunction, {0, 11}).prefixed(&R::Rln, "Rln")
template <class R>
struct FieldRow
{
    using CustomFn = std::function<void(DecodeLine &, R &, QString &)>;

    int first = 0;
    int last = 0;
    // Conditions: each named byte holds one of its values.
    std::vector<std::pair<std::uint8_t R::*, std::bitset<256>>> conditions;
    QString onlyCode;                     // condition: the line's code text is exactly this
    FieldAction action = FieldAction::Ignore;
    TResultValue R::*valueTarget = nullptr;
    QString R::*textTarget = nullptr;
    std::uint8_t R::*byteTarget = nullptr;
    const EnumMap *map = nullptr;
    QString key;
    int splitKey = -1;  // the key's number, given by the registry (CodeRegistry::addLayout)
    CustomFn custom;

    static FieldRow at(int field) { return range(field, field); }
    static FieldRow range(int firstField, int lastField)
    {
        FieldRow row;
        row.first = firstField;
        row.last = lastField;
        return row;
    }
    static FieldRow from(int field) { return range(field, INT_MAX); }
    // A cell of a table line (FieldLayout::addLine), which gives it its field number.
    static FieldRow cell() { return FieldRow{}; }

    FieldRow when(std::uint8_t R::*sel, std::initializer_list<int> values) &&
    {
        std::bitset<256> mask;
        for (int v : values)
            mask.set(v);
        conditions.emplace_back(sel, mask);
        return std::move(*this);
    }
    FieldRow whenBetween(std::uint8_t R::*sel, int low, int high) &&
    {
        std::bitset<256> mask;
        for (int v = low; v <= high; ++v)
            mask.set(v);
        conditions.emplace_back(sel, mask);
        return std::move(*this);
    }
    FieldRow whenNot(std::uint8_t R::*sel, std::initializer_list<int> values) &&
    {
        std::bitset<256> mask;
        mask.set();
        for (int v : values)
            mask.reset(v);
        conditions.emplace_back(sel, mask);
        return std::move(*this);
    }
    FieldRow forCode(const QString &code) &&
    {
        onlyCode = code;
        return std::move(*this);
    }

    FieldRow ignore() && { return finish(FieldAction::Ignore); }
    FieldRow unexpected() && { return finish(FieldAction::Unexpected); }
    FieldRow value(TResultValue R::*target) &&
    {
        valueTarget = target;
        return finish(FieldAction::Value);
    }
    FieldRow prefixed(TResultValue R::*target, const QString &splitKey) &&
    {
        valueTarget = target;
        key = splitKey;
        return finish(FieldAction::Prefixed);
    }
    FieldRow dash(TResultValue R::*target) &&
    {
        valueTarget = target;
        return finish(FieldAction::Dash);
    }
    FieldRow prefixedDash(TResultValue R::*target, const QString &splitKey) &&
    {
        valueTarget = target;
        key = splitKey;
        return finish(FieldAction::PrefixedDash);
    }
    FieldRow text(QString R::*target) &&
    {
        textTarget = target;
        return finish(FieldAction::Text);
    }
    FieldRow set(std::uint8_t R::*target, const EnumMap &table) &&
    {
        byteTarget = target;
        map = &table;
        return finish(FieldAction::Enum);
    }
    FieldRow call(CustomFn fn) &&
    {
        custom = std::move(fn);
        return finish(FieldAction::Custom);
    }

    bool matches(int field, const R &record, const DecodeLine &line) const
    {
        if (field < first || field > last)
            return false;
        for (const auto &[byte, mask] : conditions)
            if (!mask.test(record.*byte))
                return false;
        return onlyCode.isEmpty() || onlyCode == line.code;
    }

    void apply(DecodeLine &line, R &record, QString &fieldText) const
    {
        switch (action) {
        case FieldAction::Ignore:
            break;
        case FieldAction::Value:
            CopyIntoText((record.*valueTarget).Value, fieldText);
            break;
        case FieldAction::Prefixed:
            splitPrefix(line, fieldText);
            CopyIntoText((record.*valueTarget).Value, fieldText);
            break;
        case FieldAction::PrefixedDash:
            splitPrefix(line, fieldText);
            [[fallthrough]];
        case FieldAction::Dash:
            CopyIntoText((record.*valueTarget).Value, fieldText.startsWith(u'-') ? QStringView(u"-") : fieldText);
            break;
        case FieldAction::Text:
            CopyIntoText(record.*textTarget, fieldText);
            break;
        case FieldAction::Enum:
            if (const auto stored = map->lookup(fieldText)) {
                if (*stored != EnumMap::Accept)
                    record.*byteTarget = std::uint8_t(*stored);
            } else if (map->unlistedIsCorrupt) {
                line.markCorrupt();
            }
            break;
        case FieldAction::Unexpected:
            line.markCorrupt();
            break;
        case FieldAction::Custom:
            custom(line, record, fieldText);
            break;
        }
    }

private:
    void splitPrefix(DecodeLine &line, QString &text) const
    {
        if (splitKey >= 0)
            line.splitUnitPrefix(text, splitKey);
        else
            line.splitUnitPrefix(text, key);  // a row the registry has not numbered
    }

    FieldRow finish(FieldAction a)
    {
        action = a;
        return std::move(*this);
    }
};

// The field layout of one function code: the first row that matches a field
// handles it; a field that no row matches falls under the unexpected-text rule.
template <class R>
struct FieldLayout
{
    using Row = FieldRow<R>;
    using StartFn = std::function<void(DecodeLine &, R &)>;

    FieldLayout(R TResultsData::*target, std::vector<Row> layoutRows, StartFn start = {})
        : record(target), rows(std::move(layoutRows)), onStart(std::move(start))
    {
    }

    R TResultsData::*record = nullptr;
    std::vector<Row> rows;
    StartFn onStart;  // runs after the code field, before field 3

    // One line of a table whose columns are consecutive fields: cells[i]
    // handles field firstField + i while sel holds one of values (or lies in low..high).
    void addLine(std::uint8_t R::*sel, std::initializer_list<int> values, int firstField, std::vector<Row> cells)
    {
        addCells(firstField, std::move(cells), [&](Row row) { return std::move(row).when(sel, values); });
    }
    void addLine(std::uint8_t R::*sel, int low, int high, int firstField, std::vector<Row> cells)
    {
        addCells(firstField, std::move(cells), [&](Row row) { return std::move(row).whenBetween(sel, low, high); });
    }

    void start(DecodeLine &line) const
    {
        if (onStart)
            onStart(line, line.data().*record);
    }

    void handle(DecodeLine &line, int field, QString &fieldText) const
    {
        R &target = line.data().*record;
        const auto tryRow = [&](const Row &row) {
            if (!row.matches(field, target, line))
                return false;
            row.apply(line, target, fieldText);
            return true;
        };
        if (!rowsOfField.empty() && field >= 0) {
            const std::vector<std::uint16_t> &candidates =
                field < int(rowsOfField.size()) ? rowsOfField[field] : openEndedRows;
            for (std::uint16_t r : candidates)
                if (tryRow(rows[r]))
                    return;
        } else {
            for (const Row &row : rows)
                if (tryRow(row))
                    return;
        }
        line.markCorrupt();
    }

    // Lists, per field number, the rows whose range holds it, so that a field
    // is not tested against every row of a long layout. Called once the rows
    // are complete; without it every field scans all rows.
    void indexRows()
    {
        rowsOfField.clear();
        openEndedRows.clear();
        int lastBounded = -1;
        for (const Row &row : rows)
            if (row.last != INT_MAX)
                lastBounded = std::max(lastBounded, row.last);
        rowsOfField.resize(size_t(lastBounded + 1));
        for (size_t r = 0; r < rows.size(); ++r) {
            const Row &row = rows[r];
            if (row.last == INT_MAX)
                openEndedRows.push_back(std::uint16_t(r));
            for (int f = std::max(row.first, 0); f <= std::min(row.last, lastBounded); ++f)
                rowsOfField[size_t(f)].push_back(std::uint16_t(r));
        }
    }

private:
    std::vector<std::vector<std::uint16_t>> rowsOfField;  // field number -> rows, in row order
    std::vector<std::uint16_t> openEndedRows;            // beyond the last bounded field

    template <class Condition>
    void addCells(int firstField, std::vector<Row> cells, Condition condition)
    {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            Row row = condition(std::move(cells[i]));
            row.first = row.last = firstField + int(i);
            rows.push_back(std::move(row));
        }
    }
};
