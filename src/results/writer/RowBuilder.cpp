#include "results/writer/RowBuilder.h"
#include <QStringBuilder>

bool RowShown(const QString &valueText, unsigned unless)
{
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
    for (const char *name : names)
        if (variantName() == QLatin1String(name))
            return true;
    return false;
}

RowBuilder &RowBuilder::title(const QString &title, std::uint8_t status)
{
    m_context.addRow(TitleRow(title, status, code()));
    return *this;
}

RowBuilder &RowBuilder::row(const QString &row)
{
    m_context.addRow(row);
    return *this;
}

RowBuilder &RowBuilder::field(const QString &start, const TResultValue &value, unsigned unless)
{
    if (RowShown(value.Value, unless))
        m_context.addRow(start % value.Value % value.Unit);
    return *this;
}

RowBuilder &RowBuilder::field(const char *start, const TResultValue &value, unsigned unless)
{
    if (RowShown(value.Value, unless))
        m_context.addRow(QLatin1StringView(start) % value.Value % value.Unit);
    return *this;
}

RowBuilder &RowBuilder::text(const QString &start, const QString &text, unsigned unless)
{
    if (RowShown(text, unless))
        m_context.addRow(start + text);
    return *this;
}

RowBuilder &RowBuilder::limit(const TResultValue &limit, unsigned unless)
{
    if (RowShown(limit.Value, unless))
        m_context.addRow(LimitRow(limit));
    return *this;
}

RowBuilder &RowBuilder::system(std::uint8_t supplySystem)
{
    m_context.addRowIfAny(SystemRow(supplySystem));
    return *this;
}
