/*
 * Splits an inspection line whose field 4 packs several texts of fixed width into one line per
 * text. The group code in field 1 selects the widths; a line with an unknown code or too few
 * fields comes back unchanged.
 */
#include "link/download/CheckListSplit.h"

#include <array>
#include <initializer_list>

namespace {

struct GroupLengths
{
    const char *code;
    std::array<int, 8> lengths;  // 0 ends the list
};

constexpr std::array<GroupLengths, 10> InspectionGroups = {{
    {"22", {8, 5, 16, 29, 16}},
    {"38", {8, 5, 16, 29, 16}},
    {"23", {7, 3, 8, 29, 13}},
    {"24", {2}},
    {"30", {7, 7, 3, 2, 11, 5, 5, 2}},
    {"31", {7, 5, 2, 11, 5, 5, 2}},
    {"32", {7, 4, 2, 8, 3, 5, 2}},
    {"36", {7, 3, 9, 29, 13}},
    {"37", {34, 29, 37}},
    {"39", {47, 45, 54}},
}};

}

QStringList SplitInspectionLine(const QString &line)
{
    const QStringList fields = line.split(QLatin1Char(';'));
    // The split needs a whole field 4 (five ";").
    if (fields.size() < 6)
        return {line};
    const GroupLengths *groups = nullptr;
    for (const GroupLengths &entry : InspectionGroups) {
        if (fields.at(1) == QLatin1String(entry.code))
            groups = &entry;
    }
    if (!groups)
        return {line};
    QString prefix;
    for (int f = 0; f < 4; ++f)
        prefix += fields.at(f) + QLatin1Char(';');
    const QString &block = fields.at(4);
    QStringList lines;
    qsizetype start = 0;
    // The size test is needed because code 30 uses all eight lengths and so has no closing 0.
    for (int j = 0; j < int(groups->lengths.size()) && groups->lengths[j] > 0; ++j) {
        const int length = groups->lengths[j];
        // For code 22 the pieces start at 0, 8, 13, 29 and 58 and are numbered 1 to 5. A block
        // that ends early gives shorter or empty pieces, but the number of lines stays the same.
        lines.append(prefix + block.mid(start, length) + QLatin1Char(';') + QString::number(j + 1) + QLatin1Char(';'));
        start += length;
    }
    return lines;
}
