/*
 * Cuts level numbers, types and names out of instrument lines, either from fixed columns or from
 * fields separated by ";". A column that is missing or does not convert gives an empty optional,
 * so callers can tell it from a real 0.
 */
#include "link/download/AddressFields.h"

#include "platform/WholeNumber.h"

namespace {

// `position` counts from 1: position 15 with width 2 reads indices 14 and 15, so the line needs at
// least 16 characters.
std::optional<int> Column(const QString &line, int position, int width)
{
    if (line.size() < position - 1 + width)
        return std::nullopt;
    return ParseWholeNumber(QStringView(line).mid(position - 1, width));
}

constexpr int NumberColumns[3] = {3, 7, 11};
constexpr int TypeColumns[3] = {15, 18, 21};

}

QStringList FieldsBeforeMark(const QString &line)
{
    const qsizetype mark = line.indexOf(QLatin1Char('!'));
    if (mark < 0)
        return {};
    return line.left(mark).split(QLatin1Char(';'));
}

std::optional<int> NumberField(const QString &text)
{
    return ParseWholeNumber(text);
}

int ReadFixedColumnNumbers(const QString &line, std::array<int, 3> &numbers)
{
    for (int k = 0; k < 3; ++k) {
        const std::optional<int> number = Column(line, NumberColumns[k], 3);
        if (!number)
            return k;
        numbers[k] = *number;
    }
    return 3;
}

std::optional<int> FixedColumnType(const QString &line, int level)
{
    if (level < 1 || level > 3)
        return std::nullopt;
    return Column(line, TypeColumns[level - 1], 2);
}

std::optional<FixedNameLine> ReadFixedNameLine(const QString &line)
{
    FixedNameLine result;
    if (ReadFixedColumnNumbers(line, result.numbers) != 3)
        return std::nullopt;
    const std::optional<int> type = Column(line, 15, 2);
    if (!type)
        return std::nullopt;
    result.instrType = *type;
    const QStringList fields = line.split(QLatin1Char(';'));
    // A line with fewer than six fields is still accepted and gets an empty name.
    result.name = fields.size() > 5 ? fields.at(5) : QString();
    return result;
}
