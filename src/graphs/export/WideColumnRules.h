#pragma once

#include "graphs/export/WideColumns.h"

#include <QString>

#include <cstddef>
#include <vector>

struct TStructItemData;

// What the rules of the column table say of one decoded line.
namespace WideTable {

// The text a column reads: its value's text or its plain text.
const QString &SourceText(const WideColumn &column, const TResultsData &data);

// True when one of the tests holds for the text.
bool Holds(std::uint8_t tests, const QString &text);

// The other cells are made of a list of the record or of the item's curve.
bool IsMadeOfSourceText(Cell cell);
bool IsCurve(Cell cell);
bool HasWholeCurve(const TStructItemData &item);

// Where each column's source text lies within a decoded result, or -1 for the
// cells made of lists and curves (and a column without source). The emptiness
// test runs for every column of every line: reading the text at its place
// spares a call each time.
const std::vector<std::ptrdiff_t> &SourceTextPlaces();
inline bool HasEmptyTextAt(const TResultsData &data, std::ptrdiff_t place)
{
    return reinterpret_cast<const QString *>(reinterpret_cast<const char *>(&data) + place)->isEmpty();
}

// What one decoded line means for a group: whether it counts for presence, and its sub-function.
struct GroupView
{
    bool counts = false;
    int sub = 0;
};

// The views of every group for the line last shown.
class GroupViews
{
public:
    void show(const TResultsData &data);
    const GroupView &operator[](int group) const { return m_views[size_t(group)]; }

private:
    std::vector<GroupView> m_views;
    QString m_code;  // a line of the same code as the one before counts for the same groups
};

// The column's presence rule for a decoded line.
bool IsPresent(const WideColumn &column, const GroupView &group, const TResultsData &data,
               const TStructItemData &item);

// The header cell of a column: its group's prefix and its label, language keys made texts.
QString HeaderText(const WideColumn &column);

}
