/*
 * Joins row starts, values and units into rows and hands them to the writer context in call order.
 * Optional rows pass through RowShown first, and every builder call returns the builder itself,
 * whether or not a row was written, so chains never break off.
 */
#include "results/writer/RowBuilder.h"

#include <QStringBuilder>

bool RowShown(const QString &valueText, unsigned unless)
{
    // Each bit switches on one comparison; with Always (0) none applies and even an empty value is
    // shown.
    if ((unless & UnlessEmpty) && valueText.isEmpty())
        return false;
    if ((unless & UnlessDash) && valueText == QLatin1String("-"))
        return false;
    if ((unless & UnlessBlanks) && valueText == QLatin1String("#S272#S272#S272"))
        return false;
    return true;
}

bool RowBuilder::variantIs(std::initializer_list<const char *> names) const
{
    // Names must match exactly, including case, and an empty list gives false.
    for (const char *name : names)
        if (variantName() == QLatin1String(name))
            return true;
    return false;
}

RowBuilder &RowBuilder::title(QStringView title, std::uint8_t status)
{
    addBuiltRow([&](QString &row) { AppendTitleRow(row, title, status, code()); });
    return *this;
}

RowBuilder &RowBuilder::row(const QString &row)
{
    m_context.addRow(row);
    return *this;
}

RowBuilder &RowBuilder::field(const QString &start, const TResultValue &value, unsigned unless)
{
    // Only the value text decides. A "-" that has a unit is still left out under UnlessDash, and
    // an empty unit does not suppress the row.
    if (RowShown(value.Value, unless))
        addBuiltRow([&](QString &row) { row += start % value.Value % value.Unit; });
    return *this;
}

RowBuilder &RowBuilder::field(const char *start, const TResultValue &value, unsigned unless)
{
    if (RowShown(value.Value, unless))
        addBuiltRow([&](QString &row) { row += QLatin1StringView(start) % value.Value % value.Unit; });
    return *this;
}

RowBuilder &RowBuilder::text(const QString &start, const QString &text, unsigned unless)
{
    if (RowShown(text, unless))
        addBuiltRow([&](QString &row) { row += start % text; });
    return *this;
}

RowBuilder &RowBuilder::limit(const TResultValue &limit, unsigned unless)
{
    if (RowShown(limit.Value, unless))
        addBuiltRow([&](QString &row) { AppendLimitRow(row, limit); });
    return *this;
}

RowBuilder &RowBuilder::system(std::uint8_t supplySystem)
{
    // SystemRow answers 0 with an empty text, so the row goes through addRowIfAny and not addRow.
    m_context.addRowIfAny(SystemRow(supplySystem));
    return *this;
}
