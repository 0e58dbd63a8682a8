/*
 * Collects the pairs of typed and sent names that differ and turns them into message text with
 * quoted, shortened names.
 */
#include "link/ChangedNames.h"

#include "common/BoundedText.h"
#include "common/LangText.h"

namespace {

constexpr qsizetype NamesListed = 10;
constexpr qsizetype ShownNameLength = 40;  // a name read from a file may be of any length

QString Quoted(const QString &name)
{
    return QLatin1Char('"') + BoundedText::excerpt(name, ShownNameLength) + QLatin1Char('"');
}

}

void ChangedNames::note(const QString &typed, const QString &sent)
{
    // A pair noted twice is kept twice and takes two places in the list.
    if (typed != sent)
        m_changed.append({typed, sent});
}

QString ChangedNames::messageLines() const
{
    if (m_changed.isEmpty())
        return QString();
    QString text = LangText(QStringLiteral("msgNamesChanged_70"));
    for (qsizetype i = 0; i < m_changed.size() && i < NamesListed; ++i)
        text += QLatin1Char('\n') + Quoted(m_changed.at(i).first) + QStringLiteral(" \u2192 ")
            + Quoted(m_changed.at(i).second);
    // With 13 changed names the first ten are listed and this line reports the other 3.
    if (m_changed.size() > NamesListed)
        text += QLatin1Char('\n') + LangText(QStringLiteral("msgMoreNames_70")).arg(m_changed.size() - NamesListed);
    return text;
}
