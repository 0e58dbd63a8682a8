#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The structure addresses that the instrument sends with each record ("P"
// lines) and with its names of structure items ("S" lines), in their two forms:
// fixed columns ("P;", "S;": three levels, numbers of three digits) and
// fields separated by ";" up to the first "!" ("P2", "S2": four levels).

// The fields of the part before the first "!"; none when the line has no "!".
QStringList FieldsBeforeMark(const QString &line);

// A decimal field; none when it is not a whole number.
std::optional<int> NumberField(const QString &text);

// Fixed columns: the level numbers at positions 3-5, 7-9 and 11-13. Reading
// stops at the first column that is not a number; the levels not read keep
// their values in `numbers`. Returns how many were read.
int ReadFixedColumnNumbers(const QString &line, std::array<int, 3> &numbers);

// Fixed columns: the instrument type of level 1, 2 or 3 (positions 15-16,
// 18-19, 21-22); none when the column is not a number.
std::optional<int> FixedColumnType(const QString &line, int level);

// A fixed-column name line "S;": numbers, instrument type and name (field 5).
struct FixedNameLine
{
    std::array<int, 3> numbers{};
    int instrType = 0;
    QString name;
};
// None when a number or type column does not convert.
std::optional<FixedNameLine> ReadFixedNameLine(const QString &line);
